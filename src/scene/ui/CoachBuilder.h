#pragma once
#include "engine/core/GameObject.h"

class InGameGroup;

namespace scene::ui {

/// The in-play hints over the HUD and the spawn row: the first-drop hand and the overfull
/// banner (its help buttons are those of `hud`).
void BuildCoach(engine::Transform& root, InGameGroup* hud);

}  // namespace scene::ui
