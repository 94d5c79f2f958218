#pragma once
#include <functional>

/// The click actions of a button, as CommonButton needs them; the UI layer's button
/// implements it on the button's object.
class IButtonClicks {
  public:
    virtual ~IButtonClicks() = default;
    virtual void RemoveAllClickListeners() = 0;
    virtual void AddClickListener(std::function<void()> action) = 0;
};
