#pragma once
#include <cstddef>
#include <string>
#include <vector>

namespace engine {

/// Opens links (store page, mail) with the desktop's opener: the program named by the
/// setting "url.opener" (default "xdg-open") gets the URL as its only argument, started
/// without a shell and reaped when it ends. In headless mode ("app.headless") nothing is
/// started. Every accepted URL is recorded either way, for tests and the developer menu.
class UrlOpener {
  public:
    /// False (logged) for a URL that is empty, has no scheme, starts with '-', or holds
    /// control characters, and when the opener cannot be started.
    static bool Open(const std::string& url);
    static std::vector<std::string> Opened();
    static void ClearOpened();
    /// Openers started and not yet reaped.
    static std::size_t RunningOpeners();
};

}  // namespace engine
