#pragma once

class InGameGroup;
namespace engine {
class Transform;
}

namespace scene::ui {

/// The in-game HUD under `root` (a full-screen child fitted to the safe area): the top bar,
/// the main-menu layer with tap-to-play and the shop, the play layer with the support
/// buttons and the boss panel, and the raise-line and remove-range buttons the level places.
InGameGroup* BuildHud(engine::Transform& root);

}  // namespace scene::ui
