#pragma once
#include <chrono>
#include <memory>

#include "app/GameHost.h"
#include "app/replay/ReplayRecorder.h"

namespace app {

struct AppOptions;
class GameSession;

/// `--record FILE` of a mode: begun in the game's context before the game starts; null (the
/// reason said on stderr) when it cannot begin. Null too when no recording was asked for.
std::unique_ptr<ReplayRecorder> StartRecording(const AppOptions& options, const char* mode,
                                               const GameHost::Options& host);

/// The end of a mode's run: `--dump FILE`, then the recording's end. Answers `code`, or
/// EXIT_FAILED when either could not be written.
int EndRun(const AppOptions& options, const GameSession& session, ReplayRecorder* recorder, int code);

/// A recorded window's frame steps: the real time between frames, as the recording keeps it.
class RealStep {
  public:
    double Next();

  private:
    std::chrono::steady_clock::time_point m_last = std::chrono::steady_clock::now();
};

}  // namespace app
