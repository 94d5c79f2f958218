/*
 * Feeds a tape back into a running game through two hooks of the engine's frame, poll and input.
 * m_next is the frame being played: the poll hook applies its events, and the input hook checks
 * its time, queues its web answers and moves on. Frames run during the game's start are driven by
 * the hooks alone; PlayRest then drives the others by setting the clock and calling Frame. The
 * first error is kept and stops PlayRest.
 */
#include "app/replay/ReplayPlayer.h"

#include <exception>
#include <nlohmann/json.hpp>

#include "app/LiveSession.h"
#include "engine/input/Input.h"
#include "engine/platform/MainThreadQueue.h"
#include "engine/platform/WebRequest.h"
#include "engine/render/Renderer.h"
#include "engine/time/Application.h"
#include "engine/time/Clock.h"
#include "engine/time/FrameTap.h"

namespace app {
namespace {

// Seventeen significant digits tell any two different doubles apart, so a tiny mismatch shows in
// the message.
std::string Seconds(double s) {
    char text[64];
    std::snprintf(text, sizeof text, "%.17g s", s);
    return text;
}

}  // namespace

ReplayPlayer::ReplayPlayer(const Tape& tape) : m_tape(tape) {
    engine::FrameTap tap;
    tap.poll = [this] { OnPoll(); };
    tap.input = [this] { OnInput(); };
    engine::FrameTap::Install(std::move(tap));
    engine::WebRequest::HoldRequests(true);  // the network's answers are the recorded ones
}

ReplayPlayer::~ReplayPlayer() {
    // The hooks capture `this`, so they must be gone before the object is.
    engine::FrameTap::Remove();
    engine::WebRequest::HoldRequests(false);
}

void ReplayPlayer::ApplyBetween(std::size_t frame) {
    // PlayRest calls this before the frame and OnPoll again within it; the mark makes the second
    // call do nothing. After frame 5 the mark is 6, so another call for 5 returns here.
    if (frame < m_betweenDone || frame >= m_tape.frames.size()) return;
    for (const TapeEvent& e : m_tape.frames[frame].events)
        if (e.slot == TapeEvent::Slot::Between) Apply(e);
    m_betweenDone = frame + 1;
}

void ReplayPlayer::OnPoll() {
    if (m_next >= m_tape.frames.size()) {
        if (m_error.empty()) m_error = "the game ran more frames than the recording holds";
        return;
    }
    ApplyBetween(m_next);  // the game's own start-up frames have none, but a damaged file may
    for (const TapeEvent& e : m_tape.frames[m_next].events)
        if (e.slot == TapeEvent::Slot::Poll) Apply(e);
}

void ReplayPlayer::OnInput() {
    // OnPoll has already noted the error for a frame past the end.
    if (m_next >= m_tape.frames.size()) return;
    const double recorded = m_tape.frames[m_next].time, now = engine::Clock::Current().RealSeconds();
    // Compared exactly, without tolerance, because PlayRest sets the clock to the recorded value
    // itself.
    if (now != recorded && m_error.empty())
        m_error = "frame " + std::to_string(m_next) + " ran at " + Seconds(now) + ", the recording's at " +
                  Seconds(recorded);
    // Answers go into the queue this frame drains next, as they came in the recorded run.
    for (const TapeEvent& e : m_tape.frames[m_next].events) {
        if (e.kind != TapeEvent::Kind::Web) continue;
        // The event is captured by value, so the queued task does not depend on this loop's
        // reference.
        engine::MainThreadQueue::Main().Post(
            [e] { (void)engine::WebRequest::Answer(e.serial, e.status, e.words.at(0), e.words.at(1)); });
    }
    // The only place that moves to the next frame; PlayRest relies on it to see that the frame
    // took its input.
    ++m_next;
}

void ReplayPlayer::Apply(const TapeEvent& e) {
    using Kind = TapeEvent::Kind;
    switch (e.kind) {
        case Kind::Pointer:
            engine::Input::InjectPointer(engine::PointerPhase(e.code), {e.x, e.y});
            break;
        case Kind::Key:
            engine::Input::InjectKey(e.words.at(0), e.code == 1);
            break;
        case Kind::Text:
            engine::Input::InjectText(e.words.at(0));
            break;
        case Kind::Notice:
            if (e.code == std::uint8_t(engine::Notice::Quit))
                engine::Application::NotifyQuit();
            else
                engine::Application::NotifyPause(e.code == std::uint8_t(engine::Notice::Pause));
            break;
        case Kind::Screen:
            engine::Renderer::SetScreenSize(e.width, e.height);
            break;
        case Kind::Web:
            break;  // at the frame's drain (OnInput)
        case Kind::Action: {
            // The session is set by PlayRest, so an action placed in a start-up frame is dropped.
            if (!m_session) break;
            const std::vector<std::string>& w = e.words;
            // A call that failed in the recorded run fails here the same way.
            try {
                if (e.code == std::uint8_t(TapeEvent::Action::Set) && w.size() == 2)
                    m_session->SetField(w[0], nlohmann::json::parse(w[1]));
                else if (e.code == std::uint8_t(TapeEvent::Action::Ads) && w.size() == 2)
                    (void)m_session->SteerAds(w[0], w[1]);
                else if (e.code == std::uint8_t(TapeEvent::Action::Cheat))
                    (void)m_session->Cheat(w[0], std::vector<std::string>(w.begin() + 1, w.end()));
            } catch (const std::exception&) {
            }
            break;
        }
    }
}

bool ReplayPlayer::PlayRest(LiveSession& session, engine::VirtualClock& clock) {
    m_session = &session;
    while (m_next < m_tape.frames.size() && m_error.empty()) {
        const std::size_t frame = m_next;
        ApplyBetween(frame);
        // The clock is set before the frame runs, so OnInput finds the recorded time; the frame
        // itself is given a step of 0.
        clock.AdvanceTo(m_tape.frames[frame].time);
        session.Frame(0.0);
        // Without this check, a frame that never reached the input hook would be repeated forever.
        if (m_next == frame && m_error.empty()) m_error = "frame " + std::to_string(frame) + " took no input";
    }
    if (!m_error.empty()) return false;
    // Events noted after the last frame have no frame to run in, so they are applied directly,
    // whatever their slot.
    for (const TapeEvent& e : m_tape.trailing) Apply(e);
    return true;
}

}  // namespace app
