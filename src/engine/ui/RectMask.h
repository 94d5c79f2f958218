#pragma once
#include "engine/core/Component.h"

namespace engine {

/// Clips everything below its object to its rect (a scissor rectangle on screen): drawing
/// and pointer hits alike. Scroll views put one on their viewport.
class RectMask final : public Component {
  public:
    /// Extra room around the rect, in screen pixels (soft shadows of the content).
    float padding = 0.f;
};

}  // namespace engine
