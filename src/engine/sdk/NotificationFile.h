#pragma once
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/sdk/Notification.h"

namespace engine {

/// What notifications.json holds.
struct NotificationFileData {
    int nextId = 1;
    std::vector<NotificationChannel> channels;
    std::vector<LocalNotification> notifications;
};

/// Reads the file; a missing file is empty data. A file that cannot be read as such is set
/// aside (renamed *.damaged) with a warning naming the problem, and reads as empty.
NotificationFileData ReadNotificationFile(const std::filesystem::path& path);

/// Writes through a temporary file renamed over the old one, so a crash leaves either the old
/// or the new file; false (logged) on failure.
bool WriteNotificationFile(const std::filesystem::path& path, const NotificationFileData& data);

}  // namespace engine
