#pragma once
#include <array>
#include <functional>
#include <memory>
#include <string>

#include "engine/sdk/Notification.h"
#include "framework/BaseBehaviour.h"
#include "framework/EventInterfaces.h"

namespace engine {
class LocalNotifications;
}

namespace Korvo {

/// The reminders a player gets after leaving the game: every pause and quit replaces them
/// with five, 1, 2, 7, 14 and 30 days ahead, each with the product name as title and a
/// message drawn at random; the game's start clears them. A test notification a few seconds
/// ahead can be asked for from the developer menu; one that falls due while the game runs
/// is shown on the desktop.
class NotificationController : public BaseBehaviour,
                               public IController,
                               public IEventListener,
                               public IEventStart {
  public:
    static constexpr const char* NOTIFICATION_CHANNEL_ID = "notification_channel";
    static constexpr std::array<int, 5> REMINDER_DAYS{1, 2, 7, 14, 30};
    /// The developer menu's entry: its button text, input label and initial value.
    static constexpr const char* TEST_BUTTON = "Send Test Notification";
    static constexpr const char* TEST_INPUT = "Second";
    static constexpr int TEST_DEFAULT_SECONDS = 10;

    static const std::array<std::string, 6> notiMsg;
    static std::string GameName();

    NotificationController();
    ~NotificationController() override;

    void LocateController() override;
    bool IsActive() override { return gameObject().activeSelf(); }
    void OnEventRaise(const std::string&, EventParam) override {}
    void BehaviourStart() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;
    void Update() override;

    static const std::string& RandomMessage();
    /// Clears every pending reminder and schedules them anew.
    void RegisterNotification();
    void CancelAllNotification();
    void ScheduleNotification(const std::string& title, const std::string& message, double delaySeconds);
    /// The developer menu's test notification: `seconds` ahead at every later pause or quit
    /// (0: none). The menu's input text is parsed by the caller.
    void SetTestNotificationDelay(int seconds) { m_CheatCodeShowNotificationTime = seconds; }
    int TestNotificationDelay() const { return m_CheatCodeShowNotificationTime; }
    engine::LocalNotifications& Notifications();

    /// How the start-up adds the test notification's entry to the developer menu (the menu
    /// lives in a layer above the services, which installs this).
    using DeveloperEntry = std::function<void(NotificationController&)>;
    static void SetDeveloperEntry(DeveloperEntry add);

    /// Whether the game has reminders switched on (its feature flag); the game's layer wires
    /// it, as the services do not read the game's records. Unset means on.
    std::function<bool()> remindersOn;

  private:
    int m_CheatCodeShowNotificationTime = 0;
    engine::NotificationChannel m_AndroidNotificationChannel;
    std::unique_ptr<engine::LocalNotifications> m_Notifications;
};

}  // namespace Korvo
