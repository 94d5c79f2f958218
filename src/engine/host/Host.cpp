#include "engine/host/Host.h"

#include "engine/audio/Audio.h"
#include "engine/core/Lifecycle.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/platform/MainThreadQueue.h"
#include "engine/render/DebugLines.h"
#include "engine/routine/RoutineScheduler.h"
#include "engine/sdk/SdkWorker.h"
#include "engine/time/Application.h"
#include "engine/time/FrameTap.h"
#include "engine/time/Settings.h"
#include "engine/time/Time.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenManager.h"

namespace engine {

Host::Host(const Options& options) {
    if (options.virtualClock) {
        m_virtual = std::make_unique<VirtualClock>();
        if (options.wallStart) m_virtual->SetNow(*options.wallStart);
        Clock::Install(m_virtual.get());
    }
    // On a virtual clock the SDK stand-ins' delays are game time too, or a run's callbacks
    // would land at frames that depend on the machine's speed.
    SdkWorker::UseGameClock(options.virtualClock);
    Time::Writer::Reset();
    Random::InitState(options.seed);
    m_loop.Add(FramePhase::PollInput, [] {
        // Everything from outside enters here, once the clock has moved: a replay stands in
        // for the window.
        FrameTap* tap = FrameTap::Current();
        if (tap && tap->poll)
            tap->poll();
        else
            Renderer::PollEvents();
        Input::BeginFrame();
        if (tap && tap->input) tap->input();
        SdkWorker::CatchUpAll(Clock::Current().RealSeconds());
        MainThreadQueue::Main().Drain();  // web results and SDK callbacks come back here
    });
    Lifecycle::Install(m_loop);
    RoutineScheduler::Install(m_loop);
    Tween::Install(m_loop);
    Physics::Install(m_loop);
    if (!Renderer::Init(options.backend, options.renderer, &m_renderError)) {
        Renderer::Init(Backend::Null, options.renderer);
    }
    // The physics debug view goes into the renderer's line batch just before drawing.
    m_loop.Add(FramePhase::LateUpdate, [] {
        if (!Physics::DebugDraw()) return;
        DebugLines::SetEnabled(true);
        for (const auto& seg : Physics::DebugLines().segments) DebugLines::Add(seg.from, seg.to, seg.color);
    });
    Renderer::Install(m_loop);
    // Sound goes with a real window: headless runs stay silent.
    if (options.backend == Backend::GL && m_renderError.empty() && Settings::GetBool("audio.enabled", true))
        Audio::Open();
}

Host::~Host() {
    Application::NotifyQuit();
    Audio::Close();
    // What ran on this host's loop ends with it; the context may host another.
    RoutineScheduler::StopAll();
    TweenManager::Instance().KillAll(false);
    SceneManager::ResetAll();
    Renderer::Shutdown();
    SdkWorker::UseGameClock(false);
    if (m_virtual) Clock::Install(nullptr);
}

void Host::Frame(double dt) {
    if (m_virtual) m_virtual->Advance(dt);
    if (FrameTap* tap = FrameTap::Current()) tap->inFrame = true;
    m_loop.RunFrame();
    if (FrameTap* tap = FrameTap::Current()) tap->inFrame = false;
}

void Host::Run(double seconds) {
    // Rounds to the nearest frame: 0.01 s gives 1 frame, 0.005 s gives none.
    const int frames = int(seconds * 60.0 + 0.5);
    for (int i = 0; i < frames && !Application::QuitRequested(); ++i) Frame(1.0 / 60.0);
}

}  // namespace engine
