#pragma once
#include <optional>
#include <string>

#include "engine/core/Math.h"

namespace app {

class GameSession;

/// Plays the player's hand: pointer and key events injected into engine::Input, each
/// followed by one frame so the game has seen it when the call returns.
class PointerDriver {
  public:
    explicit PointerDriver(GameSession& session) : m_session(session) {}

    void Press(engine::Vector2 screen);
    /// Lets go where the pointer is (the last press).
    void Release();
    void Tap(engine::Vector2 screen);
    /// A key pressed and released.
    void Key(const std::string& name);
    /// A key pressed (held until KeyUp), one frame.
    void KeyDown(const std::string& name);
    void KeyUp(const std::string& name);

    /// Presses and releases over the UI object named (or at the path) `nameOrPath`. The
    /// error, with nothing pressed, when it is missing, inactive, covered by another object
    /// at its centre, or behind a full-screen advert.
    std::optional<std::string> Click(const std::string& nameOrPath);

    bool pressed() const { return m_pressed; }

  private:
    GameSession& m_session;
    engine::Vector2 m_at{0, 0};
    bool m_pressed = false;
};

}  // namespace app
