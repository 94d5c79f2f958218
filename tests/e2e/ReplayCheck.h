#pragma once
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>

#include "Plumbix.h"

namespace test {

/// Every analytics log of a data dir, by name.
inline std::map<std::string, std::string> AnalyticsLogs(const std::filesystem::path& data) {
    std::map<std::string, std::string> logs;
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(data, ec)) {
        const std::string name = entry.path().filename().string();
        if (name.rfind("analytics-", 0) == 0) logs[name] = ReadText(entry.path());
    }
    return logs;
}

/// Plays `replay` back on the fresh data dir `data` with its state dumped to `dump`.
inline RunResult Replay(const std::filesystem::path& replay, const std::filesystem::path& data,
                        const std::filesystem::path& dump, const std::vector<std::string>& unset = {}) {
    return Run(
        PLUMBIX_EXE,
        {"--headless", "--replay", replay.string(), "--data-dir", data.string(), "--dump", dump.string()},
        unset);
}

/// The replay of a recorded run (its data dir `recorded`, its end state in `recordedDump`) ends
/// in the same state dump and the same analytics logs, byte for byte, and says so.
inline void ExpectReplayedAsRecorded(const std::filesystem::path& replay,
                                     const std::filesystem::path& recorded,
                                     const std::filesystem::path& recordedDump,
                                     const std::filesystem::path& dir) {
    const RunResult r = Replay(replay, dir / "replayed", dir / "replayed.json");
    EXPECT_EQ(r.exitCode, 0) << r.out << r.err;
    EXPECT_NE(r.out.find("the state and the analytics logs are those of the recording"), std::string::npos)
        << r.out;
    const std::string state = ReadText(recordedDump);
    EXPECT_FALSE(state.empty());
    EXPECT_TRUE(state == ReadText(dir / "replayed.json")) << "the state dumps differ";
    const auto logs = AnalyticsLogs(recorded);
    EXPECT_FALSE(logs.empty());
    EXPECT_TRUE(logs == AnalyticsLogs(dir / "replayed")) << "the analytics logs differ";
}

}  // namespace test
