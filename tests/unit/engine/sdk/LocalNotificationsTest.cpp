/*
 * Checks that scheduled notifications and their channels are kept in notifications.json under the
 * app's data dir and read back by a later object. Each test runs against its own temporary folder
 * and a virtual clock, so fire times move only when a test moves the clock. A restart is played by
 * destroying one LocalNotifications and building another on the same folder. A channel has to be
 * registered before anything is scheduled on it, and a file that can't be read in full is renamed
 * and replaced by an empty state.
 */
#include "engine/sdk/LocalNotifications.h"

#include <gtest/gtest.h>

#include <fstream>

#include "TempDataDir.h"
#include "engine/time/Clock.h"
#include "engine/time/Log.h"
#include "engine/time/Settings.h"

using namespace engine;
using namespace std::chrono_literals;

namespace {

const NotificationChannel CHANNEL{"notification_channel", "Plumbix Notification Channel",
                                  "Generic Notification Channel", NotificationImportance::High};

class LocalNotificationsTest : public ::testing::Test {
  protected:
    // The settings are cleared first because the TempDataDir constructor stores app.dataDir in
    // them; clearing afterwards would lose the folder.
    void SetUp() override {
        Settings::Clear();
        dir = std::make_unique<sdktest::TempDataDir>();
        Clock::Install(&clock);
    }
    // The installed clock is a member of this fixture, so it is uninstalled before the fixture
    // goes away.
    void TearDown() override {
        Clock::Install(nullptr);
        dir.reset();
        Settings::Clear();
    }

    // The id is left unset because Schedule hands it out. The fire time counts from the virtual
    // clock, not from the machine's time.
    LocalNotification Reminder(std::chrono::seconds ahead, const std::string& text) const {
        LocalNotification n;
        n.title = "Plumbix";
        n.text = text;
        n.smallIcon = "small_icon";
        n.largeIcon = "large_icon";
        n.fireTime = clock.Now() + ahead;
        n.channelId = CHANNEL.id;
        return n;
    }

    // Parsing throws if the file is missing or is not whole JSON, which fails the calling test.
    nlohmann::json ReadFile() const {
        std::ifstream in(dir->Path() / "notifications.json");
        return nlohmann::json::parse(in);
    }

    VirtualClock clock;
    std::unique_ptr<sdktest::TempDataDir> dir;
};

TEST_F(LocalNotificationsTest, ScheduledNotificationsSurviveARestart) {
    std::vector<LocalNotification> scheduled;
    {
        LocalNotifications first;
        first.RegisterChannel(CHANNEL);
        // The later notification is scheduled first, so the listing can't come out in the right
        // order by mere insertion.
        for (auto [ahead, text] : {std::pair{24h, "one day"}, std::pair{10h, "ten hours"}}) {
            auto n = Reminder(std::chrono::duration_cast<std::chrono::seconds>(ahead), text);
            auto id = first.Schedule(n);
            ASSERT_TRUE(id.has_value());
            // The id is copied back so that whole notifications can be compared with the ones read
            // from disk.
            n.id = *id;
            scheduled.push_back(n);
        }
        EXPECT_NE(scheduled[0].id, scheduled[1].id);
    }
    LocalNotifications second;  // a new process reading the same data dir
    EXPECT_EQ(second.Channels(), std::vector<NotificationChannel>{CHANNEL});
    auto listed = second.Scheduled();
    ASSERT_EQ(listed.size(), 2u);
    EXPECT_EQ(listed[0], scheduled[1]);  // earliest first
    EXPECT_EQ(listed[1], scheduled[0]);
    auto next = second.Schedule(Reminder(60s, "later"));
    ASSERT_TRUE(next.has_value());
    EXPECT_GT(*next, std::max(scheduled[0].id, scheduled[1].id));  // ids are never reused
    // No temporary file may be left beside the real one once the saves are done.
    EXPECT_FALSE(std::filesystem::exists(dir->Path() / "notifications.json.tmp"));
}

TEST_F(LocalNotificationsTest, CancelAllEmptiesTheFile) {
    {
        LocalNotifications notifications;
        notifications.RegisterChannel(CHANNEL);
        ASSERT_TRUE(notifications.Schedule(Reminder(3600s, "a")));
        ASSERT_TRUE(notifications.Schedule(Reminder(7200s, "b")));
        // The file is read while the object is still alive, so Schedule must have saved before it
        // returned and not in the destructor.
        ASSERT_EQ(ReadFile()["notifications"].size(), 2u);
        notifications.CancelAll();
        EXPECT_TRUE(notifications.Scheduled().empty());
    }
    EXPECT_TRUE(ReadFile()["notifications"].empty());
    EXPECT_EQ(ReadFile()["channels"].size(), 1u);  // channels stay registered
    LocalNotifications after;
    EXPECT_TRUE(after.Scheduled().empty());
}

TEST_F(LocalNotificationsTest, ANotificationOnAnUnregisteredChannelIsReportedAndNotScheduled) {
    LocalNotifications notifications;
    // The capture has to exist before the call, or the message would be missed.
    Log::Capture capture;
    EXPECT_FALSE(notifications.Schedule(Reminder(60s, "lost")).has_value());
    EXPECT_TRUE(capture.Contains("\"notification_channel\" is not registered"));
    EXPECT_TRUE(notifications.Scheduled().empty());
    // A refused notification changes nothing, so nothing is written either.
    EXPECT_FALSE(std::filesystem::exists(dir->Path() / "notifications.json"));
}

TEST_F(LocalNotificationsTest, FiredNotificationsAreNoLongerListed) {
    LocalNotifications notifications;
    notifications.RegisterChannel(CHANNEL);
    ASSERT_TRUE(notifications.Schedule(Reminder(10s, "soon")));
    ASSERT_TRUE(notifications.Schedule(Reminder(24h, "tomorrow")));
    // One second past the first fire time: the 10 second reminder is gone and the 24 hour one is
    // still ahead.
    clock.SetNow(clock.Now() + 11s);
    auto listed = notifications.Scheduled();
    ASSERT_EQ(listed.size(), 1u);
    EXPECT_EQ(listed[0].text, "tomorrow");
}

TEST_F(LocalNotificationsTest, RegisteringAChannelAgainUpdatesIt) {
    LocalNotifications notifications;
    notifications.RegisterChannel(CHANNEL);
    // The copy keeps its id, which is what makes it the same channel: the entry is replaced and
    // the list stays at one.
    NotificationChannel renamed = CHANNEL;
    renamed.name = "Reminders";
    renamed.importance = NotificationImportance::Low;
    notifications.RegisterChannel(renamed);
    EXPECT_EQ(notifications.Channels(), std::vector<NotificationChannel>{renamed});
    Log::Capture capture;
    // An empty id is refused with a single error, and the registered channel is untouched.
    notifications.RegisterChannel(NotificationChannel{"", "nameless", "", NotificationImportance::Default});
    EXPECT_EQ(capture.Count(LogLevel::Error), 1);
    EXPECT_EQ(notifications.Channels().size(), 1u);
}

TEST_F(LocalNotificationsTest, ADamagedFileIsSetAsideNotACrash) {
    struct Case {
        const char* name;
        const char* content;
    };
    // Each entry is damaged in its own way. The last ones are valid JSON with numbers out of
    // range: 9223372036854775807 is the largest signed 64-bit value, so turning those milliseconds
    // into a finer unit would overflow, and 2147483647 is the largest 32-bit int, so the next id
    // could not be counted up.
    const Case CASES[] = {
        {"not JSON", "{\"nextId\": 3, \"chan"},
        {"a field missing", R"({"nextId": 2, "channels": [], "notifications": [{"id": 1}]})"},
        {"a bad importance",
         R"({"nextId": 1, "channels": [{"id":"c","name":"n","description":"d","importance":"loud"}],
                                 "notifications": []})"},
        {"a fire time past the clock's range",
         R"({"nextId": 2, "channels": [], "notifications": [{"id": 1, "title": "t", "text": "x", "smallIcon": "",
             "largeIcon": "", "channelId": "c", "fireTimeMs": 9223372036854775807}]})"},
        {"an id that no int holds",
         R"({"nextId": 2, "channels": [], "notifications": [{"id": 1e300, "title": "t", "text": "x",
             "smallIcon": "", "largeIcon": "", "channelId": "c", "fireTimeMs": 0}]})"},
        {"a next id with no room to count", R"({"nextId": 2147483647, "channels": [], "notifications": []})"},
    };
    for (const Case& c : CASES) {
        SCOPED_TRACE(c.name);
        // Removes what the previous case set aside, so the check below proves that this case did
        // it.
        std::filesystem::remove(dir->Path() / "notifications.json.damaged");
        // The unnamed stream is closed at the end of the statement, so the content is on disk
        // before the object reads it. It also overwrites what the previous case saved.
        std::ofstream(dir->Path() / "notifications.json") << c.content;
        Log::Capture capture;
        LocalNotifications notifications;
        EXPECT_TRUE(notifications.Scheduled().empty());
        EXPECT_TRUE(notifications.Channels().empty());
        EXPECT_EQ(capture.Count(LogLevel::Warning), 1);
        EXPECT_TRUE(std::filesystem::exists(dir->Path() / "notifications.json.damaged"));
        // After the damage the object must work as if there had been no file.
        notifications.RegisterChannel(CHANNEL);
        EXPECT_TRUE(notifications.Schedule(Reminder(60s, "fresh start")).has_value());
    }
}

}  // namespace
