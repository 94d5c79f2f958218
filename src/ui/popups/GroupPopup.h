#pragma once
#include <vector>

#include "engine/core/Ref.h"
#include "framework/BaseBehaviour.h"
#include "ui/popups/BasePopup.h"

class IPopupShop;
class PopupOpenEffect;
class PopupSetting;

/// The parent of every popup, with cached access to each (hidden ones included).
class GroupPopup : public BaseBehaviour {
  public:
    /// Every popup below the group, in hierarchy order; looked up once.
    const std::vector<engine::Ref<BasePopup>>& ListPopup();
    /// The first popup of type T (or implementing T), cached once looked up.
    template <class T>
    T* Find() {
        return SingleGetChild<T>(true);
    }
    IPopupShop* PopupShop();
    /// The progress-age popup, found by its role.
    BasePopup* PopupAge();
    ::PopupSetting* PopupSetting();
    PopupOpenEffect* popupOpenEffect();

  private:
    std::vector<engine::Ref<BasePopup>> m_ListPopup;
    bool m_IsListed = false;
};
