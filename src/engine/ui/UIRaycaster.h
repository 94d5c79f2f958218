#pragma once
#include <vector>

#include "engine/core/Math.h"
#include "engine/ui/UIHierarchy.h"

namespace engine {

class Graphic;

/// Hit tests listed graphics from the top: the first raycast target whose rect (inside its
/// clip) holds the point.
class UIRaycaster {
  public:
    static Graphic* RaycastTop(const std::vector<UIElement>& elements, Vector2 screen);
    static bool Hits(const UIElement& element, Vector2 screen);
};

}  // namespace engine
