#pragma once

class PopupShop;
namespace engine {
class Transform;
}

namespace scene::ui {

/// The shop under the popup group: header with the gold, the preview tube, the two tabs,
/// the ball and theme pages (horizontal scroll views of grid pages built from the "Shop
/// Page" template), the unlock and gold-reward buttons, and the unlock card.
PopupShop* BuildShop(engine::Transform& group);

}  // namespace scene::ui
