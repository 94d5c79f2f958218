#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {

class RectTransform;
class UIMeshWriter;

/// Base of everything the UI draws. Graphics draw in hierarchy order (later on top) and,
/// when raycastTarget is on, are what the pointer hits.
class Graphic : public Component {
  public:
    Graphic() = default;
    /// A copy finds its own rect (the cached one is the source's).
    Graphic(const Graphic& other)
        : Component(other), color(other.color), raycastTarget(other.raycastTarget) {}

    Color color = Color::White();
    /// Off: the pointer passes through to whatever is under it.
    bool raycastTarget = true;

    RectTransform& rectTransform() const;
    /// The widget-state tint a Selectable lays over `color` (pressed, disabled).
    const Color& tint() const { return m_tint; }
    void SetTint(const Color& tint) { m_tint = tint; }
    /// color × tint: what the vertices get.
    Color drawColor() const;

    /// Writes the geometry in local units of the object's rect.
    virtual void Populate(UIMeshWriter& out) = 0;
    /// A finer hit test (in local units) after the rect test; the rect is enough by default.
    virtual bool IsRaycastLocationValid(Vector2 local) const {
        (void)local;
        return true;
    }

    void Awake() override;

  private:
    Color m_tint = Color::White();
    mutable Ref<RectTransform> m_rect;
};

}  // namespace engine
