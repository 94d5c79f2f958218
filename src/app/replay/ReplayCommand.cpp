/*
 * Reads a recording, rebuilds the settings and host it was made with, plays it and compares the
 * end reached with the end recorded. RunReplay settles the tape, assets, data dir and settings in
 * that order, and a failure in one of them is a usage error before a game exists. Play then makes
 * the game, restores the recorded files, and installs the player before the game starts. The exit
 * code is EXIT_OK only if the game stayed on the recording, no difference was found and a
 * requested dump was written.
 */
#include "app/replay/ReplayCommand.h"

#include <ctime>
#include <fstream>
#include <iostream>
#include <sstream>

#include "app/AppModes.h"
#include "app/AppOptions.h"
#include "app/AssetsDir.h"
#include "app/ConfigCheck.h"
#include "app/GameInstance.h"
#include "app/LiveSession.h"
#include "app/StateDump.h"
#include "app/replay/DataSnapshot.h"
#include "app/replay/ReplayDataDir.h"
#include "app/replay/ReplayPlayer.h"
#include "app/replay/ReplayRecorder.h"
#include "app/replay/TapeFormat.h"
#include "app/replay/TimeZone.h"
#include "engine/platform/Crypto.h"
#include "engine/platform/DataDir.h"
#include "engine/sdk/AdBehaviour.h"
#include "engine/time/Application.h"

namespace app {
namespace {

// The host's own settings a recording carries; every other one must be a setting of the game.
constexpr const char* RUN_SETTINGS[] = {"app.seed", "app.headless"};

engine::Result<Tape> ReadTape(const std::string& path) {
    using R = engine::Result<Tape>;
    std::error_code ec;
    const std::uintmax_t size = std::filesystem::file_size(path, ec);
    if (ec) return R::Failure(path + ": cannot read the file");
    // The size is tested before the buffer is allocated, so an oversized file costs no memory.
    if (size > TapeFormat::MAX_FILE_BYTES)
        return R::Failure(path + ": larger than 1 GiB, not a replay this game reads");
    std::ifstream in(path, std::ios::binary);
    std::string bytes(std::size_t(size), '\0');
    if (!in.read(bytes.data(), std::streamsize(size))) return R::Failure(path + ": cannot read the file");
    engine::Result<Tape> tape = TapeFormat::Decode(bytes);
    if (!tape) return R::Failure(path + ": " + tape.Error());
    return tape;
}

/// The settings the replayed game runs with: the recorded ones, checked, on this machine's
/// data dir and assets; headless, but with the recorded run's player for the adverts.
engine::Result<std::map<std::string, std::string>> ReplaySettings(const TapeHeader& h, const AppOptions& o,
                                                                  const std::filesystem::path& dataDir,
                                                                  const std::filesystem::path& assets) {
    using R = engine::Result<std::map<std::string, std::string>>;
    // The recorder's own filter is run again on what the file holds, since a file need not have
    // gone through it.
    std::map<std::string, std::string> settings = ReplayRecorder::KeptSettings(h.settings);
    // The secrets the recording left out, given again on this command line.
    for (const std::string& kv : o.config) {
        // Split at the first '=', so "a=b=c" sets a to "b=c". An assignment without '=' is
        // ignored, and a given value replaces the recorded one.
        const std::size_t eq = kv.find('=');
        if (eq != std::string::npos) settings[kv.substr(0, eq)] = kv.substr(eq + 1);
    }
    // Runs after the merge, so the command line's values are checked like the recorded ones, and
    // before this machine's paths are put in below.
    for (const auto& [key, value] : settings) {
        if (std::find(std::begin(RUN_SETTINGS), std::end(RUN_SETTINGS), key) != std::end(RUN_SETTINGS))
            continue;
        if (std::optional<std::string> problem = CheckConfigSetting(key, value))
            return R::Failure("head: settings: " + *problem);
    }
    // Must come before app.headless is overwritten, as the default is taken from the recorded run:
    // a headless one gives "true", a windowed one "false". A value that is already there is kept.
    if (!settings.contains(engine::AdBehaviour::UNATTENDED_SETTING))
        settings[engine::AdBehaviour::UNATTENDED_SETTING] =
            settings["app.headless"] == "true" ? "true" : "false";
    // Assigned last, so neither the recording nor the command line can change these four. The seed
    // comes from the header even if the recorded settings carry another.
    settings["app.headless"] = "true";
    settings["app.seed"] = std::to_string(h.seed);
    settings["app.dataDir"] = dataDir.string();
    settings["app.assets"] = assets.string();
    return settings;
}

GameHost::Options HostOf(const TapeHeader& h) {
    GameHost::Options o;
    o.virtualClock = true;
    o.seed = h.seed;
    // Nothing is drawn, but the recorded screen size and devGui are kept below.
    o.backend = engine::Backend::Null;
    o.width = h.width;
    o.height = h.height;
    o.devGui = h.devGui;
    // The header counts nanoseconds since the epoch; the system clock's tick may be coarser, hence
    // the cast.
    o.wallStart =
        std::chrono::system_clock::time_point(std::chrono::duration_cast<std::chrono::system_clock::duration>(
            std::chrono::nanoseconds(h.wallStartNs)));
    return o;
}

std::string Describe(const Tape& tape, const std::string& path) {
    const TapeHeader& h = tape.header;
    // Whole seconds for the calendar functions: 1500000000 ns becomes 1 s.
    const std::time_t start = std::time_t(h.wallStartNs / 1000000000);
    std::tm tm{};
    gmtime_r(&start, &tm);
    char when[32];
    std::strftime(when, sizeof when, "%Y-%m-%d %H:%M:%S UTC", &tm);
    std::ostringstream out;
    // The length shown is the last frame's time, or 0 for a tape without frames.
    out << "replay: " << path << ": a " << h.mode << " run of " << engine::Application::productName() << ' '
        << h.gameVersion << " started " << when << ", seed " << h.seed << ", " << tape.frames.size()
        << " frames (" << (tape.frames.empty() ? 0.0 : tape.frames.back().time) << " s)";
    std::size_t answers = 0;
    for (const TapeFrame& f : tape.frames)
        for (const TapeEvent& e : f.events) answers += e.kind == TapeEvent::Kind::Web ? 1 : 0;
    if (answers > 0) out << ", " << answers << " web answer" << (answers == 1 ? "" : "s");
    return out.str();
}

/// What differs between the end the recording holds and the one the replay reached.
std::vector<std::string> Differences(const TapeEnd& recorded, const GameSession& session) {
    std::vector<std::string> out;
    // The digest is taken over the JSON text, so the indent of 2 is part of what has to match.
    if (engine::Crypto::Md5Hex(BuildState(session).dump(2)) != recorded.stateDigest)
        out.push_back("the state");
    const std::map<std::string, std::string> logs = DataSnapshot::LogDigests(engine::DataDir());
    // This pass finds logs that are missing or changed and the next one finds extra logs. Recorded
    // a and b against replayed b and c gives "a" and "c (not in the recording)", plus b if its
    // digest differs.
    for (const auto& [name, digest] : recorded.logs) {
        auto it = logs.find(name);
        if (it == logs.end() || it->second != digest) out.push_back(name);
    }
    for (const auto& [name, digest] : logs)
        if (!recorded.logs.contains(name)) out.push_back(name + " (not in the recording)");
    return out;
}

// Returns the exit code of the whole replay. Going off the recording ends it before the dump,
// while a failed dump is remembered and the comparison still runs.
int Play(const Tape& tape, const AppOptions& o, const std::map<std::string, std::string>& settings,
         const std::filesystem::path& assets) {
    // Made first: the data dir calls below take no path and depend on the settings handed over
    // here.
    GameInstance game(settings);
    if (engine::Status dir = engine::CheckDataDir(); !dir) {
        std::cerr << "plumbix: " << dir.Error() << '\n';
        return EXIT_FAILED;
    }
    // Before the start, so that the game finds the recorded files when it first reads its data.
    if (engine::Status restored = DataSnapshot::Restore(engine::DataDir(), tape.files); !restored) {
        std::cerr << "plumbix: --replay: " << restored.Error() << '\n';
        return EXIT_FAILED;
    }
    // Installed before the start because the game runs frames of its own while starting, and these
    // use up the tape's first frames. Declared after the game, it is destroyed first and takes its
    // hooks out while the game still exists.
    ReplayPlayer player(tape);
    if (std::optional<std::string> error =
            game.Start(HostOf(tape.header), {assets, tape.header.startLevel})) {
        std::cerr << "plumbix: " << *error << '\n';
        return EXIT_NO_GAME;
    }
    auto* live = dynamic_cast<LiveSession*>(&game.session());
    engine::VirtualClock* clock = game.host().host().virtualClock();
    // The checks run left to right, so playing begins only with a live session and a virtual clock
    // to advance.
    if (!live || !clock || !player.PlayRest(*live, *clock)) {
        std::cerr << "plumbix: --replay " << o.replay
                  << ": the game went off the recording: " << player.error() << '\n';
        return EXIT_FAILED;
    }
    int code = EXIT_OK;
    std::string error;
    if (!o.dump.empty() && !WriteStateFile(o.dump, game.session(), &error)) {
        std::cerr << "plumbix: --dump: " << error << '\n';
        code = EXIT_FAILED;
    }
    // Without an end there are no digests to compare, so the code depends on the dump alone.
    if (!tape.end) {
        std::printf(
            "replay: played %zu frames; the recording was cut short (it has no end), so there is nothing to "
            "compare\n",
            player.played());
        return code;
    }
    const std::vector<std::string> differ = Differences(*tape.end, game.session());
    if (differ.empty()) {
        std::printf(
            "replay: played %zu frames; the state and the analytics logs are those of the recording\n",
            player.played());
        return code;
    }
    std::string list;
    // Joined with commas, such as "the state, analytics-1.jsonl".
    for (const std::string& d : differ) list += (list.empty() ? "" : ", ") + d;
    std::printf("replay: played %zu frames; not as recorded: %s\n", player.played(), list.c_str());
    return EXIT_FAILED;
}

}  // namespace

int RunReplay(const AppOptions& o) {
    engine::Result<Tape> tape = ReadTape(o.replay);
    if (!tape) {
        std::cerr << "plumbix: --replay " << tape.Error() << '\n';
        return EXIT_USAGE;
    }
    std::string error;
    const std::filesystem::path assets = FindAssets(o.assets, &error);
    if (assets.empty()) {
        std::cerr << "plumbix: " << error << '\n';
        return EXIT_USAGE;
    }
    // Lives until this function returns, so a temporary folder outlasts the game inside Play and
    // is removed after it.
    ReplayDataDir dir(o.dataDir);
    if (!dir.error().empty()) {
        std::cerr << "plumbix: " << dir.error() << '\n';
        return EXIT_USAGE;
    }
    engine::Result<std::map<std::string, std::string>> settings =
        ReplaySettings(tape->header, o, dir.path(), assets);
    if (!settings) {
        std::cerr << "plumbix: --replay " << o.replay << ": " << settings.Error() << '\n';
        return EXIT_USAGE;
    }
    // Only a warning: the replay goes on, and the comparison at the end shows whether the versions
    // differ in effect.
    if (tape->header.gameVersion != engine::Application::version())
        std::fprintf(
            stderr,
            "plumbix: the replay was recorded with version %s, this is %s: it may not play the same\n",
            tape->header.gameVersion.c_str(), engine::Application::version().c_str());
    // The run's days begin where the recording's did.
    if (!tape->header.timeZone.empty()) TimeZone::Use(tape->header.timeZone);
    std::printf("%s\n", Describe(*tape, o.replay).c_str());
    // Flushed so that the description is out before the game runs, even when stdout is a pipe or
    // file.
    std::fflush(stdout);
    return Play(*tape, o, *settings, assets);
}

}  // namespace app
