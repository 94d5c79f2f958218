/*
 * Keeps the frame clock in one TimeState, fetched through ContextState, and hands its values out
 * as floats. Writer::BeginFrame advances the frame totals; Writer::EndFixedStep advances the
 * physics total. Between BeginFixedStep and EndFixedStep, deltaTime() and time() answer with the
 * fixed values, so the same game code works in both kinds of step.
 */
#include "engine/time/Time.h"

#include <algorithm>

#include "engine/context/Context.h"
#include "engine/time/Clock.h"

namespace engine {
namespace {

struct TimeState {
    double delta = 0, unscaledDelta = 0;
    double fixedDelta = 0.02;
    double scale = 1.0;
    double time = 0, unscaledTime = 0, fixedTime = 0;
    double startReal = 0;
    bool startSet = false;
    int frameCount = 0;
    bool inFixed = false;
    double maxDelta = 1.0 / 3.0;
};

TimeState& S() {
    return ContextState<TimeState>();
}

}  // namespace

float Time::deltaTime() {
    return float(S().inFixed ? S().fixedDelta : S().delta);
}
float Time::unscaledDeltaTime() {
    return float(S().unscaledDelta);
}
float Time::fixedDeltaTime() {
    return float(S().fixedDelta);
}
void Time::SetFixedDeltaTime(float step) {
    S().fixedDelta = std::max(0.0001f, step);
}
float Time::timeScale() {
    return float(S().scale);
}
void Time::SetTimeScale(float scale) {
    S().scale = std::max(0.0f, scale);
}
float Time::time() {
    return float(S().inFixed ? S().fixedTime : S().time);
}
float Time::unscaledTime() {
    return float(S().unscaledTime);
}
float Time::realtimeSinceStartup() {
    return float(Clock::Current().RealSeconds() - S().startReal);
}
float Time::fixedTime() {
    return float(S().fixedTime);
}
int Time::frameCount() {
    return S().frameCount;
}
bool Time::inFixedTimeStep() {
    return S().inFixed;
}
float Time::maximumDeltaTime() {
    return float(S().maxDelta);
}

void Time::Writer::BeginFrame(double realNow, double realDelta) {
    TimeState& s = S();
    if (!s.startSet) {
        // Backdated by one delta so the first frame counts as elapsed: realNow 10 and realDelta
        // 0.02 put the start at 9.98.
        s.startReal = realNow - realDelta;
        s.startSet = true;
    }
    // Capped before scaling: a 2 s stall at scale 0.5 gives unscaledDelta 0.333 and delta 0.167.
    s.unscaledDelta = std::min(realDelta, s.maxDelta);
    s.delta = s.unscaledDelta * s.scale;
    s.time += s.delta;
    s.unscaledTime += s.unscaledDelta;
    ++s.frameCount;
}

void Time::Writer::BeginFixedStep() {
    S().inFixed = true;
}

void Time::Writer::EndFixedStep() {
    // Advanced only as the step ends, so code inside a step reads the time at which that step
    // began.
    S().fixedTime += S().fixedDelta;
    S().inFixed = false;
}

void Time::Writer::Reset() {
    S() = TimeState{};
    S().startReal = Clock::Current().RealSeconds();
    S().startSet = true;
}

}  // namespace engine
