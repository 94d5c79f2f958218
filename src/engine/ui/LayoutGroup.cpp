/*
 * Places children in two stages: a subclass's Arrange gives each child's corner, measured right
 * and down from the top left, and the total size needed; ApplyLayout then turns those corners into
 * y-up anchored positions. Arrange runs before the optional fit to content, and the group's rect
 * is read again after it. The grid also resizes its children inside Arrange.
 */
#include "engine/ui/LayoutGroup.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/ScratchBuffer.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {
Vector2 SizeOf(const RectTransform& rt) {
    const Rect r = rt.rect();
    return {r.width, r.height};
}
}  // namespace

void LayoutGroup::ApplyLayout() {
    ScratchBuffer<RectTransform*> shown;
    std::vector<RectTransform*>& children = *shown;
    for (Transform* t : transform().children()) {
        if (!t->gameObject().activeSelf()) continue;
        if (auto* rt = t->gameObject().GetComponent<RectTransform>()) children.push_back(rt);
    }
    RectTransform& self = EnsureRectTransform(gameObject());
    ScratchBuffer<Vector2> cornerBuffer;
    std::vector<Vector2>& corners = *cornerBuffer;
    const Vector2 needed = Arrange(children, corners);
    const Vector2 pad(padding.left + padding.right, padding.top + padding.bottom);
    if (fitContent) {
        for (int a = 0; a < 2; ++a) {
            if (fitAxis() != a && fitAxis() != -1) continue;
            const float want = needed[a] + pad[a];
            // A resize invalidates the cached rects, so differences up to 0.01 are ignored rather
            // than triggering that in every pass.
            if (std::abs(SizeOf(self)[a] - want) > 0.01f)
                self.SetSizeWithCurrentAnchors(
                    a == 0 ? RectTransform::Axis::Horizontal : RectTransform::Axis::Vertical, want);
        }
    }
    const Rect box = self.rect();
    const Vector2 room = Vector2(box.width, box.height) - pad - needed;
    // A 300 wide box with 10 padding per side and 200 needed has 80 to spare, so alignment 0.5
    // starts 40 past the left padding. Negative room counts as zero: an oversized block starts at
    // the top left and overflows right and down.
    const Vector2 start(box.x + padding.left + std::max(room.x, 0.f) * childAlignment.x,
                        box.yMax() - padding.top - std::max(room.y, 0.f) * (1.f - childAlignment.y));
    for (size_t i = 0; i < children.size(); ++i) {
        RectTransform* c = children[i];
        // Anchored at the group's pivot, so the anchored position is a point of the group's rect.
        const Vector2 size = SizeOf(*c);
        const Vector2 pivot = c->pivot();
        const Vector2 at(start.x + corners[i].x + size.x * pivot.x,
                         start.y - corners[i].y - size.y * (1.f - pivot.y));
        // With both anchors on one point the parent adds no size, so sizeDelta must become the
        // full size, measured before the anchors change, or a stretched child would lose its
        // extent.
        if (c->anchorMin() != self.pivot() || c->anchorMax() != self.pivot()) {
            c->SetAnchors(self.pivot(), self.pivot());
            c->SetSizeDelta(size);
        }
        if (c->anchoredPosition() != at) c->SetAnchoredPosition(at);
    }
}

Vector2 HorizontalLayoutGroup::Arrange(const std::vector<RectTransform*>& children,
                                       std::vector<Vector2>& corners) const {
    float x = 0, h = 0;
    for (RectTransform* c : children) {
        // Spacing goes only between children, so corners must arrive empty. Widths 50 and 30 with
        // spacing 10 give x 0 and 60, total 90.
        if (!corners.empty()) x += spacing;
        corners.push_back({x, 0});
        const Vector2 s = SizeOf(*c);
        x += s.x;
        h = std::max(h, s.y);
    }
    // Shorter children sit on the row's line by the vertical alignment.
    for (size_t i = 0; i < children.size(); ++i)
        corners[i].y = (h - SizeOf(*children[i]).y) * (1.f - childAlignment.y);
    return {x, h};
}

Vector2 VerticalLayoutGroup::Arrange(const std::vector<RectTransform*>& children,
                                     std::vector<Vector2>& corners) const {
    float y = 0, w = 0;
    for (RectTransform* c : children) {
        if (!corners.empty()) y += spacing;
        corners.push_back({0, y});
        const Vector2 s = SizeOf(*c);
        y += s.y;
        w = std::max(w, s.x);
    }
    for (size_t i = 0; i < children.size(); ++i)
        corners[i].x = (w - SizeOf(*children[i]).x) * childAlignment.x;
    return {w, y};
}

Vector2 GridLayoutGroup::Arrange(const std::vector<RectTransform*>& children,
                                 std::vector<Vector2>& corners) const {
    int cols = columns;
    if (cols <= 0) {
        const Rect r = transform().gameObject().GetComponent<RectTransform>()->rect();
        const float width = r.width - padding.left - padding.right;
        // A row of n cells has n - 1 gaps, so one gap is added before dividing: width 320, cell
        // 100, gap 10 gives 330 / 110 = 3.
        cols = std::max(1, int(std::floor((width + spacing.x) / (cellSize.x + spacing.x))));
    }
    for (size_t i = 0; i < children.size(); ++i) {
        // Size minus sizeDelta is the share that comes from the anchors. A child 280 wide with
        // delta -20 gets 300 from them, so a 100 cell needs delta -200.
        if (SizeOf(*children[i]) != cellSize)
            children[i]->SetSizeDelta(cellSize - (SizeOf(*children[i]) - children[i]->sizeDelta()));
        const int col = int(i) % cols, row = int(i) / cols;
        corners.push_back({float(col) * (cellSize.x + spacing.x), float(row) * (cellSize.y + spacing.y)});
    }
    const int n = int(children.size());
    // Rows round up: 7 children in 3 columns take 3 rows. A single short row counts only its used
    // columns.
    const int usedCols = std::min(n, cols), rows = (n + cols - 1) / cols;
    return {usedCols > 0 ? float(usedCols) * cellSize.x + float(usedCols - 1) * spacing.x : 0.f,
            rows > 0 ? float(rows) * cellSize.y + float(rows - 1) * spacing.y : 0.f};
}

}  // namespace engine
