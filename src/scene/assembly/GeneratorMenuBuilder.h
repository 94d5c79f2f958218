#pragma once

namespace scene {

struct GameAssets;

/// The level generator's controls in the developer menu, drawing from the tubes and balls of
/// config/spawn_levels.json. A file that does not read leaves the menu without them (and
/// says why in the log): the game itself never needs it.
void BuildGeneratorMenu(const GameAssets& assets);

}  // namespace scene
