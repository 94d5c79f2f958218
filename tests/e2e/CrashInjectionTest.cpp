// The player's progress survives the process being killed at any moment: a crash, the OOM
// killer, a pulled plug. Many kills at random moments of an autoplay on one data dir; every
// start must find a readable profile that is never behind the last level end printed.
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <random>
#include <regex>

#include <nlohmann/json.hpp>

#include "Plumbix.h"

namespace {

struct Ended {
    int level = 0;
    bool won = false;
};

std::vector<Ended> LevelEnds(const std::string& out);

void Lighten(nlohmann::json& j) {
    if (j.is_object() && j.contains("ballConfigs") && j["ballConfigs"].is_array()) {
        for (nlohmann::json& b : j["ballConfigs"])
            if (b.contains("amount") && b["amount"].is_number())
                b["amount"] = std::min(b["amount"].get<int>(), 2);
    }
    if (j.is_structured())
        for (nlohmann::json& child : j) Lighten(child);
}

/// A copy of the game's assets whose levels hold at most two balls of a size: the autoplay
/// ends a level every few seconds, so kills land as often on a level end as on start-up or
/// mid-level. What is saved when is the game's own, whatever the size of its levels.
std::filesystem::path QuickAssets(const test::TempDir& dir) {
    const std::filesystem::path assets = dir / "assets";
    std::filesystem::copy(std::string(PLUMBIX_SOURCE_DIR) + "/assets", assets,
                          std::filesystem::copy_options::recursive);
    for (const auto& e : std::filesystem::recursive_directory_iterator(assets / "config")) {
        if (e.path().extension() != ".json") continue;
        nlohmann::json j = nlohmann::json::parse(test::ReadText(e.path()));
        Lighten(j);
        test::WriteText(e.path(), j.dump(2));
    }
    return assets;
}

/// When to kill: `delay` after the run has printed `ends` level ends (0: after its first
/// line, once the game is up; -1: from the start, during start-up). Tied to the run's own
/// progress, so a slow machine moves the moments with it.
struct Moment {
    int ends = 0;
    std::chrono::milliseconds delay{0};
};

/// One autoplay run killed at `moment`: its stdout up to the kill.
std::string RunAndKill(const std::string& data, const std::string& assets, Moment moment, std::string& err) {
    int out[2];
    if (pipe(out) != 0) return {};
    test::TempDir logs;
    const std::string errFile = (logs / "err").string();
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], 1);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    posix_spawn_file_actions_addopen(&actions, 2, errFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    std::vector<std::string> argv{PLUMBIX_EXE};
    for (const std::string& a : test::OfflineArgs()) argv.push_back(a);
    for (const char* a : {"--headless", "--autoplay", "100000", "--assets"}) argv.emplace_back(a);
    argv.push_back(assets);
    argv.emplace_back("--data-dir");
    argv.push_back(data);
    std::vector<std::string> env = test::ChildEnvironment({});
    std::vector<char*> argvp = test::CArray(argv), envp = test::CArray(env);
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, PLUMBIX_EXE, &actions, nullptr, argvp.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    close(out[1]);
    std::string text;
    using Clock = std::chrono::steady_clock;
    bool armed = moment.ends < 0;
    // Unarmed, the deadline is for a run that hangs.
    Clock::time_point deadline = Clock::now() + (armed ? moment.delay : std::chrono::seconds(120));
    char buffer[4096];
    for (bool open = spawned == 0; open;) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
        if (left.count() <= 0) break;
        pollfd p{out[0], POLLIN, 0};
        if (poll(&p, 1, int(left.count())) <= 0) continue;
        const ssize_t n = read(out[0], buffer, sizeof buffer);
        open = n > 0;
        if (n > 0) text.append(buffer, size_t(n));
        const bool reached = moment.ends == 0 ? text.find('\n') != std::string::npos
                                              : int(LevelEnds(text).size()) >= moment.ends;
        if (!armed && reached) {
            armed = true;
            deadline = Clock::now() + moment.delay;
        }
    }
    if (spawned == 0) {
        kill(pid, SIGKILL);
        waitpid(pid, nullptr, 0);
    }
    // What was printed before the kill counts: its level end was saved before the line.
    for (ssize_t n; (n = read(out[0], buffer, sizeof buffer)) > 0;) text.append(buffer, size_t(n));
    close(out[0]);
    err = test::ReadText(errFile);
    return text;
}

std::vector<Ended> LevelEnds(const std::string& out) {
    std::vector<Ended> ends;
    const std::regex line("level +([0-9]+) +balls +[0-9]+ +(won|lost)");
    for (auto it = std::sregex_iterator(out.begin(), out.end(), line); it != std::sregex_iterator(); ++it)
        ends.push_back({std::stoi((*it)[1]), (*it)[2] == "won"});
    return ends;
}

TEST(CrashInjection, NoKillLosesALevelEnd) {
    const char* set = std::getenv("PLUMBIX_CRASH_KILLS");
    const int kills = set ? std::atoi(set) : 50;
    test::TempDir dir;
    const std::string data = (dir / "data").string(), assets = QuickAssets(dir).string();
    std::mt19937 random(2027);
    // From start-up to a few levels in; a short delay after a level end is the moment it is saved.
    std::uniform_int_distribution<int> after(-1, 2), delay(0, 400);
    int owed = 1;  // the lowest level the next start may begin at
    int checked = 0, ends = 0;
    int phases[3] = {};  // kills during start-up, in the first level, after a level end
    for (int k = 0; k < kills; ++k) {
        SCOPED_TRACE("kill " + std::to_string(k + 1));
        std::string err;
        const Moment moment{after(random), std::chrono::milliseconds(delay(random))};
        ++phases[std::min(moment.ends + 1, 2)];
        const std::string out = RunAndKill(data, assets, moment, err);
        EXPECT_EQ(err.find("is damaged"), std::string::npos) << err;
        EXPECT_EQ(err.find("cannot be read"), std::string::npos) << err;
        const std::vector<Ended> ended = LevelEnds(out);
        if (!ended.empty()) {
            EXPECT_GE(ended.front().level, owed) << "a level end was lost\n" << out;
            ++checked;
        }
        for (const Ended& e : ended) owed = std::max(owed, e.won ? e.level + 1 : e.level);
        ends += int(ended.size());
    }
    // One last start, left to finish a level: where the profile stands after every kill.
    const test::RunResult last =
        test::RunPlumbix({"--headless", "--autoplay", "1", "--assets", assets, "--data-dir", data});
    ASSERT_EQ(last.exitCode, 0) << last.out << last.err;
    ASSERT_FALSE(LevelEnds(last.out).empty()) << last.out;
    EXPECT_GE(LevelEnds(last.out).front().level, owed) << last.out;
    EXPECT_GT(ends, 0) << "no kill came after a level end: the moments are too early";
    std::printf(
        "crash injection: %d kills (%d in start-up, %d in a first level, %d after a level end), %d level "
        "ends "
        "seen, %d starts checked, last start at level %d\n",
        kills, phases[0], phases[1], phases[2], ends, checked + 1, LevelEnds(last.out).front().level);
}

}  // namespace
