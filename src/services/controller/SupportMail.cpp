/*
 * Composes the support mail link from plain text. The subject is escaped while the link is built,
 * but the body must be escaped by the caller beforehand.
 */
#include "services/controller/SupportMail.h"

#include <cctype>

#include "engine/time/Application.h"
#include "engine/time/Settings.h"
#include "services/controller/RuntimePlatform.h"

namespace Korvo {

bool IsBlank(std::string_view text) {
    for (unsigned char c : text) {
        if (!std::isspace(c)) return false;
    }
    return true;
}

std::string SupportMail::MyEscapeURL(std::string_view text) {
    static constexpr char HEX[] = "0123456789ABCDEF";
    std::string out;
    // Read as unsigned char, because a negative char would be invalid for std::isalnum and as a
    // table index. Each byte is escaped separately: a line feed, 0x0A, splits into 0 and 10 and
    // becomes "%0A".
    for (unsigned char c : text) {
        if (std::isalnum(c) || c == '*' || c == '-' || c == '.' || c == '_') {
            out += char(c);
        } else if (c == ' ') {
            out += "%20";  // form encoding's "+" already replaced
        } else {
            out += '%';
            out += HEX[c >> 4];
            out += HEX[c & 15];
        }
    }
    return out;
}

std::string SupportMail::Subject() {
    return engine::Application::productName() +
           (RuntimePlatform::IsAndroid() ? " Android Support" : " IOS Support");
}

std::string SupportMail::Body(const std::string& userIdfa) {
    const std::string newline = RuntimePlatform::MailNewLine();
    std::string body =
        engine::Application::productName() + " version: " + engine::Application::version() + newline;
    if (!IsBlank(userIdfa)) body += "ID: " + userIdfa + newline;
    return body + newline + "Hello, " + newline;
}

// Escaping the body again here would turn its "%20" into "%2520".
std::string SupportMail::Url(const std::string& escapedBody) {
    const std::string address = engine::Settings::GetString(ADDRESS_SETTING, DEFAULT_ADDRESS);
    return "mailto:" + address + "?subject=" + MyEscapeURL(Subject()) + "&body=" + escapedBody;
}

}  // namespace Korvo
