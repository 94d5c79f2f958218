#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/UIEvent.h"

namespace engine {

class RectTransform;

/// A scroll view: the content rect moves inside the viewport when dragged, coasts after a
/// fling (inertia) and is pulled back when dragged past its edges (elastic). Velocity is in
/// canvas units per second, readable and settable (snapping carousels steer it).
/// normalizedPosition is (0, 0) at the bottom-left end of the content, (1, 1) at the top-right.
class ScrollRect : public Behaviour,
                   public IInitializePotentialDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler {
  public:
    enum class MovementType { Unrestricted, Elastic, Clamped };

    Ref<RectTransform> content;
    /// Null: the scroll view's own rect.
    Ref<RectTransform> viewport;
    bool horizontal = true;
    bool vertical = true;
    MovementType movementType = MovementType::Elastic;
    /// Seconds the pull back takes, roughly.
    float elasticity = 0.1f;
    bool inertia = true;
    /// Fraction of the velocity left after one second of coasting.
    float decelerationRate = 0.135f;
    UIEvent<Vector2> onValueChanged;

    Vector2 velocity() const { return m_velocity; }
    void SetVelocity(Vector2 v) { m_velocity = v; }
    void StopMovement() { m_velocity = {0, 0}; }
    bool isDragging() const { return m_dragging; }

    Vector2 normalizedPosition() const;
    void SetNormalizedPosition(Vector2 p);
    float horizontalNormalizedPosition() const { return normalizedPosition().x; }
    float verticalNormalizedPosition() const { return normalizedPosition().y; }
    void SetHorizontalNormalizedPosition(float v) { SetNormalized(0, v); }
    void SetVerticalNormalizedPosition(float v) { SetNormalized(1, v); }

    void OnInitializePotentialDrag(PointerEventData& data) override;
    void OnBeginDrag(PointerEventData& data) override;
    void OnDrag(PointerEventData& data) override;
    void OnEndDrag(PointerEventData& data) override;
    void OnDisable() override;
    void LateUpdate() override;
    void VisitRefs(RefVisitor& visitor) override;

    /// Advances coasting and the elastic pull by `dt` real seconds (LateUpdate does it every frame).
    void Step(float dt);

  private:
    struct Bounds {
        Vector2 min{0, 0}, max{0, 0};
        Vector2 size() const { return max - min; }
        bool operator==(const Bounds&) const = default;
    };
    RectTransform* ViewRect() const;
    void UpdateBounds() const;
    Vector2 CalculateOffset(Vector2 delta) const;
    void SetContentPosition(Vector2 position);
    void SetNormalized(int axis, float value);

    Vector2 m_velocity{0, 0};
    bool m_dragging = false;
    Vector2 m_pointerStart{0, 0};
    Vector2 m_contentStart{0, 0};
    mutable Bounds m_view, m_content;
    Bounds m_prevView, m_prevContent;
    Vector2 m_prevPosition{0, 0};
    bool m_hasPrev = false;
};

}  // namespace engine
