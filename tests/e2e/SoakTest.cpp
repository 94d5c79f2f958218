// A long autoplay with a restless player (support actions at random), quit and relaunched
// on one data dir, resident memory sampled every second. Under the sanitizers (make soak)
// any report fails it; so does a level end the next launch does not find, or memory that
// keeps growing after warm-up. make test runs a short one on the debug build.
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <regex>
#include <thread>

#include "Plumbix.h"

namespace {

int EnvInt(const char* name, int fallback) {
    const char* set = std::getenv(name);
    return set && *set ? std::atoi(set) : fallback;
}

/// Resident memory of `pid` in MiB (0 once it is gone).
double ResidentMiB(pid_t pid) {
    const std::string status = test::ReadText("/proc/" + std::to_string(pid) + "/status");
    std::smatch m;
    return std::regex_search(status, m, std::regex("VmRSS:\\s+([0-9]+) kB")) ? std::stod(m[1]) / 1024 : 0;
}

struct Launch {
    int exitCode = -1;
    std::string out, err;
    std::vector<double> rss;  ///< one sample a second
};

Launch RunSampled(const std::vector<std::string>& args) {
    test::TempDir logs;
    const std::string out = (logs / "out").string(), err = (logs / "err").string();
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_addopen(&actions, 2, err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    std::vector<std::string> argv{PLUMBIX_EXE};
    for (const std::string& a : test::OfflineArgs()) argv.push_back(a);
    argv.insert(argv.end(), args.begin(), args.end());
    std::vector<std::string> env = test::ChildEnvironment({});
    std::vector<char*> argvp = test::CArray(argv), envp = test::CArray(env);
    Launch launch;
    pid_t pid = 0;
    if (posix_spawn(&pid, PLUMBIX_EXE, &actions, nullptr, argvp.data(), envp.data()) == 0) {
        auto next = std::chrono::steady_clock::now() + std::chrono::seconds(1);
        for (int status = 0;;) {
            if (waitpid(pid, &status, WNOHANG) == pid) {
                launch.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
                break;
            }
            if (std::chrono::steady_clock::now() >= next) {
                launch.rss.push_back(ResidentMiB(pid));
                next += std::chrono::seconds(1);
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
    }
    posix_spawn_file_actions_destroy(&actions);
    launch.out = test::ReadText(out);
    launch.err = test::ReadText(err);
    return launch;
}

struct Figures {
    int played = 0, launches = 0, lost = 0, reports = 0;
    double peak = 0, worstGrowth = 0;
};

/// One player's soak on a data dir of its own from level `first`: `levels` level ends over
/// launches of `perLaunch` levels each, the launches seeded from `seed`.
Figures SoakOnePlayer(int first, int levels, int perLaunch, int seed) {
    test::TempDir dir;
    const std::string data = (dir / "data").string();
    const std::regex line("level +([0-9]+) +balls +[0-9]+ +(won|lost|skipped|restarted)");
    Figures f;
    int owed = first;
    while (f.played < levels) {
        SCOPED_TRACE("player " + std::to_string(seed) + ", launch " + std::to_string(f.launches + 1));
        const int now = std::min(perLaunch, levels - f.played);
        std::vector<std::string> args{"--headless",
                                      "--autoplay",
                                      std::to_string(now),
                                      "--data-dir",
                                      data,
                                      "--seed",
                                      std::to_string((seed - 1) * 100000 + f.launches + 1),
                                      "--config",
                                      "autoplay.supportChance=0.25"};
        if (f.launches == 0 && first > 1) args.insert(args.end(), {"--level", std::to_string(first)});
        const Launch l = RunSampled(args);
        ++f.launches;
        // A level the bot could not finish is the bot's limit; anything worse is not.
        EXPECT_TRUE(l.exitCode == 0 || l.exitCode == 1) << l.out << l.err.substr(0, 4000);
        for (const char* report : {"AddressSanitizer", "LeakSanitizer", "runtime error:"}) {
            const bool found = l.err.find(report) != std::string::npos;
            f.reports += found ? 1 : 0;
            EXPECT_FALSE(found) << l.err.substr(0, 8000);
        }
        int ends = 0;
        for (auto it = std::sregex_iterator(l.out.begin(), l.out.end(), line); it != std::sregex_iterator();
             ++it) {
            const int level = std::stoi((*it)[1]);
            const std::string how = (*it)[2];
            if (ends++ == 0) {
                f.lost += level < owed ? owed - level : 0;
                EXPECT_GE(level, owed) << "a level end was lost from the saved profile\n" << l.out;
            }
            owed = how == "won" || how == "skipped" ? level + 1 : level;
        }
        f.played += std::max(ends, 1);  // a launch that ended nothing still counts, or this never ends
        if (!l.rss.empty()) f.peak = std::max(f.peak, *std::max_element(l.rss.begin(), l.rss.end()));
        // After warm-up (the first half of a launch) memory stays within a bound.
        if (l.rss.size() >= 6) {
            const double warm = *std::max_element(l.rss.begin(), l.rss.begin() + long(l.rss.size() / 2));
            const double late = l.rss.back();
            f.worstGrowth = std::max(f.worstGrowth, late - warm);
            EXPECT_LE(late, warm * 1.25 + 32) << "resident memory grows after warm-up";
        }
    }
    return f;
}

// Several players at once (PLUMBIX_SOAK_PLAYERS), each on a data dir of its own with its
// share of the levels, starting where the one before it stops: every level of one long run
// is played with the same checks on every launch, in a fraction of the time.
TEST(Soak, ARestlessPlayerQuitsAndRelaunchesAndNothingLeaksOrIsLost) {
    const int levels = EnvInt("PLUMBIX_SOAK_LEVELS", 8);
    const int perLaunch = std::max(1, EnvInt("PLUMBIX_SOAK_RELAUNCH", 4));
    const int players = std::clamp(EnvInt("PLUMBIX_SOAK_PLAYERS", 1), 1, levels);
    // A part of a longer soak run as a process of its own starts further on.
    const int firstLevel = std::max(1, EnvInt("PLUMBIX_SOAK_FIRST", 1));
    const auto start = std::chrono::steady_clock::now();
    std::vector<Figures> figures(size_t(players), Figures{});
    std::vector<std::thread> threads;
    for (int p = 0, first = firstLevel; p < players; ++p) {
        const int share = levels / players + (p < levels % players ? 1 : 0);
        threads.emplace_back([&figures, p, first, share, perLaunch] {
            figures[size_t(p)] = SoakOnePlayer(first, share, perLaunch, p + 1);
        });
        first += share;
    }
    for (std::thread& t : threads) t.join();
    Figures all;
    for (const Figures& f : figures) {
        all.played += f.played;
        all.launches += f.launches;
        all.lost += f.lost;
        all.reports += f.reports;
        all.peak = std::max(all.peak, f.peak);
        all.worstGrowth = std::max(all.worstGrowth, f.worstGrowth);
    }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::printf(
        "soak: %d levels in %d launches by %d players, %.0f s, %d sanitizer reports, %d level ends lost, "
        "peak resident %.0f MiB, worst growth after warm-up %.1f MiB\n",
        all.played, all.launches, players, seconds, all.reports, all.lost, all.peak, all.worstGrowth);
}

}  // namespace
