/*
 * Wraps a mode's run in an optional recording. The start gathers into the tape's header what a
 * replay needs to set up the same game: mode, seed, level, screen size, wall time, settings and
 * time zone. The end writes the state dump and then closes the recording, turning a failure of
 * either into the exit code.
 */
#include "app/replay/RecordedRun.h"

#include <iostream>

#include "app/AppModes.h"
#include "app/AppOptions.h"
#include "app/StateDump.h"
#include "app/replay/TimeZone.h"
#include "engine/time/Application.h"
#include "engine/time/Clock.h"
#include "engine/time/Settings.h"

namespace app {

std::unique_ptr<ReplayRecorder> StartRecording(const AppOptions& o, const char* mode,
                                               const GameHost::Options& host) {
    if (o.record.empty()) return nullptr;
    TapeHeader header;
    header.gameVersion = engine::Application::version();
    header.mode = mode;
    header.seed = o.seed;
    header.startLevel = o.level;
    header.devGui = host.devGui;
    header.width = host.width;
    header.height = host.height;
    // Without a wall start in the host's options, the time of a default-made VirtualClock is
    // recorded.
    const auto wall = host.wallStart ? *host.wallStart : engine::VirtualClock().Now();
    header.wallStartNs =
        std::chrono::duration_cast<std::chrono::nanoseconds>(wall.time_since_epoch()).count();
    header.settings = ReplayRecorder::KeptSettings(engine::Settings::All());
    // A zone that fails the check leaves the field empty, and the replay then keeps its own
    // machine's zone.
    if (const std::string zone = TimeZone::Current(); TimeZone::IsSafe(zone)) header.timeZone = zone;
    engine::Result<std::unique_ptr<ReplayRecorder>> recorder =
        ReplayRecorder::Begin(o.record, std::move(header));
    if (!recorder) {
        std::cerr << "plumbix: " << recorder.Error() << '\n';
        return nullptr;
    }
    // The dereference yields a reference to a unique_ptr, which cannot be copied, hence the move.
    return std::move(*recorder);
}

int EndRun(const AppOptions& o, const GameSession& session, ReplayRecorder* recorder, int code) {
    std::string error;
    if (!o.dump.empty() && !WriteStateFile(o.dump, session, &error)) {
        std::cerr << "plumbix: --dump: " << error << '\n';
        // No return here: the recording must still be finished when the dump fails.
        code = EXIT_FAILED;
    }
    if (!recorder) return code;
    if (engine::Status written = recorder->Finish(session); !written) {
        std::cerr << "plumbix: " << written.Error() << '\n';
        return EXIT_FAILED;
    }
    std::cerr << "plumbix: recorded the run in " << o.record << '\n';
    return code;
}

// The first call measures from the object's construction. The steady clock keeps steps from going
// negative when the system time is changed.
double RealStep::Next() {
    const auto now = std::chrono::steady_clock::now();
    const double step = std::chrono::duration<double>(now - m_last).count();
    m_last = now;
    return step;
}

}  // namespace app
