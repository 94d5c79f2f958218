#pragma once

class GamePlayGroup;

namespace scene {

struct GameAssets;

/// The game-play group and everything it owns around the levels, from the play area asset:
/// the main camera (following each level's camera, drawing the theme background under it),
/// the spawn-button row's camera, the table, both light rigs, the two confetti sides and
/// the physics material the balls share.
GamePlayGroup* BuildPlayArea(const GameAssets& assets);

}  // namespace scene
