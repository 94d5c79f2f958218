#pragma once
#include <string>
#include <string_view>

namespace Korvo {

/// The support e-mail the player can send from the settings: a "mailto:" link with the
/// product, its version and the advertising identifier filled in.
class SupportMail {
  public:
    static constexpr const char* ADDRESS_SETTING = "services.supportEmail";
    static constexpr const char* DEFAULT_ADDRESS = "support@plumbix.net";

    /// Form encoding (a space becomes "+"), then every "+" as "%20", which mail apps read as a space.
    static std::string MyEscapeURL(std::string_view text);
    /// Product name + " Android Support" on Android, + " IOS Support" everywhere else.
    static std::string Subject();
    /// The version line, the "ID: " line when `userIdfa` is not blank, an empty line and
    /// "Hello, ", each ended by the platform's mail newline. Not escaped.
    static std::string Body(const std::string& userIdfa);
    /// "mailto:" + address + "?subject=" + escaped subject + "&body=" + `escapedBody`.
    static std::string Url(const std::string& escapedBody);
};

/// Whether `text` is empty or only white space.
bool IsBlank(std::string_view text);

}  // namespace Korvo
