#pragma once
#include <vector>

#include "engine/render/Rect.h"

namespace engine {

class Graphic;
class Canvas;

/// A graphic as the frame sees it: where it is clipped and how its subtree modifies it.
struct UIElement {
    Graphic* graphic = nullptr;
    Canvas* canvas = nullptr;
    bool clipped = false;
    Rect clip;  ///< screen pixels
    float alpha = 1.f;
    bool blocksRaycasts = true;
};

/// Walks the root canvases in drawing order: runs layout controllers and brings every rect
/// up to date top-down, then lists the active graphics in drawing order (last on top).
class UIHierarchy {
  public:
    static void Collect(std::vector<UIElement>& out);
    /// The layout half alone.
    static void LayoutAll();
};

}  // namespace engine
