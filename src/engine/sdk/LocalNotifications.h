#pragma once
#include <filesystem>
#include <mutex>
#include <optional>
#include <vector>

#include "engine/sdk/Notification.h"

namespace engine {

/// Stand-in for the device's local-notification service. Channels and scheduled
/// notifications live in notifications.json in the data dir (rewritten atomically on every
/// change, read at construction), so they survive a restart of the game as on a phone.
/// Safe from any thread.
class LocalNotifications {
  public:
    LocalNotifications();

    /// Adds the channel, or updates the one with the same id.
    void RegisterChannel(const NotificationChannel& channel);
    /// Answers the new id; nothing (and an error in the log) when its channel is not registered.
    std::optional<int> Schedule(const LocalNotification& notification);
    void CancelAll();

    /// Notifications still to fire (fire time after engine::Clock's now), earliest first.
    std::vector<LocalNotification> Scheduled() const;
    std::vector<NotificationChannel> Channels() const;
    /// Shows on the desktop (DesktopNotifier) every notification that fell due since the
    /// last call, as the device would while the game runs; answers those that fell due.
    std::vector<LocalNotification> DeliverDue();
    /// How many fell due while this instance ran (shown on the desktop when it could be).
    int DeliveredCount() const;
    const std::filesystem::path& FilePath() const { return m_path; }

  private:
    void Load();
    void SaveLocked() const;

    std::filesystem::path m_path;
    mutable std::mutex m_mutex;
    std::vector<NotificationChannel> m_channels;
    std::vector<LocalNotification> m_notifications;
    int m_nextId = 1;
    std::chrono::system_clock::time_point m_deliveredUpTo;
    int m_delivered = 0;
};

}  // namespace engine
