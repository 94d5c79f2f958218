#pragma once
#include <string>

namespace engine {

/// Shows a notification on the desktop through the session's notification service
/// (libnotify over D-Bus). libnotify is loaded when first needed; without it, or without a
/// service to reach (a headless run, no D-Bus session), nothing is shown and that is not an
/// error: Show answers false and the reason is logged once, as information.
class DesktopNotifier {
  public:
    /// False when the notification could not be shown.
    static bool Show(const std::string& title, const std::string& text, const std::string& icon = "");
    /// Whether a notification service was found (loads libnotify on first use).
    static bool Available();
    /// Notifications shown so far in this process (for tests and the developer menu).
    static int ShownCount();
};

}  // namespace engine
