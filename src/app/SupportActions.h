#pragma once
#include <random>
#include <string>

#include "app/PointerDriver.h"

namespace app {

class GameSession;

/// The setting that turns support actions on in an autoplay: their chance after a drop.
constexpr const char* SUPPORT_CHANCE_SETTING = "autoplay.supportChance";

/// What a restless player does between drops, for soak runs: now and then one of undo, tap
/// a ball (tap removal), shake the tube, raise the line, remove around a ball, restart,
/// skip, or a pause and resume of the application. Each is done as the player does it
/// (the HUD's buttons, a touch, the window's notices); one the game does not offer at that
/// moment is simply not done. Seeded: the same seed does the same things.
class SupportActions {
  public:
    /// `chance` of an action after each drop (0..1).
    SupportActions(GameSession& session, double chance, unsigned seed)
        : m_session(session), m_pointer(session), m_chance(chance), m_random(seed) {}

    /// Maybe one action; the name of what was done, or empty.
    std::string AfterDrop();
    int done() const { return m_done; }

  private:
    bool Click(const char* name);

    GameSession& m_session;
    PointerDriver m_pointer;
    double m_chance;
    std::mt19937 m_random;
    int m_done = 0;
};

}  // namespace app
