/*
 * Finds the popups below the group and hands them out by type or role. PopupAge searches the list
 * that ListPopup builds; the other getters go through Find.
 */
#include "ui/popups/GroupPopup.h"

#include "ui/popups/IPopupProgressAge.h"
#include "ui/popups/IPopupShop.h"
#include "ui/popups/PopupOpenEffect.h"
#include "ui/popups/PopupSetting.h"

const std::vector<engine::Ref<BasePopup>>& GroupPopup::ListPopup() {
    // A flag rather than an empty test, so a group without popups is not searched again. Popups
    // added later are not listed.
    if (!m_IsListed) {
        m_IsListed = true;
        for (BasePopup* popup : gameObject().GetComponentsInChildren<BasePopup>(true))
            m_ListPopup.push_back(popup);
    }
    return m_ListPopup;
}

IPopupShop* GroupPopup::PopupShop() {
    return Find<IPopupShop>();
}

BasePopup* GroupPopup::PopupAge() {
    for (const engine::Ref<BasePopup>& popup : ListPopup()) {
        if (dynamic_cast<IPopupProgressAge*>(popup.Get())) return popup.Get();
    }
    return nullptr;
}

::PopupSetting* GroupPopup::PopupSetting() {
    return Find<::PopupSetting>();
}

PopupOpenEffect* GroupPopup::popupOpenEffect() {
    return Find<PopupOpenEffect>();
}
