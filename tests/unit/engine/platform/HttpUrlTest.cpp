/*
 * Checks how an address is split into scheme, host, port and request target, which addresses are
 * refused and with what error text, and how form fields are percent-encoded. The two parsing tests
 * walk tables of cases, and SCOPED_TRACE names the address in a failure message.
 */
#include "engine/platform/HttpUrl.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(HttpUrl, ParsesWhatTheClientNeeds) {
    struct Case {
        const char* url;
        const char* scheme;
        const char* host;
        int port;
        const char* target;
    };
    const Case kCases[] = {
        {"http://example.org", "http", "example.org", 80, "/"},
        {"HTTPS://example.org/helper/get_time_utc", "https", "example.org", 443, "/helper/get_time_utc"},
        {"http://127.0.0.1:8080/json/?a=1&b=2#frag", "http", "127.0.0.1", 8080, "/json/?a=1&b=2"},
        {"http://[::1]:9000/x", "http", "[::1]", 9000, "/x"},
        {"http://host?q=1", "http", "host", 80, "/?q=1"},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.url);
        Result<HttpUrl> u = HttpUrl::Parse(c.url);
        ASSERT_TRUE(u) << u.Error();
        EXPECT_EQ(u->scheme, c.scheme);
        EXPECT_EQ(u->host, c.host);
        EXPECT_EQ(u->port, c.port);
        EXPECT_EQ(u->target, c.target);
    }
    EXPECT_EQ(HttpUrl::Parse("https://h:444/p")->Origin(), "https://h:444");
}

TEST(HttpUrl, RejectsAddressesTheClientMustNotOpen) {
    // The port must be a number to its last character, so 80x is refused rather than read as 80. A
    // CR LF let through would end the request line and add a header of the address's choosing.
    const std::pair<const char*, const char*> kCases[] = {
        {"", "no scheme"},
        {"example.org/x", "no scheme"},
        {"file:///etc/passwd", "only http and https"},
        {"http:///x", "no host"},
        {"http://h:0/", "bad port"},
        {"http://h:80x/", "bad port"},
        {"http://h:/", "bad port"},
        {"http://user:pw@h/", "user names"},
        {"http://h/a b", "spaces or control"},
        {"http://h/a\r\nX-Injected: 1", "spaces or control"},
        {"http://[::1/", "unclosed IPv6"},
    };
    for (auto [url, errorPart] : kCases) {
        SCOPED_TRACE(url);
        Result<HttpUrl> u = HttpUrl::Parse(url);
        ASSERT_FALSE(u);
        EXPECT_NE(u.Error().find(errorPart), std::string::npos) << u.Error();
    }
}

TEST(HttpUrl, FormEncodingEscapesEverythingButTheSafeSet) {
    EXPECT_EQ(FormEncode({}), "");
    // A space becomes "+", so a real plus sign has to become %2B to stay distinct.
    EXPECT_EQ(FormEncode({{"data[bundleId]", "com.a-b_c*"}, {"e", "x y&z=1+%"}}),
              "data%5BbundleId%5D=com.a-b_c*&e=x+y%26z%3D1%2B%25");
    // Escaping works on bytes: the two UTF-8 bytes of one letter give two escapes.
    EXPECT_EQ(FormEncode({{"n", "\xC3\xBC~"}}), "n=%C3%BC%7E");
}

}  // namespace
}  // namespace engine
