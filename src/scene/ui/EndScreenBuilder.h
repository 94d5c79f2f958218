#pragma once
#include <string>

#include "game/GameEnums.h"

class GameEndGroup;
class GameOverGroup;
class GroupGameOverWinLose;
namespace engine {
class Transform;
struct Color;
}  // namespace engine

namespace scene::ui {

/// A level-won screen named `name` under `root`: a V1 screen is a banner and its next button;
/// a V2 screen adds the gold card with the gift bar, the x3 button and the theme card.
GameEndGroup* BuildGameEnd(engine::Transform& root, const std::string& name, TypeGameOver type);
/// The level-lost screen: its banner, the kept gold and the retry button.
GameOverGroup* BuildGameOver(engine::Transform& root);
/// Two ribbons, a title and a crown at height `y` of `screen`, playing their entrance each
/// time the screen shows.
GroupGameOverWinLose* Banner(engine::Transform& screen, float y, const std::string& title,
                             engine::Color ribbon);

}  // namespace scene::ui
