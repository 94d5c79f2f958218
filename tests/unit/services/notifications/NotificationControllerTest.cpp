// The reminders scheduled when the player leaves, on the virtual clock (fixed calendar) and
// a fresh data dir.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>

#include "engine/core/GameObject.h"
#include "engine/sdk/LocalNotifications.h"
#include "engine/time/Log.h"
#include "engine/time/Settings.h"
#include "services/notifications/NotificationController.h"
#include "support/TestHost.h"
#include "unit/engine/platform/TempDir.h"

namespace Korvo::test {
namespace {

using namespace std::chrono;

// The controller stands alone, without a bus, so the tests call its start, pause and quit methods
// themselves. Only the frames run by the host move the clock.
struct NotificationControllerTest : ::testing::Test {
    plumbix::test::TempDir dir;
    ::test::TestHost host;
    engine::Log::Capture log;
    NotificationController* controller = nullptr;

    NotificationControllerTest() {
        engine::Log::SetEcho(false);
        // Set before the controller is created, so it never works on another data directory.
        engine::Settings::Set("app.dataDir", dir.Path().string());
        engine::Settings::Set("app.headless", "true");
        controller =
            engine::GameObject::Create("NotificationController")->AddComponent<NotificationController>();
    }
    ~NotificationControllerTest() override {
        engine::Settings::Erase("app.dataDir");
        engine::Settings::Erase("app.headless");
    }

    /// Seconds ahead of now of every pending notification, earliest first.
    std::vector<long long> Ahead() {
        // The entries are taken in the order the scheduler returns them and are not sorted here,
        // so comparing with a list checks the order too. Fractions of a second are cut off.
        std::vector<long long> out;
        for (const auto& n : controller->Notifications().Scheduled())
            out.push_back(duration_cast<seconds>(n.fireTime - engine::Clock::Now()).count());
        return out;
    }
};

constexpr long long DAY = 24 * 3600;
// Reminders after 1, 2, 7, 14 and 30 days, in seconds: 86400 for the first and 2592000 for the
// last.
const std::vector<long long> FIVE{DAY, 2 * DAY, 7 * DAY, 14 * DAY, 30 * DAY};

TEST_F(NotificationControllerTest, APauseSchedulesFiveRemindersTitledWithTheGameAndAQuitReplacesThem) {
    controller->BehaviourStart();
    controller->OnApplicationPause(true);
    EXPECT_EQ(Ahead(), FIVE);
    for (const auto& n : controller->Notifications().Scheduled()) {
        EXPECT_EQ(n.title, "Plumbix");
        EXPECT_EQ(n.channelId, NotificationController::NOTIFICATION_CHANNEL_ID);
        // Any text from the list will do, so the test does not depend on which message a reminder
        // gets.
        EXPECT_NE(
            std::find(NotificationController::notiMsg.begin(), NotificationController::notiMsg.end(), n.text),
            NotificationController::notiMsg.end())
            << n.text;
    }
    controller->OnApplicationPause(false);  // a resume leaves them pending
    EXPECT_EQ(Ahead(), FIVE);
    // Moves the clock so that old and new reminders differ: one kept from the first pause would
    // now be 86340 s ahead instead of 86400.
    host.Run(60);
    controller->OnApplicationPause(true);
    controller->OnApplicationQuit();
    EXPECT_EQ(Ahead(), FIVE) << "each pause or quit replaces them";
}

TEST_F(NotificationControllerTest, TheTestDelayAddsOneNotificationThatIsShownWhenItFallsDueInPlay) {
    controller->BehaviourStart();
    controller->SetTestNotificationDelay(10);
    controller->OnApplicationPause(true);
    // The test notification is due first, so it leads the list.
    std::vector<long long> six{10};
    six.insert(six.end(), FIVE.begin(), FIVE.end());
    EXPECT_EQ(Ahead(), six);
    controller->OnApplicationPause(false);
    // 9 s is just short of the 10 s delay, and the further 1.5 s makes 10.5 s, just past it.
    host.Run(9);
    EXPECT_EQ(controller->Notifications().DeliveredCount(), 0);
    host.Run(1.5);  // the controller's frames hand what fell due to the desktop
    EXPECT_EQ(controller->Notifications().DeliveredCount(), 1);
    EXPECT_EQ(controller->Notifications().Scheduled().size(), 5u) << "the reminders stay pending";
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0) << "no desktop service is not an error";
}

TEST_F(NotificationControllerTest, TheStartClearsWhatIsPendingUnlessNotificationsAreOff) {
    struct Case {
        bool isHaveNotification;
        std::size_t pendingAfterStart;
    };
    for (const Case c : {Case{true, 0}, Case{false, 5}}) {
        SCOPED_TRACE(c.isHaveNotification);
        // The reminders below are scheduled before BehaviourStart() runs, so the channel they use
        // is registered by hand.
        controller->Notifications().RegisterChannel(
            {NotificationController::NOTIFICATION_CHANNEL_ID, "c", "", {}});
        // In the second pass the five from the first pass's pause are still pending. The expected
        // count of 5, not 10, holds because this call replaces them.
        controller->RegisterNotification();  // the reminders a previous launch left
        // Copies the flag into the hook, which stays on the controller after this pass's case is
        // gone.
        controller->remindersOn = [on = c.isHaveNotification] { return on; };
        controller->BehaviourStart();
        EXPECT_EQ(controller->Notifications().Scheduled().size(), c.pendingAfterStart);
        controller->OnApplicationPause(true);
        EXPECT_EQ(Ahead(), FIVE) << "a pause schedules them whatever the flag";
    }
}

}  // namespace
}  // namespace Korvo::test
