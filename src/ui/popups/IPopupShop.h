#pragma once

/// The shop popup as the HUD opens it; the shop implements it.
class IPopupShop {
  public:
    virtual ~IPopupShop() = default;
    /// Fills the shop and shows it.
    virtual void InitData() = 0;
};
