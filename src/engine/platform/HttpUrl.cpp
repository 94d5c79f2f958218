/*
 * Splits an http or https address into the parts a connection needs, and encodes form fields as
 * text. Parse works on views into the caller's text, cutting off the scheme first, then the
 * authority up to the first '/', '?' or '#', then the tail, and returns a failure that quotes the
 * URL at the first rule broken. Origin joins the parsed parts again, with the port written out
 * even when it is the default.
 */
#include "engine/platform/HttpUrl.h"

#include <algorithm>
#include <cctype>
#include <charconv>

namespace engine {
namespace {

Result<HttpUrl> Bad(std::string_view url, const std::string& why) {
    return Result<HttpUrl>::Failure("bad URL '" + std::string(url) + "': " + why);
}

bool HasControlOrSpace(std::string_view text) {
    return std::any_of(text.begin(), text.end(), [](char c) {
        // A plain char may be signed; bytes from 0x80 up would then be negative and pass for
        // control characters.
        auto u = static_cast<unsigned char>(c);
        return u <= 0x20 || u == 0x7F;
    });
}

void AppendFormEncoded(std::string& out, std::string_view text) {
    static constexpr char HEX[] = "0123456789ABCDEF";
    for (char c : text) {
        auto u = static_cast<unsigned char>(c);
        if (std::isalnum(u) || c == '*' || c == '-' || c == '.' || c == '_') {
            out.push_back(c);
        } else if (c == ' ') {
            out.push_back('+');
        } else {
            out.push_back('%');
            out.push_back(HEX[u >> 4]);
            out.push_back(HEX[u & 0xF]);
        }
    }
}

}  // namespace

std::string HttpUrl::Origin() const {
    return scheme + "://" + host + ":" + std::to_string(port);
}

Result<HttpUrl> HttpUrl::Parse(std::string_view url) {
    if (HasControlOrSpace(url)) return Bad(url, "contains spaces or control characters");
    std::size_t schemeEnd = url.find("://");
    if (schemeEnd == std::string_view::npos) return Bad(url, "no scheme");
    HttpUrl out;
    for (char c : url.substr(0, schemeEnd))
        out.scheme.push_back(char(std::tolower(static_cast<unsigned char>(c))));
    if (out.scheme != "http" && out.scheme != "https") return Bad(url, "only http and https are supported");
    std::string_view rest = url.substr(schemeEnd + 3);
    std::size_t authorityEnd = rest.find_first_of("/?#");
    std::string_view authority = rest.substr(0, authorityEnd);
    std::string_view tail = authorityEnd == std::string_view::npos ? "" : rest.substr(authorityEnd);
    if (authority.find('@') != std::string_view::npos)
        return Bad(url, "user names in URLs are not supported");

    std::string_view portText;
    if (!authority.empty() && authority.front() == '[') {
        std::size_t close = authority.find(']');
        if (close == std::string_view::npos) return Bad(url, "unclosed IPv6 address");
        out.host = authority.substr(0, close + 1);
        std::string_view after = authority.substr(close + 1);
        if (!after.empty() && after.front() != ':') return Bad(url, "text after the IPv6 address");
        if (!after.empty()) portText = after.substr(1);
    } else {
        std::size_t colon = authority.rfind(':');
        out.host = authority.substr(0, colon);
        if (colon != std::string_view::npos) portText = authority.substr(colon + 1);
    }
    if (out.host.empty() || out.host == "[]") return Bad(url, "no host");
    out.port = out.scheme == "https" ? 443 : 80;
    // The search starts past the host, so colons inside brackets do not count: in "[::1]:8443" it
    // begins at index 5 and finds the port's colon. "host:" with nothing after the colon gets here
    // too and fails as a bad port.
    if (authority.find(':', out.host.size()) != std::string_view::npos) {
        auto [end, ec] = std::from_chars(portText.data(), portText.data() + portText.size(), out.port);
        // The end check rejects trailing text such as "80x", which from_chars alone would read as
        // 80.
        if (ec != std::errc() || end != portText.data() + portText.size() || out.port < 1 || out.port > 65535)
            return Bad(url, "bad port '" + std::string(portText) + "'");
    }
    tail = tail.substr(0, tail.find('#'));
    out.target = tail.empty() || tail.front() != '/' ? "/" + std::string(tail) : std::string(tail);
    return out;
}

std::string FormEncode(const FormFields& fields) {
    std::string out;
    for (const auto& [name, value] : fields) {
        // Even an empty name and value add "=", so `out` is empty just before the first field.
        if (!out.empty()) out.push_back('&');
        AppendFormEncoded(out, name);
        out.push_back('=');
        AppendFormEncoded(out, value);
    }
    return out;
}

}  // namespace engine
