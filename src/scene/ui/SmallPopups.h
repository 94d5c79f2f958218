/*
 * Declares builders that each add one small popup under a given group transform.
 */
#pragma once

class PopupSetting;
namespace engine {
class Transform;
}

namespace scene::ui {

void BuildRatingPopup(engine::Transform& group);
PopupSetting* BuildSettingPopup(engine::Transform& group);
void BuildOpenEffectPopup(engine::Transform& group);

}  // namespace scene::ui
