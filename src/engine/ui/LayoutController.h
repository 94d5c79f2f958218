#pragma once

namespace engine {

/// A component that sets rect values before its object and children are laid out (safe-area
/// fitting, layout groups). Layout passes call it top-down, once per pass.
class ILayoutController {
  public:
    virtual ~ILayoutController() = default;
    virtual void ApplyLayout() = 0;
};

}  // namespace engine
