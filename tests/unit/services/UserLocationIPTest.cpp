/*
 * Runs UserLocationIP against a local web server. The JSON answer fills in the address and
 * country, and GetRegion then searches an ordered table for the country code, where the first
 * region listing it wins. A failed request leaves the earlier information in place. Most tests go
 * through Lookup, which sets the server's answer, starts a request and steps frames until the
 * callback.
 */
#include "services/time/UserLocationIP.h"

#include <gtest/gtest.h>

#include <optional>

#include "engine/time/Settings.h"
#include "services/data/JsonDotNetModule.h"
#include "unit/services/RoutineFixture.h"
#include "unit/services/ServiceWebServer.h"

namespace Korvo::test {
namespace {

constexpr const char* PATH = "/json/";

struct UserLocationIPTest : RoutineFixture {
    ServiceWebServer server{PATH};
    JsonDotNetModule json;
    UserLocationIP location{runner, json};

    // The location object is already built when this body runs, so it can take up the host only
    // later, when a request is made.
    UserLocationIPTest() { engine::Settings::Set(UserLocationIP::HOST_SETTING, server.Origin()); }
    ~UserLocationIPTest() override { engine::Settings::Erase(UserLocationIP::HOST_SETTING); }

    bool Lookup(const std::string& body, int status = 200) {
        server.SetAnswer(PATH, status, body);
        // Empty until the callback runs, so an answer of false also ends the wait.
        std::optional<bool> result;
        location.RequestInfo([&](bool ok) { result = ok; });
        StepUntil([&] { return result.has_value(); });
        return result.value_or(false);
    }
};

TEST_F(UserLocationIPTest, TheRegionTableKeepsItsOrderAndSizes) {
    // Region names with their number of countries. The order is checked as well as the sizes,
    // because it decides which region gets a code that is listed twice.
    const std::pair<const char*, std::size_t> kRegions[] = {
        {"gdpr", 29}, {"europe", 43},        {"oceania", 15},       {"africa", 53},
        {"asia", 37}, {"north america", 30}, {"south america", 15}, {"middle east", 13},
    };
    ASSERT_EQ(location.Regions().size(), std::size(kRegions));
    for (std::size_t i = 0; i < std::size(kRegions); ++i) {
        SCOPED_TRACE(kRegions[i].first);
        EXPECT_EQ(location.Regions()[i].first, kRegions[i].first);
        EXPECT_EQ(location.Regions()[i].second.size(), kRegions[i].second);
    }
    EXPECT_EQ(location.Regions()[0].second.at("de"), "germany");
}

TEST_F(UserLocationIPTest, ACodeBelongsToTheFirstRegionListingIt) {
    struct Case {
        const char* code;
        const char* region;
    };
    // An unknown code such as XX is still a successful lookup; it just has no region.
    const Case kCases[] = {
        {"DE", "gdpr"},                             // also in europe
        {"de", "gdpr"},                             // any case
        {"NO", "europe"},        {"AM", "europe"},  // also in asia
        {"NA", "oceania"},                          // also in africa
        {"GD", "north america"},                    // also in south america
        {"JP", "asia"},          {"AE", "middle east"}, {"XX", ""},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.code);
        // Builds an answer such as {"countryCode":"DE"}; the other members may be missing.
        ASSERT_TRUE(Lookup(std::string(R"({"countryCode":")") + c.code + "\"}"));
        EXPECT_EQ(location.GetRegion(), c.region);
        EXPECT_EQ(location.IsRegionGDPR(), std::string(c.region) == "gdpr");
    }
}

TEST_F(UserLocationIPTest, BeforeAnyLookupThereIsNoRegionExceptInTheEditor) {
    EXPECT_FALSE(location.IsHasInfo());
    EXPECT_EQ(location.GetRegion(), "");
    EXPECT_FALSE(location.IsRegionGDPR());
    // With this setting IsRegionGDPR is true without any lookup. It is process-wide and so is
    // erased again at the end.
    engine::Settings::Set("app.authoring", "true");
    EXPECT_TRUE(location.IsRegionGDPR());
    engine::Settings::Erase("app.authoring");
}

TEST_F(UserLocationIPTest, AnAnswerFillsTheInfoAndAFailureKeepsIt) {
    const std::string body =
        R"({"ipAddress":"203.0.113.7","countryCode":"FR","countryName":"France","region":"IDF","cityName":"Paris"})";
    ASSERT_TRUE(Lookup(body));
    EXPECT_TRUE(log.Contains(body));
    EXPECT_TRUE(location.IsHasInfo());
    EXPECT_EQ(location.GetAddressInfo(), "203.0.113.7");
    EXPECT_EQ(location.GetCountryCode(), "FR");
    EXPECT_EQ(location.GetCountryName(), "France");
    EXPECT_EQ(server.Hits(PATH), 1);

    struct Case {
        const char* what;
        const char* body;
        int status;
    };
    // The text null is valid JSON but holds no object, and must not wipe the stored information.
    // The 503 row names another country, so using its body in spite of the status would show up as
    // US.
    const Case kCases[] = {
        {"not JSON", "<html>", 200},
        {"null", "null", 200},
        {"a member of the wrong type", R"({"countryCode":7})", 200},
        {"an HTTP error", R"({"countryCode":"US"})", 503},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        EXPECT_FALSE(Lookup(c.body, c.status));
        EXPECT_EQ(location.GetCountryCode(), "FR") << "the earlier info stays";
        EXPECT_TRUE(location.IsHasInfo());
    }
    EXPECT_TRUE(log.Contains("Error get location info: HTTP 503"));

    // From here on the connection itself fails; Lookup can still set an answer, but it is never
    // fetched.
    server.Stop();
    // The text looked for next is also the start of the HTTP 503 message, which would match if it
    // were still in the log.
    log.Clear();
    EXPECT_FALSE(Lookup(body));
    EXPECT_TRUE(log.Contains("Error get location info: "));
    EXPECT_EQ(location.GetCountryCode(), "FR");
}

TEST_F(UserLocationIPTest, MissingMembersStayEmpty) {
    ASSERT_TRUE(Lookup(R"({"countryCode":"SE"})"));
    EXPECT_EQ(location.GetAddressInfo(), "");
    EXPECT_EQ(location.GetCountryName(), "");
    // The region follows from the country code; the answer here has no region member at all.
    EXPECT_EQ(location.GetRegion(), "gdpr");
}

}  // namespace
}  // namespace Korvo::test
