#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/tween/TweenPlugin.h"
#include "engine/tween/TweenTypes.h"

namespace engine::detail {

using TweenCallback = std::function<void()>;

/// Normal updates fire every callback; jumps (complete, rewind) fire only OnUpdate and
/// OnComplete and never a sequence's own callbacks.
enum class UpdateMode { Update, Goto };

struct TweenNode;

/// One entry of a sequence's timeline: a nested tween or a callback.
struct SequenceItem {
    TweenNode* tween = nullptr;
    TweenCallback callback;
    float start = 0.f;
    float end = 0.f;
};

/// The state of one tween or sequence, kept in the manager's pool and reused. The timing
/// follows the usual tween library: a loop's position runs 0..duration, an exact loop
/// boundary shows the end of the finished loop, and the ease is applied per loop.
struct TweenNode {
    // identity
    uint32_t slot = 0;
    uint32_t generation = 1;
    bool isSequence = false;
    bool active = false;  ///< alive and not killed; false once marked for removal
    bool silent = false;  ///< killed because its target died: no OnKill
    bool killing = false;

    // settings
    float delay = 0.f;
    float duration = 0.f;
    int loops = 1;  ///< -1: endless
    LoopType loopType = LoopType::Restart;
    EaseSpec ease;
    bool unscaled = false;
    bool relative = false;
    bool autoKill = true;
    std::string id;
    RefBase target;
    Ref<GameObject> targetObject;  ///< the target's game object (the target itself or its owner)
    Ref<GameObject> link;
    LinkBehaviour linkBehaviour = LinkBehaviour::KillOnDestroy;
    TweenCallback onStart, onUpdate, onStepComplete, onComplete, onKill;
    std::unique_ptr<TweenPlugin> plugin;

    // sequence
    TweenNode* parent = nullptr;
    std::vector<SequenceItem> items;
    float lastInsertTime = 0.f;
    bool cycleFresh = true;  ///< the timeline is at its start: a callback at 0 is still due
    int timelineLoop = 0;    ///< the loop being played, read by incremental nested tweens

    // state
    float elapsedDelay = 0.f;
    float position = 0.f;
    int completedLoops = 0;
    bool delayComplete = true;
    bool startupDone = false;
    bool playedOnce = false;
    bool isPlaying = true;
    bool isComplete = false;
    bool pausedByLink = false;

    /// One normal update of a top-level tween by `dt` seconds. True when it must go.
    bool Advance(float dt);
    /// Moves to a loop position; true when the tween must go.
    bool Goto(float toPosition, int toCompletedLoops, UpdateMode mode);
    /// Moves a nested tween to `time` seconds into its whole run (loops included).
    bool GotoTime(float time, UpdateMode mode);
    /// Jumps to the end (end values, OnUpdate, OnComplete). False for endless or complete ones.
    bool Complete();
    /// Back to the start values and playing again.
    void Restart(bool includeDelay);

    float FullDuration() const;
    float Elapsed(bool includeLoops) const;
    /// Target, owner and link still there, for this node and every sequence above it.
    bool Alive() const;
    /// Runs a callback unless the tween is gone or its target died. The callback may set a
    /// new one in the same slot.
    void Fire(TweenCallback& slot);
    void Reset();

    // Building a sequence (before it starts).
    void InsertTween(TweenNode& tween, float at);
    void InsertCallback(TweenCallback callback, float at);
    void AppendInterval(float interval);
    void PrependInterval(float interval);

  private:
    bool Startup();
    bool Apply(float prevPosition, int prevCompletedLoops, int newSteps, bool useInverse, UpdateMode mode);
    bool ApplySequence(float prevPosition, int prevCompletedLoops, int newSteps, bool useInverse,
                       UpdateMode mode);
    void SortTimeline();
    bool Cycle(float from, float to, UpdateMode mode);
    bool CycleForward(float from, float to, UpdateMode mode);
    bool CycleBackward(float from, float to, UpdateMode mode);
    float EasedTime(float rawPosition) const;
    int LoopsDone() const;
    int IncrementalSteps() const;
};

}  // namespace engine::detail
