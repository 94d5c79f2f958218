#pragma once

/// Marks the progress-age popup, so the popup group finds it by role.
class IPopupProgressAge {
  public:
    virtual ~IPopupProgressAge() = default;
};
