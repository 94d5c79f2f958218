#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/render/Rect.h"

namespace engine {

class Canvas;
class GameObject;
class Transform;

/// The rectangle of a UI object, laid out inside its parent's rectangle. It sits beside the
/// object's Transform and drives the Transform's local x and y; rotation, scale and z stay
/// the Transform's. Anchors and pivot are fractions (0..1) of the parent's and own rect;
/// positions and sizes are canvas units. Moving the Transform directly (a tween of the world
/// position) is read back into anchoredPosition, so both views always agree.
class RectTransform final : public Component {
  public:
    enum class Axis { Horizontal, Vertical };
    enum class Edge { Left, Right, Top, Bottom };

    Vector2 anchorMin() const { return m_anchorMin; }
    Vector2 anchorMax() const { return m_anchorMax; }
    Vector2 pivot() const { return m_pivot; }
    Vector2 sizeDelta() const { return m_sizeDelta; }
    Vector2 anchoredPosition() const;
    void SetAnchorMin(Vector2 v);
    void SetAnchorMax(Vector2 v);
    void SetAnchors(Vector2 min, Vector2 max);
    void SetPivot(Vector2 v);
    void SetSizeDelta(Vector2 v);
    void SetAnchoredPosition(Vector2 v);
    /// Distance of the lower-left / upper-right corner from the matching anchor.
    Vector2 offsetMin() const;
    Vector2 offsetMax() const;
    void SetOffsetMin(Vector2 v);
    void SetOffsetMax(Vector2 v);
    /// Fills the parent with the given margins (left, bottom) and (right, top).
    void Stretch(Vector2 marginMin = {0, 0}, Vector2 marginMax = {0, 0});
    void SetSizeWithCurrentAnchors(Axis axis, float size);
    /// Anchors to one parent edge, `inset` from it, with the given size along that axis.
    void SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size);

    /// The rectangle in local units, around the pivot (x, y = lower-left corner).
    Rect rect() const;
    /// World corners: bottom-left, top-left, top-right, bottom-right. In an overlay canvas
    /// world units are screen pixels (origin bottom-left).
    void GetWorldCorners(Vector3 corners[4]) const;
    /// The screen-pixel bounds of the world corners.
    Rect ScreenRect() const;
    /// The point on this rect's plane under a screen point, in local units.
    bool ScreenPointToLocal(Vector2 screen, Vector2& local) const;
    bool ContainsScreenPoint(Vector2 screen) const;

    RectTransform* parentRect() const;
    /// The root canvas this rect is drawn by, or null.
    Canvas* canvas() const;
    /// Brings the Transform in line with the layout values (after reading back any direct
    /// move of the Transform). Every query calls it; layout passes call it top-down.
    void Sync() const;
    /// Sync of every ancestor rect, root first, then this one.
    void SyncChain() const;

    RectTransform();
    RectTransform(const RectTransform& other);
    ~RectTransform() override;
    /// Moves on every change that can resize a rect (layout values, screen, canvases, rects
    /// added or removed); cached rects are recomputed after it.
    static void LayoutChanged();

  private:
    struct Cache {
        uint64_t generation = 0;
        const Transform* parent = nullptr;
        RectTransform* parentRect = nullptr;
        Canvas* ownCanvas = nullptr;
        Canvas* rootCanvas = nullptr;
        Rect rect;
    };
    /// Whether the cached rect still holds (this one and every ancestor's).
    bool CacheValid() const;
    const Cache& Cached() const;

    Vector2 ParentSize() const;
    Vector2 AnchorReference(Vector2 parentSize, const Rect& parentRect) const;
    void Pull() const;
    void Push() const;
    void Changed();

    Vector2 m_anchorMin{0.5f, 0.5f};
    Vector2 m_anchorMax{0.5f, 0.5f};
    Vector2 m_pivot{0.5f, 0.5f};
    Vector2 m_sizeDelta{100.f, 100.f};
    mutable Vector2 m_anchored{0, 0};
    mutable Vector2 m_anchorRef{0, 0};  // the anchor point the last write used
    mutable Vector2 m_written{0, 0};    // the local x, y last written to the Transform
    mutable Cache m_cache;
};

/// A new game object with a RectTransform (a UI object), under `parent` when given.
GameObject* CreateUIObject(const std::string& name, Transform* parent = nullptr);
/// The object's RectTransform, added when it has none.
RectTransform& EnsureRectTransform(GameObject& object);

}  // namespace engine
