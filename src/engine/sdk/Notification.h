#pragma once
#include <chrono>
#include <string>

namespace engine {

enum class NotificationImportance { None = 0, Min = 1, Low = 2, Default = 3, High = 4 };

/// "none", "min", "low", "default", "high".
const char* NotificationImportanceName(NotificationImportance importance);

/// A channel notifications are sent on; the player can silence each one.
struct NotificationChannel {
    std::string id;
    std::string name;
    std::string description;
    NotificationImportance importance = NotificationImportance::Default;
    bool operator==(const NotificationChannel&) const = default;
};

/// A local notification; `id` is given by LocalNotifications::Schedule.
struct LocalNotification {
    int id = 0;
    std::string title;
    std::string text;
    std::string smallIcon;  ///< icon resource names
    std::string largeIcon;
    std::chrono::system_clock::time_point fireTime;
    std::string channelId;
    bool operator==(const LocalNotification&) const = default;
};

}  // namespace engine
