#pragma once
#include "services/controller/AnalyticEvent.h"

struct PlayerSecret;
class GamePlayGroup;

namespace Korvo {
class Game;
}

namespace Korvo::TrackingEvent {

/// Base of the game's tracking events: what they describe is read from the shared game
/// state, profile and game-play group at the push (the fields only override that).
class Game : public AnalyticEvent {
  public:
    std::string Name() const override { return "GAME"; }
    AnalyticParams GetParams() const override { return {}; }

    Korvo::Game& DataGame() const;
    PlayerSecret& DataPlayer() const;
    /// Null when no game-play group is in the scene.
    GamePlayGroup* DataGamePlay() const;

    /// Reads these instead of the shared ones (the game never sets them).
    void SetData(Korvo::Game* game, PlayerSecret* player, GamePlayGroup* gamePlay) {
        m_DataGame = game;
        m_DataPlayer = player;
        m_DataGamePlay = gamePlay;
    }

  protected:
    Game() = default;

  private:
    Korvo::Game* m_DataGame = nullptr;
    PlayerSecret* m_DataPlayer = nullptr;
    GamePlayGroup* m_DataGamePlay = nullptr;
};

}  // namespace Korvo::TrackingEvent
