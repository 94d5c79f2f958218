/*
 * Prints the reminders stored in the game's data dir, earliest first, with the local time and how
 * far ahead each one is. The command reads the notification file and neither schedules nor removes
 * anything. The data dir option has to reach the settings before the file's path is worked out.
 */
#include "app/NotificationsCommand.h"

#include <CLI/CLI.hpp>
#include <algorithm>
#include <ctime>
#include <iomanip>
#include <iostream>
#include <sstream>

#include "app/AppModes.h"
#include "engine/platform/DataDir.h"
#include "engine/sdk/NotificationFile.h"
#include "engine/time/Clock.h"
#include "engine/time/Log.h"
#include "engine/time/Settings.h"

namespace app {
namespace {

std::string LocalTime(std::chrono::system_clock::time_point t) {
    const std::time_t seconds = std::chrono::system_clock::to_time_t(t);
    std::tm local{};
    localtime_r(&seconds, &local);
    std::ostringstream out;
    out << std::put_time(&local, "%Y-%m-%d %H:%M:%S");
    return out.str();
}

// "in 2 d 3 h", "in 40 s": how far ahead, roughly.
std::string Ahead(std::chrono::system_clock::duration d) {
    const long long s = std::chrono::duration_cast<std::chrono::seconds>(d).count();
    std::ostringstream out;
    out << "in ";
    // Only the two largest units are shown and the rest is cut off, not rounded: 183900 s is 2 d
    // and 11100 s over, printed as "in 2 d 3 h".
    if (s >= 86400) {
        out << s / 86400 << " d " << (s % 86400) / 3600 << " h";
    } else if (s >= 3600) {
        out << s / 3600 << " h " << (s % 3600) / 60 << " min";
    } else {
        out << s << " s";
    }
    return out.str();
}

}  // namespace

int RunNotificationsCommand(int argc, char** argv) {
    CLI::App cli{"Lists the reminders the game has scheduled."};
    cli.name("plumbix notifications");
    std::string dataDir;
    cli.add_option("--data-dir", dataDir, "the game's data dir");
    try {
        cli.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        // CLI11 reports --help through this exception too; exit() prints the fitting text and
        // returns the code, 0 for help.
        return cli.exit(e);
    }
    if (!dataDir.empty()) engine::Settings::Set("app.dataDir", dataDir);
    engine::Log::SetEcho(false);
    // Everything the file holds: a headless run schedules on its own fixed calendar, whose
    // reminders may lie before today's date.
    const std::filesystem::path file = engine::DataDir() / "notifications.json";
    std::vector<engine::LocalNotification> scheduled = engine::ReadNotificationFile(file).notifications;
    // Stable, so reminders due at the same moment keep their order from the file.
    std::stable_sort(scheduled.begin(), scheduled.end(),
                     [](const auto& a, const auto& b) { return a.fireTime < b.fireTime; });
    std::cout << "reminders in " << file.string() << ": " << scheduled.size() << "\n";
    // Taken once, so the whole list is measured against the same moment.
    const auto now = engine::Clock::Now();
    for (const engine::LocalNotification& n : scheduled) {
        // A reminder whose time is now or past reads "due", so Ahead never gets a negative span.
        const std::string when = n.fireTime > now ? Ahead(n.fireTime - now) : "due";
        std::cout << LocalTime(n.fireTime) << "  (" << when << ")  [" << n.channelId << "] " << n.title
                  << ": " << n.text << "\n";
    }
    return EXIT_OK;
}

}  // namespace app
