#pragma once

class ControlBallShop;
namespace engine {
class Transform;
}

namespace scene::ui {

/// The shop's preview tube: a small glass tube with real walls far below the play area,
/// seen by its own camera through a view under `viewParent` (the view is the tube's
/// `cameraViewTube`). Balls and tube are on the preview layer only its camera draws.
ControlBallShop* BuildShopPreview(engine::Transform& viewParent);

}  // namespace scene::ui
