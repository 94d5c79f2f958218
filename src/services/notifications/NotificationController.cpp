/*
 * Schedules local reminders when the player leaves and clears pending ones when the game starts.
 * Pause and quit both go through RegisterNotification, which cancels everything and then schedules
 * the optional test notification and one reminder for each entry of REMINDER_DAYS. BehaviourStart
 * registers the channel those notifications name and then runs the developer entry, if one is
 * installed. The notification backend is created on first use and shared by all these steps.
 */
#include "services/notifications/NotificationController.h"

#include <chrono>

#include "engine/context/Context.h"
#include "engine/sdk/LocalNotifications.h"
#include "engine/time/Application.h"
#include "engine/time/Clock.h"
#include "framework/Controllers.h"
#include "framework/Pool.h"
#include "util/RandomHelper.h"

namespace Korvo {

const std::array<std::string, 6> NotificationController::notiMsg{
    "The more you play the more logical you are. Test with your friends now!",
    "Play now, Fill the tube, No Matter Where You Are.",
    "Tap and try to drop all the ball, Do brain exercise now!!",
    "Tap and try to drop all the ball, Play & relax now!!!",
    "Play Plumbix and compete with your friends now!",
    " \"What the always comming, but never arrives?\" It's \"Tomorow\"! Get more interesting quizzes here",
};

namespace {
// Each game (engine context) installs its own.
struct DeveloperEntryHook {
    NotificationController::DeveloperEntry entry;
};

// Returns a reference into the current context's state, so SetDeveloperEntry and BehaviourStart
// must run in the same context to see the same function.
NotificationController::DeveloperEntry& Entry() {
    return engine::ContextState<DeveloperEntryHook>().entry;
}
}  // namespace

void NotificationController::SetDeveloperEntry(DeveloperEntry add) {
    Entry() = std::move(add);
}

std::string NotificationController::GameName() {
    return engine::Application::productName();
}

NotificationController::NotificationController() = default;
// Defined here, where LocalNotifications is a complete type; the header only declares it, and the
// unique_ptr needs the full type to delete it.
NotificationController::~NotificationController() = default;

void NotificationController::LocateController() {
    Controllers::Add<NotificationController>(this);
}

engine::LocalNotifications& NotificationController::Notifications() {
    if (!m_Notifications) m_Notifications = std::make_unique<engine::LocalNotifications>();
    return *m_Notifications;
}

void NotificationController::BehaviourStart() {
    if (remindersOn && !remindersOn()) return;
    CancelAllNotification();
    m_AndroidNotificationChannel = {NOTIFICATION_CHANNEL_ID, GameName() + " Notification Channel",
                                    "Generic Notification Channel", engine::NotificationImportance::High};
    Notifications().RegisterChannel(m_AndroidNotificationChannel);
    // Runs last, so the entry receives a controller whose channel is already registered.
    if (Entry()) Entry()(*this);
}

void NotificationController::OnApplicationPause(bool paused) {
    if (paused) RegisterNotification();
}

void NotificationController::OnApplicationQuit() {
    RegisterNotification();
}

void NotificationController::Update() {
    // Tests the pointer instead of calling Notifications(), which would create the backend just to
    // find nothing due.
    if (m_Notifications) m_Notifications->DeliverDue();
}

const std::string& NotificationController::RandomMessage() {
    return notiMsg[std::size_t(RandomHelper::Range(0, int(notiMsg.size())))];
}

void NotificationController::RegisterNotification() {
    // Cancelling first keeps a pause followed by a quit from leaving two sets, ten reminders
    // instead of five.
    CancelAllNotification();
    if (m_CheatCodeShowNotificationTime != 0)
        ScheduleNotification(GameName(), RandomMessage(), m_CheatCodeShowNotificationTime);
    // Each reminder draws its own message, so two may carry the same text. The delay is in
    // seconds: 2 days give 2 * 24.0 * 3600.0 = 172800.
    for (int days : REMINDER_DAYS) ScheduleNotification(GameName(), RandomMessage(), days * 24.0 * 3600.0);
}

void NotificationController::CancelAllNotification() {
    Notifications().CancelAll();
}

void NotificationController::ScheduleNotification(const std::string& title, const std::string& message,
                                                  double delaySeconds) {
    engine::LocalNotification n;
    n.title = title;
    n.text = message;
    n.smallIcon = "small_icon";
    n.largeIcon = "large_icon";
    // The delay counts from the moment of this call. Fractions of a second survive down to the
    // clock's own tick, where the cast truncates.
    n.fireTime = engine::Clock::Now() + std::chrono::duration_cast<std::chrono::system_clock::duration>(
                                            std::chrono::duration<double>(delaySeconds));
    // Must be the id registered in BehaviourStart, as it ties the notification to that channel's
    // importance.
    n.channelId = NOTIFICATION_CHANNEL_ID;
    Notifications().Schedule(n);
}

}  // namespace Korvo
