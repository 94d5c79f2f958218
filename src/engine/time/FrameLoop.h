#pragma once
#include <array>
#include <functional>
#include <vector>

#include "engine/time/Clock.h"

namespace engine {

/// The phases of one frame, in the order they run.
enum class FramePhase {
    PollInput,
    FixedUpdate,     ///< each fixed step: behaviours' FixedUpdate
    PhysicsStep,     ///< each fixed step: one physics step
    PhysicsNotices,  ///< each fixed step: trigger and collision notices
    PointerDispatch,
    Update,
    Routines,
    TweensScaled,
    TweensUnscaled,
    LateUpdate,
    Render,
    EndOfFrame,  ///< deferred destruction, scene loads
    Count
};

/// Runs frames: advances Time from the installed clock and calls every hook of each phase in
/// the order they were added. Hooks are filled by the modules (objects, physics, rendering ...).
class FrameLoop {
  public:
    using Hook = std::function<void()>;

    /// Adds a hook; returns an id for Remove.
    int Add(FramePhase phase, Hook hook);
    void Remove(int id);
    void Clear();

    /// One frame with the delta read from the clock since the previous frame.
    void RunFrame();
    /// Number of fixed steps the last frame ran.
    int LastFixedSteps() const { return m_lastFixedSteps; }

  private:
    struct Entry {
        int id;
        Hook hook;
    };
    void RunPhase(FramePhase phase);

    std::array<std::vector<Entry>, size_t(FramePhase::Count)> m_hooks;
    int m_nextId = 1;
    bool m_started = false;
    double m_lastReal = 0;
    double m_fixedAccumulator = 0;
    int m_lastFixedSteps = 0;
};

}  // namespace engine
