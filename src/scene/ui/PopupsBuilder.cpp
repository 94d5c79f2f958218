/*
 * Creates the popups in draw order, with the shop lowest, and links the settings button to its
 * window.
 */
#include "scene/ui/PopupsBuilder.h"

#include "engine/ui/Button.h"
#include "scene/ui/GiftBuilder.h"
#include "scene/ui/ShopBuilder.h"
#include "scene/ui/SmallPopups.h"
#include "ui/popups/GroupPopup.h"
#include "ui/popups/PopupSetting.h"

namespace scene::ui {

void BuildPopups(GroupPopup& group, engine::Button* settings) {
    engine::Transform& t = group.transform();
    BuildShop(t);
    BuildGift(t);
    BuildRatingPopup(t);
    PopupSetting* setting = BuildSettingPopup(t);
    BuildOpenEffectPopup(t);
    if (!settings) return;
    // A Ref and not a raw pointer, so a press after the window is destroyed does nothing.
    engine::Ref<PopupSetting> window = setting;
    settings->onClick.AddListener([window] {
        if (window) window->Show();
    });
}

}  // namespace scene::ui
