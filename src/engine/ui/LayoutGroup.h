#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/ui/LayoutController.h"

namespace engine {

class RectTransform;

/// Places the active children of its rect in a row, a column or a grid, at their own
/// sizes, inside the padding; hidden children leave no gap. Runs in every layout pass, so
/// children added, hidden or resized are placed again by the next frame (or by
/// Canvas::ForceUpdateCanvases()).
class LayoutGroup : public Component, public ILayoutController {
  public:
    struct Padding {
        float left = 0, right = 0, top = 0, bottom = 0;
    };

    Padding padding;
    /// Where the block of children sits when it is smaller than the rect.
    Vector2 childAlignment{0.5f, 0.5f};  ///< 0..1 across, 0..1 up (0.5, 0.5: centred)
    /// Grows (or shrinks) the group's own rect along its axis to fit the children (a scroll
    /// view's content).
    bool fitContent = false;

    void ApplyLayout() override;

  protected:
    /// Every child's top-left corner in the group's padded box (x right, y down from the top),
    /// and the size the children need.
    virtual Vector2 Arrange(const std::vector<RectTransform*>& children,
                            std::vector<Vector2>& corners) const = 0;
    virtual int fitAxis() const = 0;  ///< 0, 1, or -1 for both
};

/// A row from left to right.
class HorizontalLayoutGroup final : public LayoutGroup {
  public:
    float spacing = 0.f;

  protected:
    Vector2 Arrange(const std::vector<RectTransform*>& children,
                    std::vector<Vector2>& corners) const override;
    int fitAxis() const override { return 0; }
};

/// A column from top to bottom.
class VerticalLayoutGroup final : public LayoutGroup {
  public:
    float spacing = 0.f;

  protected:
    Vector2 Arrange(const std::vector<RectTransform*>& children,
                    std::vector<Vector2>& corners) const override;
    int fitAxis() const override { return 1; }
};

/// Cells of one size, row by row from the top left; children are sized to the cell.
class GridLayoutGroup final : public LayoutGroup {
  public:
    Vector2 cellSize{100.f, 100.f};
    Vector2 spacing{0.f, 0.f};
    /// Cells per row; 0 fits as many as the width allows.
    int columns = 0;

  protected:
    Vector2 Arrange(const std::vector<RectTransform*>& children,
                    std::vector<Vector2>& corners) const override;
    int fitAxis() const override { return 1; }
};

}  // namespace engine
