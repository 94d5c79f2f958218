/*
 * Runs a frame as a set order of hook lists: input, then the time update, then as many fixed steps
 * as the gathered time holds, then the other phases once each. RunFrame reads the clock once at
 * the start, before the input hooks, and that reading serves the whole frame.
 */
#include "engine/time/FrameLoop.h"

#include <algorithm>

#include "engine/time/Time.h"

namespace engine {

int FrameLoop::Add(FramePhase phase, Hook hook) {
    int id = m_nextId++;
    m_hooks[size_t(phase)].push_back({id, std::move(hook)});
    return id;
}

void FrameLoop::Remove(int id) {
    // Ids are shared by all phases, so the id alone finds the hook; an unknown one changes
    // nothing.
    for (auto& list : m_hooks) {
        list.erase(std::remove_if(list.begin(), list.end(), [id](const Entry& e) { return e.id == id; }),
                   list.end());
    }
}

void FrameLoop::Clear() {
    for (auto& list : m_hooks) list.clear();
}

void FrameLoop::RunPhase(FramePhase phase) {
    auto& list = m_hooks[size_t(phase)];
    for (size_t i = 0; i < list.size(); ++i) list[i].hook();
}

void FrameLoop::RunFrame() {
    double now = Clock::Current().RealSeconds();
    // The first frame has no earlier reading to compare with, so its delta is 0.
    double delta = m_started ? now - m_lastReal : 0.0;
    m_started = true;
    m_lastReal = now;

    RunPhase(FramePhase::PollInput);
    Time::Writer::BeginFrame(now, std::max(0.0, delta));

    // Time too short for a step carries over: with a step of 0.02, a deltaTime of 0.05 runs two
    // steps and leaves 0.01 for the next frame.
    m_fixedAccumulator += Time::deltaTime();
    m_lastFixedSteps = 0;
    const double step = Time::fixedDeltaTime();
    // A small tolerance so that 0.02 s of frames makes exactly one step despite rounding.
    while (m_fixedAccumulator + 1e-7 >= step) {
        m_fixedAccumulator -= step;
        Time::Writer::BeginFixedStep();
        RunPhase(FramePhase::FixedUpdate);
        RunPhase(FramePhase::PhysicsStep);
        RunPhase(FramePhase::PhysicsNotices);
        Time::Writer::EndFixedStep();
        ++m_lastFixedSteps;
    }

    for (FramePhase phase :
         {FramePhase::PointerDispatch, FramePhase::Update, FramePhase::Routines, FramePhase::TweensScaled,
          FramePhase::TweensUnscaled, FramePhase::LateUpdate, FramePhase::Render, FramePhase::EndOfFrame}) {
        RunPhase(phase);
    }
}

}  // namespace engine
