#pragma once

class GroupPopup;
namespace engine {
class Button;
class Transform;
}  // namespace engine

namespace scene::ui {

/// Every popup under the popup group `group`, hidden: the shop, the progress-age gift, the
/// rating prompt, the settings window and the card window. `settings` (the HUD's settings
/// button, may be null) opens the settings window.
void BuildPopups(GroupPopup& group, engine::Button* settings);

}  // namespace scene::ui
