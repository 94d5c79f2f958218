#pragma once

namespace engine {
class GameObject;
}

namespace scene {

struct GameAssets;

/// The event bus object with its controllers, in the order the start-up needs, and the static
/// container whose controllers survive scene loads. Its two parents are walked static first:
///
///   StaticObjectsContainer / Controllers: ServicesController (binds the stores, starts the
///     services and assigns the A/B variants), DataController (publishes the configuration,
///     loads the profile)
///   EventController: ABTestController (sets the feature flags from both), StartLevel,
///     BossLevelController (chooses the boss kind the level is built from), GameController (its
///     start step raises the first "GamePlay.GAME_INIT"), GameplayTracking,
///     UIController (after the game flow: the HUD reads the level "GamePlay.GAME_INIT" built),
///     CheatCodeController (the game's entries in the developer menu), TestController
///     (inactive unless its setting is on)
///
/// The bus object comes back inactive: activate it once the rest of the scene exists, since
/// it registers and collects in its awake step.
engine::GameObject* BuildBus(const GameAssets& assets, int startLevel);

}  // namespace scene
