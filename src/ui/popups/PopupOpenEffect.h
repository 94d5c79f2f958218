#pragma once
#include "ui/popups/BasePopup.h"

class EffectReceiveItem;

/// A window that only frames a reward card; whoever shows it drives the card.
class PopupOpenEffect : public BasePopup {
  public:
    /// The first card effect below the window, hidden ones included, looked up once.
    ::EffectReceiveItem* EffectReceiveItem();
};
