#pragma once
#include <cstddef>

#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"

namespace engine {

class MonoBehaviour;
class FrameLoop;

/// Runs every started routine once a frame (the Routines phase), after Update.
class RoutineScheduler {
  public:
    static Coroutine Start(MonoBehaviour& owner, Routine routine);
    static void Stop(Coroutine handle);
    static void StopAll(const MonoBehaviour& owner);
    static bool IsRunning(Coroutine handle);
    /// Resumes the routines whose wait is over.
    static void Tick();
    static size_t Count();
    static void Install(FrameLoop& loop);
    /// Ends every routine (their locals are destroyed now).
    static void StopAll();
};

}  // namespace engine
