/*
 * Resolves each data source at the call: an object given to SetData wins, otherwise the shared one
 * is looked up in Pool.
 */
#include "analytics/events/TrackingGame.h"

#include "framework/Pool.h"
#include "game/Game.h"
#include "game/profile/PlayerSecret.h"

namespace Korvo::TrackingEvent {

Korvo::Game& Game::DataGame() const {
    return m_DataGame ? *m_DataGame : *Pool::Get<Korvo::Game>();
}

PlayerSecret& Game::DataPlayer() const {
    return m_DataPlayer ? *m_DataPlayer : *Pool::Get<PlayerSecret>();
}

// Returns a pointer, not a reference, so callers must check it.
GamePlayGroup* Game::DataGamePlay() const {
    return m_DataGamePlay ? m_DataGamePlay : Pool::Find<GamePlayGroup>();
}

}  // namespace Korvo::TrackingEvent
