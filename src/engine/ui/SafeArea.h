#pragma once
#include "engine/core/Component.h"
#include "engine/ui/LayoutController.h"

namespace engine {

/// Fits its rect to the screen's safe area. Put it on a full-screen child of a root canvas
/// and lay the HUD out inside it.
class SafeArea final : public Component, public ILayoutController {
  public:
    void ApplyLayout() override;
};

}  // namespace engine
