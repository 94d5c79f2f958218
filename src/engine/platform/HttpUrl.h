#pragma once
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/platform/Result.h"

namespace engine {

/// An http or https address split for the client.
struct HttpUrl {
    std::string scheme;  ///< "http" or "https", lower case
    std::string host;    ///< as written; IPv6 addresses keep their brackets
    int port = 0;        ///< explicit or the scheme's default
    std::string target;  ///< path and query, at least "/"

    /// "scheme://host:port", the form the HTTP library opens a connection with.
    std::string Origin() const;
    /// Rejects other schemes, missing hosts, bad ports, user names and control characters.
    static Result<HttpUrl> Parse(std::string_view url);
};

using FormFields = std::vector<std::pair<std::string, std::string>>;

/// application/x-www-form-urlencoded: letters, digits and "*-._" kept, space as '+', every
/// other byte as %XX.
std::string FormEncode(const FormFields& fields);

}  // namespace engine
