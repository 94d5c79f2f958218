/*
 * Checks the parts of the services controller that depend on the device or talk to the outside:
 * the support mail, the advertising identifier, version numbers and the tracking report. The mail
 * tests read the link recorded by the URL opener. The tables call the static helpers directly,
 * without launching a scene. The last test sends a real HTTPS request to a server inside the test
 * process, so frames have to be stepped while it is under way.
 */
#include <gtest/gtest.h>

#include <httplib.h>

#include "engine/platform/AdvertisingId.h"
#include "services/controller/RuntimePlatform.h"
#include "services/controller/SupportMail.h"
#include "unit/engine/platform/TestCertificate.h"
#include "unit/services/controller/ServicesFixture.h"

namespace Korvo::test {
namespace {

struct ServicesPlatformTest : ServicesFixture {
    // Runs before the base destructor and erases the settings that only these tests use, so they
    // don't leak into the next one.
    ~ServicesPlatformTest() override {
        for (const char* key :
             {SupportMail::ADDRESS_SETTING, ServicesController::ATT_HOST_SETTING, "http.caFile"})
            engine::Settings::Erase(key);
    }
    /// The mail link the last SendEmail opened.
    static std::string LastOpened() {
        auto opened = engine::UrlOpener::Opened();
        // Calling back() on an empty list is undefined, so no opened link reads as an empty
        // string.
        return opened.empty() ? "" : opened.back();
    }
};

TEST_F(ServicesPlatformTest, SupportMailWithoutAnAdvertisingId) {
    // A blank stored identifier counts as none, so the mail below carries no ID line.
    engine::PreferenceStore::Instance().SetString(ServicesController::USER_IDFA, " ");
    Launch();
    // Ask before the platform has answered: no identifier yet.
    services->SendEmail();
    EXPECT_TRUE(log.Contains("message SendEmail: Plumbix version: 0.1.0\n\nHello, \n"));
    EXPECT_EQ(LastOpened(),
              "mailto:support@plumbix.net?subject=Plumbix%20IOS%20Support"
              "&body=Plumbix%20version%3A%200.1.0%0A%0AHello%2C%20%0A");
    EXPECT_TRUE(
        log.Contains("message SendEmail EscapeURL: Plumbix%20version%3A%200.1.0%0A%0AHello%2C%20%0A"));
}

TEST_F(ServicesPlatformTest, TheAdvertisingIdComesFromThePreferenceOrThePlatform) {
    engine::PreferenceStore::Instance().SetString(ServicesController::USER_IDFA, "stored-idfa");
    Launch();
    // Available without a frame step, because the stored value is used directly.
    EXPECT_EQ(services->UserIDFA(), std::optional<std::string>("stored-idfa"));
    engine::Settings::Set(SupportMail::ADDRESS_SETTING, "help@example.org");
    engine::Settings::Set(RuntimePlatform::SETTING, "android");
    services->SendEmail();
    // The Android body breaks its lines with an escaped <br>, where the other mail uses a newline
    // (%0A). The ID line appears because an identifier is known.
    EXPECT_EQ(LastOpened(),
              "mailto:help@example.org?subject=Plumbix%20Android%20Support&body=Plumbix%20version%3A%200.1.0%"
              "3Cbr%3E"
              "ID%3A%20stored-idfa%3Cbr%3E%3Cbr%3EHello%2C%20%3Cbr%3E");

    // The running controller already holds the stored identifier, so a new one is launched after
    // the key is deleted.
    TearDownScene();
    engine::PreferenceStore::Instance().DeleteKey(ServicesController::USER_IDFA);
    Launch();
    EXPECT_FALSE(services->UserIDFA()) << "the platform answers later";
    host.Step();
    const std::string id = engine::AdvertisingId::Current();
    EXPECT_EQ(services->UserIDFA(), std::optional<std::string>(id));
    EXPECT_TRUE(log.Contains("advertisingId " + id + " , True , "));
    // The platform's answer is not written to the preference, so a later launch has to ask again.
    EXPECT_EQ(engine::PreferenceStore::Instance().GetString(ServicesController::USER_IDFA, ""), "")
        << "kept in memory only";
}

// Form encoding would write a space as a plus sign, which a mail link would show literally.
// Characters outside ASCII are escaped byte by byte, so "é" becomes two escapes.
TEST_F(ServicesPlatformTest, EscapingEncodesSpacesAsPercent20) {
    struct Case {
        const char* text;
        const char* escaped;
    };
    const Case kCases[] = {
        {"a b", "a%20b"},           // space
        {"a+b", "a%2Bb"},           // a plus sign is data, not a space
        {"x*-._y", "x*-._y"},       // kept as they are
        {"é", "%C3%A9"},            // UTF-8 bytes
        {"<br>\n", "%3Cbr%3E%0A"},  // markers of both newline kinds
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(SupportMail::MyEscapeURL(c.text), c.escaped);
    }
}

TEST_F(ServicesPlatformTest, DeviceVersionNumbers) {
    struct Case {
        const char* version;
        std::optional<int> number;
    };
    // The number is major * 1000 + minor, so "14.2" gives 14 * 1000 + 2 = 14002. "3000000.1" would
    // need about 3 billion, more than a 32-bit int holds, and gives no number instead of
    // overflowing.
    const Case kCases[] = {
        {"14.2", 14002},                                      // major.minor
        {"10.3.1", 10003},                                    // later parts ignored
        {"9.0", 9000},                                        //
        {"17", std::nullopt},                                 // one part only
        {"a.1", std::nullopt},                                // not a number
        {"1.", std::nullopt},                                 // empty minor
        {"1.2b", std::nullopt}, {"3000000.1", std::nullopt},  // out of range
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.version);
        EXPECT_EQ(ServicesController::GetIntDeviceVerion(c.version), c.number);
    }
}

TEST_F(ServicesPlatformTest, TheTrackingReportGoesOnlyOverHttps) {
    struct Case {
        const char* host;
        bool ok;
    };
    const Case kCases[] = {
        {"analytics.example.org", true},          // a host
        {"https://analytics.example.org", true},  // the scheme may be written
        {"127.0.0.1:8443", true},                 // with a port
        {"http://analytics.example.org", false},  // never in clear
        {"evil.example.org/x?y=", false},         // a path would change the target
        {"", false},                              // no host
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.host);
        engine::Settings::Set(ServicesController::ATT_HOST_SETTING, c.host);
        engine::Result<std::string> url = ServicesController::ATT_URL();
        EXPECT_EQ(url.Ok(), c.ok) << url.Error();
        // A refused host has no value to dereference, so the checks on the address are skipped.
        if (!url) continue;
        EXPECT_TRUE(url->starts_with("https://")) << *url;
        EXPECT_TRUE(url->ends_with("/sendAnalyticEvent.php")) << *url;
    }
    engine::Settings::Erase(ServicesController::ATT_HOST_SETTING);
    // An erased setting falls back to the built-in host, unlike the empty one in the table, which
    // is refused.
    EXPECT_EQ(*ServicesController::ATT_URL(), "https://analytics.plumbix.net/sendAnalyticEvent.php");
}

TEST_F(ServicesPlatformTest, TheTrackingReportPostsItsForm) {
    const auto cert = dir / "cert.pem", key = dir / "key.pem";
    ASSERT_TRUE(plumbix::test::WriteTestCertificate(cert, key));
    // The report goes only over HTTPS, so the local server needs a certificate. The http.caFile
    // setting below points the client to that same file, without which it would reject the
    // connection.
    httplib::SSLServer server(cert.c_str(), key.c_str());
    std::mutex mutex;
    std::map<std::string, std::string> fields;
    server.Post(ServicesController::ATT_PATH, [&](const httplib::Request& req, httplib::Response& res) {
        // The handler runs on a server thread while the test polls the same map, so both sides
        // take the lock.
        std::lock_guard lock(mutex);
        for (const auto& [name, value] : req.params) fields[name] = value;
        res.status = 500;  // ignored
    });
    // Lets the system pick a free port, so parallel runs don't collide. The chosen number goes
    // into the host setting.
    const int port = server.bind_to_any_port("127.0.0.1");
    std::thread listener([&] { server.listen_after_bind(); });
    while (!server.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    engine::Settings::Set("http.caFile", cert.string());
    engine::Settings::Set(ServicesController::ATT_HOST_SETTING, "127.0.0.1:" + std::to_string(port));

    Launch();
    services->SendATTAnalytic("att_allow");
    // The frames have to go on while the request is under way, so the test steps them until the
    // form arrives.
    StepUntil([&] {
        std::lock_guard lock(mutex);
        return !fields.empty();
    });
    // Stopping comes before joining, because the listener thread returns only once the server
    // stops. After the join nothing else writes the fields, so they are read without the lock.
    server.stop();
    listener.join();
    EXPECT_EQ(fields["data[bundleId]"], "com.plumbix.game");
    EXPECT_EQ(fields["data[eventName]"], "att_allow");

    // An explicit http scheme is refused when the address is built, and the failure appears in the
    // log under the setting's name.
    engine::Settings::Set(ServicesController::ATT_HOST_SETTING, "http://127.0.0.1");
    services->SendATTAnalytic("att_deny");
    EXPECT_TRUE(log.Contains("SendATTAnalytic: services.attAnalyticsHost"));
}

}  // namespace
}  // namespace Korvo::test
