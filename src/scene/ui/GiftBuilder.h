#pragma once

class PopupProgressAge;
namespace engine {
class Transform;
}

namespace scene::ui {

/// The progress-age gift under the popup group: the banners, the age and toy pictures, the
/// stage bar with its percent, the gold per level, the reward button with its glow and the
/// continue button.
PopupProgressAge* BuildGift(engine::Transform& group);

}  // namespace scene::ui
