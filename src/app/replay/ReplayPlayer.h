#pragma once
#include <cstddef>
#include <string>

#include "app/replay/ReplayTape.h"

namespace engine {
class VirtualClock;
}

namespace app {

class GameSession;
class LiveSession;

/// Plays a recording's frames into the game of the current engine context: it stands in
/// for the window at each frame's poll and sets the clock to each frame's recorded time.
/// Installed before the game starts, it feeds the frames the game runs by itself too.
class ReplayPlayer {
  public:
    explicit ReplayPlayer(const Tape& tape);
    ~ReplayPlayer();
    ReplayPlayer(const ReplayPlayer&) = delete;
    ReplayPlayer& operator=(const ReplayPlayer&) = delete;

    /// Plays the frames left, then what came after the last; false, with error() set, when
    /// the game went its own way (a frame at another time, a frame more than recorded).
    bool PlayRest(LiveSession& session, engine::VirtualClock& clock);

    std::size_t played() const { return m_next; }
    const std::string& error() const { return m_error; }

  private:
    void OnPoll();
    void OnInput();
    void Apply(const TapeEvent& event);
    void ApplyBetween(std::size_t frame);

    const Tape& m_tape;
    GameSession* m_session = nullptr;
    std::size_t m_next = 0;         // the frame the game runs next
    std::size_t m_betweenDone = 0;  // frames whose between-frame events went out
    std::string m_error;
};

}  // namespace app
