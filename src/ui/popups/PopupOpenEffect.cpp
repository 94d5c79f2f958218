/*
 * Gives access to the reward card inside the window.
 */
#include "ui/popups/PopupOpenEffect.h"

#include "ui/effects/EffectReceiveItem.h"

::EffectReceiveItem* PopupOpenEffect::EffectReceiveItem() {
    return SingleGetChild<::EffectReceiveItem>(true);
}
