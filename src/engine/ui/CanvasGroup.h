#pragma once
#include "engine/core/Component.h"

namespace engine {

/// Fades, locks or lets clicks through a whole subtree at once (a popup fading in).
class CanvasGroup final : public Component {
  public:
    float alpha = 1.f;
    /// Off: widgets below ignore input (and show their disabled look).
    bool interactable = true;
    /// Off: nothing below is hit by the pointer; clicks pass through to what is under it.
    bool blocksRaycasts = true;
    /// On: groups above this one do not affect it.
    bool ignoreParentGroups = false;
};

}  // namespace engine
