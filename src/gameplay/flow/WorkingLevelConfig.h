#pragma once
#include "game/config/LevelConfig.h"

/// The copy of a level configuration a level is built from, so authored assets never change:
/// only the ball kinds with balls, largest ball template (local scale x) first, kinds of equal
/// scale in authored order. A kind's position is its spawn button and ball index.
LevelConfig BuildWorkingLevelConfig(const LevelConfig& authored);
