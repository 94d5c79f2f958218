#pragma once
#include "engine/ui/UIDrawList.h"

namespace engine {

class RenderContext;

/// Turns every root canvas into the frame's UI draw list, in drawing order; graphics wholly
/// off screen or outside their clip are left out.
class UIRenderer {
  public:
    struct Stats {
        int graphics = 0;  ///< graphics written
        int culled = 0;    ///< graphics left out
    };
    static Stats Build(UIDrawList& out);
    /// Sends a list to the renderer's overlay: one draw per batch, cameras in between.
    static void Draw(RenderContext& context, const UIDrawList& list);
    /// Adds the UI to the renderer's overlays (after the cameras, under the developer GUI):
    /// each frame it builds lastFrame() and draws it. Again after Renderer::Init.
    static void Install();
    static constexpr int OVERLAY_ORDER = 100;
    /// The list the last frame drew (built by the render hook), for tools and tests.
    static const UIDrawList& lastFrame();
    static UIDrawList& lastFrameMutable();
};

}  // namespace engine
