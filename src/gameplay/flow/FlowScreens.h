#pragma once
#include "gameplay/flow/IFlowScreens.h"

/// Finds the scene's IFlowScreens (hidden or not) and remembers it while it lives.
class FlowScreens {
  public:
    /// The scene's implementation, or null when the scene has none.
    static IFlowScreens* Get();
    /// Forgets the remembered one (scene loads in tests).
    static void Reset();
};
