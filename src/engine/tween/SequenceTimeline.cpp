// The sequence side of a tween node: building the timeline and playing it over a move of
// the sequence's position.
#include <algorithm>

#include "engine/time/Log.h"
#include "engine/tween/TweenNode.h"

namespace engine::detail {

void TweenNode::InsertTween(TweenNode& tween, float at) {
    at += tween.delay;
    lastInsertTime = at;
    if (tween.loops == -1) {
        Log::Warning(
            "Tween: endless loops are not allowed inside a sequence (only on the sequence); using 1");
        tween.loops = 1;
    }
    const float end = at + tween.duration * float(tween.loops);
    tween.autoKill = false;
    tween.delay = tween.elapsedDelay = 0.f;
    tween.delayComplete = true;
    tween.isPlaying = false;
    tween.parent = this;
    items.push_back({&tween, nullptr, at, end});
    duration = std::max(duration, end);
}

void TweenNode::InsertCallback(TweenCallback callback, float at) {
    lastInsertTime = at;
    items.push_back({nullptr, std::move(callback), at, at});
    duration = std::max(duration, at);
}

void TweenNode::AppendInterval(float interval) {
    duration += interval;
}

void TweenNode::PrependInterval(float interval) {
    lastInsertTime = 0.f;
    duration += interval;
    for (SequenceItem& item : items) {
        item.start += interval;
        item.end += interval;
    }
}

void TweenNode::SortTimeline() {
    // Insertion sort: stable (same-time entries keep their order) and allocation-free.
    for (size_t i = 1; i < items.size(); ++i) {
        for (size_t k = i; k > 0 && items[k - 1].start > items[k].start; --k)
            std::swap(items[k - 1], items[k]);
    }
}

float TweenNode::EasedTime(float rawPosition) const {
    if (ease.ease == Ease::Linear || duration <= 0.f) return rawPosition;
    return duration * ease.At(rawPosition, duration);
}

// Plays every loop between the previous and the new position in turn, so that callbacks
// and nested tweens of loops skipped in one long frame still run.
bool TweenNode::ApplySequence(float prevPosition, int prevLoops, int, bool useInverse, UpdateMode mode) {
    const float d = duration;
    const bool yoyo = loopType == LoopType::Yoyo;
    auto visual = [&](int loop, float raw) {
        return yoyo && loop % 2 != 0 ? d - EasedTime(raw) : EasedTime(raw);
    };

    const int fromLoop = prevLoops > 0 && prevPosition >= d ? prevLoops - 1 : prevLoops;
    const int toLoop = LoopsDone();
    if (mode != UpdateMode::Update && toLoop < fromLoop) {
        // A jump back (rewind): straight to the new position.
        timelineLoop = toLoop;
        float target = useInverse ? d - EasedTime(position) : EasedTime(position);
        return Cycle(visual(fromLoop, prevPosition), target, mode);
    }
    for (int loop = fromLoop; loop <= toLoop; ++loop) {
        const float startRaw = loop == fromLoop ? prevPosition : 0.f;
        const float endRaw = loop == toLoop ? position : d;
        if (loop > fromLoop && !yoyo) {
            // A restarted loop: every nested tween back to its start, callbacks due again.
            timelineLoop = loop;
            if (Cycle(d, 0.f, UpdateMode::Goto)) return true;
            cycleFresh = true;
        }
        timelineLoop = loop;
        const float from = visual(loop, startRaw);
        const float to = visual(loop, endRaw);
        if (from == to && !cycleFresh) continue;
        if (Cycle(from, to, mode)) return true;
    }
    return false;
}

bool TweenNode::Cycle(float from, float to, UpdateMode mode) {
    return to >= from ? CycleForward(from, to, mode) : CycleBackward(from, to, mode);
}

bool TweenNode::CycleForward(float from, float to, UpdateMode mode) {
    const bool wasPlaying = isPlaying;
    const bool fresh = cycleFresh;
    if (mode == UpdateMode::Update) cycleFresh = false;
    for (size_t i = 0; i < items.size(); ++i) {
        if (!active) return true;
        if (wasPlaying && !isPlaying) return false;  // paused by one of its callbacks
        SequenceItem& item = items[i];
        if (item.start > to) break;
        const bool reached = item.end > from || (fresh && item.end >= from);
        if (!item.tween) {
            if (mode == UpdateMode::Update && reached) Fire(item.callback);
            continue;
        }
        if (!reached) continue;
        float local = std::max(0.f, to - item.start);
        if (to >= item.end) local = std::max(local, item.tween->FullDuration());
        item.tween->GotoTime(local, mode);
    }
    return !active;
}

bool TweenNode::CycleBackward(float from, float to, UpdateMode mode) {
    const bool wasPlaying = isPlaying;
    for (size_t i = items.size(); i-- > 0;) {
        if (!active) return true;
        if (wasPlaying && !isPlaying) return false;
        SequenceItem& item = items[i];
        // Callbacks fire only while the timeline plays forward.
        if (!item.tween || item.end < to || item.start > from || !item.tween->startupDone) continue;
        item.tween->GotoTime(std::max(0.f, to - item.start), mode);
    }
    if (to <= 0.f) cycleFresh = true;
    return !active;
}

}  // namespace engine::detail
