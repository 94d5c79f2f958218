#pragma once
#include "app/GameSession.h"

class Level;
class GamePlayGroup;

namespace app::LevelReadout {

/// The check line as drawn, the ghost balls, the effects playing and the boss countdowns.
void ReadExtras(::Level& level, const GamePlayGroup& play, LevelView& view);

}  // namespace app::LevelReadout
