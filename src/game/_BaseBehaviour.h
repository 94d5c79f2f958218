#pragma once
#include "framework/BaseBehaviour.h"
#include "framework/Controllers.h"
#include "framework/Pool.h"
#include "game/Game.h"
#include "game/config/GameConfig.h"
#include "game/profile/PlayerSecret.h"

namespace Korvo {
class ServicesController;
}

/// Base of the game's behaviours: shortcuts to the shared objects in the registries. It
/// lives with the game state because its shortcuts name the game's types; later parts add
/// theirs here (lookups of a registered object need only a forward declaration).
class _BaseBehaviour : public BaseBehaviour {
  public:
    /// The game state, made with its defaults on first use.
    static Korvo::Game& Game() { return *Pool::Get<Korvo::Game>(); }
    /// The configuration the data controller published (a default one before that).
    static GameConfig& Config() { return *Pool::Get<GameConfig>(); }
    /// The player's profile the data controller loaded (a new player's before that).
    static PlayerSecret& PlayerData() { return *Pool::Get<PlayerSecret>(); }
    /// The service hub; null before the services controller has registered.
    static Korvo::ServicesController* Services() { return Controllers::Get<Korvo::ServicesController>(); }
};
