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
    const std::filesystem::path& FilePath() const { return m_path; }

  private:
    void Load();
    void SaveLocked() const;

    std::filesystem::path m_path;
    mutable std::mutex m_mutex;
    std::vector<NotificationChannel> m_channels;
    std::vector<LocalNotification> m_notifications;
    int m_nextId = 1;
};

}  // namespace engine
