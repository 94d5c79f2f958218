/*
 * Keeps channels and scheduled notifications in memory under one mutex and mirrors changes to them
 * into a JSON file. The constructor loads the file; registering, scheduling and cancelling change
 * the lists and save before releasing the lock. DeliverDue has to be called repeatedly: each call
 * shows what fell due since the previous one and moves m_deliveredUpTo forward.
 */
#include "engine/sdk/LocalNotifications.h"

#include <algorithm>

#include "engine/notify/DesktopNotifier.h"
#include "engine/platform/DataDir.h"
#include "engine/sdk/NotificationFile.h"
#include "engine/time/Clock.h"
#include "engine/time/Log.h"

namespace engine {

// Delivery starts at construction time, so reminders whose time passed while the game was not
// running are not shown late.
LocalNotifications::LocalNotifications()
    : m_path(DataDir() / "notifications.json"), m_deliveredUpTo(Clock::Now()) {
    Load();
}

void LocalNotifications::Load() {
    NotificationFileData data = ReadNotificationFile(m_path);
    std::lock_guard lock(m_mutex);
    m_nextId = data.nextId;
    m_channels = std::move(data.channels);
    m_notifications = std::move(data.notifications);
}

// The caller must hold m_mutex, which cannot be locked a second time here. Only the file loses the
// fired entries; m_notifications keeps them, so DeliverDue can still find one that fell due just
// before a save.
void LocalNotifications::SaveLocked() const {
    NotificationFileData data;
    data.nextId = m_nextId;
    data.channels = m_channels;
    // Notifications that have fired are gone from the device; drop them from the file too.
    auto now = Clock::Now();
    std::copy_if(m_notifications.begin(), m_notifications.end(), std::back_inserter(data.notifications),
                 [now](const LocalNotification& n) { return n.fireTime > now; });
    WriteNotificationFile(m_path, data);
}

void LocalNotifications::RegisterChannel(const NotificationChannel& channel) {
    if (channel.id.empty()) {
        Log::Error("notifications: a channel needs an id; \"" + channel.name + "\" not registered");
        return;
    }
    std::lock_guard lock(m_mutex);
    auto it = std::find_if(m_channels.begin(), m_channels.end(),
                           [&](const NotificationChannel& c) { return c.id == channel.id; });
    // Replacing in place keeps ids unique and the order of registration unchanged.
    if (it != m_channels.end()) {
        *it = channel;
    } else {
        m_channels.push_back(channel);
    }
    SaveLocked();
}

std::optional<int> LocalNotifications::Schedule(const LocalNotification& notification) {
    std::lock_guard lock(m_mutex);
    bool known = std::any_of(m_channels.begin(), m_channels.end(),
                             [&](const NotificationChannel& c) { return c.id == notification.channelId; });
    // Checked before an id is taken, so a refused notification uses up no number and causes no
    // save.
    if (!known) {
        Log::Error("notifications: channel \"" + notification.channelId + "\" is not registered; \"" +
                   notification.title + "\" not scheduled");
        return std::nullopt;
    }
    LocalNotification stored = notification;
    // Whatever id the caller filled in is overwritten.
    stored.id = m_nextId++;
    m_notifications.push_back(stored);
    SaveLocked();
    return stored.id;
}

void LocalNotifications::CancelAll() {
    std::lock_guard lock(m_mutex);
    // Channels and m_nextId stay, so ids of cancelled notifications are not handed out again.
    m_notifications.clear();
    SaveLocked();
}

std::vector<LocalNotification> LocalNotifications::Scheduled() const {
    auto now = Clock::Now();
    std::vector<LocalNotification> out;
    {
        std::lock_guard lock(m_mutex);
        std::copy_if(m_notifications.begin(), m_notifications.end(), std::back_inserter(out),
                     [now](const LocalNotification& n) { return n.fireTime > now; });
    }
    // Stable, so notifications with the same fire time keep the order in which they were
    // scheduled.
    std::stable_sort(out.begin(), out.end(), [](const LocalNotification& a, const LocalNotification& b) {
        return a.fireTime < b.fireTime;
    });
    return out;
}

std::vector<LocalNotification> LocalNotifications::DeliverDue() {
    const auto now = Clock::Now();
    std::vector<LocalNotification> due;
    {
        std::lock_guard lock(m_mutex);
        // If the clock stands still or was set back, nothing is due and the mark stays where it
        // is, so nothing is shown twice.
        if (now <= m_deliveredUpTo) return due;
        // The window excludes its start and includes its end: after a call at 100 s, a call at 105
        // s takes fire times 101 and 105, but neither 100, which the earlier call covered, nor
        // 106.
        std::copy_if(
            m_notifications.begin(), m_notifications.end(), std::back_inserter(due),
            [&](const LocalNotification& n) { return n.fireTime > m_deliveredUpTo && n.fireTime <= now; });
        m_deliveredUpTo = now;
        m_delivered += int(due.size());
    }
    // Shown after the lock is released, so a slow desktop call does not hold up other threads that
    // schedule or query.
    for (const LocalNotification& n : due) DesktopNotifier::Show(n.title, n.text, n.largeIcon);
    return due;
}

int LocalNotifications::DeliveredCount() const {
    std::lock_guard lock(m_mutex);
    return m_delivered;
}

std::vector<NotificationChannel> LocalNotifications::Channels() const {
    std::lock_guard lock(m_mutex);
    return m_channels;
}

}  // namespace engine
