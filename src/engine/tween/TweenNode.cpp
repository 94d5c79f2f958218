/*
 * Moves a tween or sequence to a position in its loops, writes the values and fires callbacks.
 * Advance turns a frame's time into a loop position, GotoTime does so for a nested tween's total
 * time, and both end in Goto, as do the jumps of Complete and Restart. Advance and Goto return
 * true when the caller must drop the tween. Callbacks may kill the node, so Goto tests active
 * again after each one.
 */
#include "engine/tween/TweenNode.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine::detail {
namespace {

bool Gone(const RefBase& ref) {
    return ref.RawTarget() && !ref.Target();
}

bool GoneOrDestroying(const Ref<GameObject>& ref) {
    if (!ref.RawTarget()) return false;
    GameObject* go = ref.Get();
    return !go || go->IsDestroying();
}

}  // namespace

bool TweenNode::Advance(float dt) {
    if (!delayComplete) {
        elapsedDelay += dt;
        if (elapsedDelay <= delay) return false;
        // Time beyond the delay is not lost: with delay 0.5, 0.4 already waited and dt 0.2, 0.1 is
        // left to play.
        dt = elapsedDelay - delay;
        elapsedDelay = delay;
        delayComplete = true;
    }
    if (!startupDone && !Startup()) return true;

    float toPosition = position;
    int toLoops = completedLoops;
    if (duration <= 0.f) {
        toPosition = 0.f;
        toLoops = loops == -1 ? completedLoops + 1 : loops;
    } else {
        // Sitting on a loop boundary means that loop was already counted.
        const bool wasAtEnd = toPosition >= duration;
        toPosition += dt;
        while (toPosition >= duration && (loops == -1 || toLoops < loops)) {
            toPosition -= duration;
            ++toLoops;
        }
        // With duration 1, position 1, one loop done and dt 0.25, the loop above gives position
        // 0.25 and two loops; taking one off leaves the right count of one.
        if (wasAtEnd) --toLoops;
        if (loops != -1 && toLoops >= loops) toPosition = duration;
    }
    return Goto(toPosition, toLoops, UpdateMode::Update);
}

bool TweenNode::Goto(float toPosition, int toCompletedLoops, UpdateMode mode) {
    if (!Alive()) return true;
    if (!startupDone && !Startup()) return true;
    if (!playedOnce && mode == UpdateMode::Update) {
        playedOnce = true;
        Fire(onStart);
        if (!active) return true;
    }

    const float prevPosition = position;
    const int prevLoops = completedLoops;
    const bool wasComplete = isComplete;
    completedLoops = toCompletedLoops;
    if (loops != -1) isComplete = completedLoops >= loops;
    // Jumps give 0 steps, so OnStepComplete fires only in normal updates, once per newly counted
    // loop.
    const int newSteps = mode == UpdateMode::Update ? std::max(0, completedLoops - prevLoops) : 0;

    // An exact loop boundary shows the end of the loop just finished.
    if (toPosition > duration) {
        position = duration;
    } else if (toPosition <= 0.f) {
        position = (completedLoops > 0 || isComplete) ? duration : 0.f;
    } else {
        position = toPosition;
    }
    if (isPlaying) isPlaying = !isComplete;

    const bool hasLoops = loops == -1 || loops > 1;
    // At a boundary the finished leg counts: two loops done at position 1 of 1 is the end of a
    // backward leg, so the start value shows. Mid-loop, one loop done means the backward leg is
    // running.
    const bool useInverse = hasLoops && loopType == LoopType::Yoyo &&
                            (position < duration ? completedLoops % 2 != 0 : completedLoops % 2 == 0);
    if (Apply(prevPosition, prevLoops, newSteps, useInverse, mode)) return true;

    Fire(onUpdate);
    if (!active) return true;
    for (int i = 0; i < newSteps; ++i) {
        Fire(onStepComplete);
        if (!active) return true;
    }
    if (isComplete && !wasComplete) {
        Fire(onComplete);
        if (!active) return true;
    }
    return autoKill && isComplete;
}

bool TweenNode::GotoTime(float time, UpdateMode mode) {
    isPlaying = false;
    delayComplete = true;
    int toLoops = 0;
    float toPosition = 0.f;
    if (duration <= 0.f) {
        toLoops = loops;
    } else {
        // Duration 2, loops 3, time 5 gives two loops done and position 1. Time 7 is clamped to
        // three loops and position 2, a negative time to the start.
        toLoops = int(std::floor(time / duration));
        toPosition = std::fmod(time, duration);
        if (toLoops >= loops) {
            toLoops = loops;
            toPosition = duration;
        } else if (toPosition >= duration) {
            toPosition = 0.f;
        }
        if (toLoops < 0) toLoops = 0, toPosition = 0.f;
    }
    return Goto(toPosition, toLoops, mode);
}

bool TweenNode::Complete() {
    if (loops == -1 || isComplete) return false;
    Goto(duration, loops, UpdateMode::Goto);
    isPlaying = false;
    // Cleared after Goto, since Fire needs the node active for OnUpdate and OnComplete.
    if (autoKill) active = false;
    return true;
}

void TweenNode::Restart(bool includeDelay) {
    if (startupDone && (position > 0.f || completedLoops > 0)) Goto(0.f, 0, UpdateMode::Goto);
    position = 0.f;
    completedLoops = 0;
    isComplete = false;
    delayComplete = !includeDelay || delay <= 0.f;
    // Without the delay, elapsedDelay reads as if it had been waited out. startupDone and
    // playedOnce keep their values, so a started tween does not read its start value again and a
    // fired OnStart does not repeat.
    elapsedDelay = includeDelay ? 0.f : delay;
    cycleFresh = true;
    isPlaying = true;
}

float TweenNode::FullDuration() const {
    return loops == -1 ? std::numeric_limits<float>::infinity() : duration * float(loops);
}

float TweenNode::Elapsed(bool includeLoops) const {
    // LoopsDone keeps a boundary from counting twice: two loops done at position 1 of 1 is 1 + 1 =
    // 2 seconds.
    return includeLoops ? float(LoopsDone()) * duration + position : position;
}

bool TweenNode::Alive() const {
    for (const TweenNode* n = this; n; n = n->parent) {
        if (Gone(n->target) || GoneOrDestroying(n->targetObject) || GoneOrDestroying(n->link)) return false;
    }
    return true;
}

void TweenNode::Fire(TweenCallback& slot) {
    if (!slot || !active || !Alive()) return;
    // Moved out so that a callback replacing itself does not destroy the function while it runs;
    // it goes back only if the slot is still empty.
    TweenCallback running = std::move(slot);
    slot = nullptr;
    running();
    if (!slot) slot = std::move(running);
}

void TweenNode::Reset() {
    const uint32_t keepSlot = slot;
    const uint32_t keepGeneration = generation;
    std::vector<SequenceItem> keepItems = std::move(items);
    std::string keepId = std::move(id);
    keepItems.clear();
    keepId.clear();
    *this = TweenNode();
    slot = keepSlot;
    generation = keepGeneration;
    items = std::move(keepItems);
    id = std::move(keepId);
}

bool TweenNode::Startup() {
    startupDone = true;
    if (isSequence) {
        const bool anyCallback = onStart || onUpdate || onStepComplete || onComplete || onKill;
        // An empty sequence with no callback has nothing to do; false makes Advance report it for
        // removal.
        if (items.empty() && !anyCallback) return false;
        SortTimeline();
        if (relative) {
            for (SequenceItem& item : items) {
                if (item.tween) item.tween->relative = true;
            }
        }
        return true;
    }
    if (!plugin) return false;
    plugin->Startup(relative);
    return true;
}

bool TweenNode::Apply(float prevPosition, int prevLoops, int newSteps, bool useInverse, UpdateMode mode) {
    if (isSequence) return ApplySequence(prevPosition, prevLoops, newSteps, useInverse, mode);
    if (plugin)
        plugin->Apply(useInverse ? duration - position : position, duration, ease, IncrementalSteps());
    return false;
}

int TweenNode::LoopsDone() const {
    return completedLoops > 0 && position >= duration ? completedLoops - 1 : completedLoops;
}

int TweenNode::IncrementalSteps() const {
    int steps = loopType == LoopType::Incremental ? LoopsDone() : 0;
    if (parent && parent->loopType == LoopType::Incremental) {
        // Each parent loop moves a nested tween on by all its own loops: with 2 incremental loops
        // and timelineLoop 3, this adds 6 changes.
        steps += (loopType == LoopType::Incremental ? loops : 1) * parent->timelineLoop;
    }
    return steps;
}

}  // namespace engine::detail
