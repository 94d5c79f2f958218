#pragma once

class UIGroup;
namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace scene {

/// What the interface builder made.
struct GameUi {
    engine::GameObject* root = nullptr;  ///< the root canvas, carrying the UI group
    UIGroup* group = nullptr;
    /// A full-screen rect fitted to the safe area, drawn over the HUD and under the end
    /// screens: the spawn-button row goes here, along its bottom.
    engine::Transform* spawnRowParent = nullptr;
};

/// Builds the interface in the active scene: a root canvas for a 1080x1920 portrait
/// reference with the safe area, holding every named widget of the HUD, the two level-won
/// screens ("gameEndGroupOld", a V1 screen, and "gameEndGroupV1", the V2 reward screen),
/// the level-lost screen ("gameOver"), the popup group, the coin effect, the bottom banner
/// area and the test greeting. Build it before the event bus wakes (its group registers
/// then) and put a UIController under the bus after the game-flow controller, so the HUD
/// reads the new level on "GamePlay.GAME_INIT".
GameUi BuildGameUi();

}  // namespace scene
