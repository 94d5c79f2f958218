#pragma once
#include "engine/core/Ref.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UIEvent.h"

namespace engine {

class RectTransform;

/// A value between minValue and maxValue shown by a fill rect (stretched from the start
/// edge, or the fill amount of a Filled image) and an optional handle; dragging or pressing
/// along it sets the value.
class Slider : public Selectable, public IDragHandler, public IInitializePotentialDragHandler {
  public:
    enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

    Ref<RectTransform> fillRect;
    Ref<RectTransform> handleRect;
    Direction direction = Direction::LeftToRight;
    UIEvent<float> onValueChanged;

    float minValue() const { return m_min; }
    float maxValue() const { return m_max; }
    bool wholeNumbers() const { return m_whole; }
    /// The value is clamped again to the new range (telling listeners when it moves).
    void SetMinValue(float v);
    void SetMaxValue(float v);
    void SetWholeNumbers(bool whole);

    float value() const { return m_value; }
    /// Clamps to the range (and rounds when wholeNumbers); listeners hear a change.
    void SetValue(float v);
    void SetValueWithoutNotify(float v);
    /// 0..1 along the range (0 when the range is empty).
    float normalizedValue() const;
    void SetNormalizedValue(float t);

    void OnPointerDown(PointerEventData& data) override;
    void OnDrag(PointerEventData& data) override;
    void OnInitializePotentialDrag(PointerEventData& data) override;
    void OnEnable() override;
    void VisitRefs(RefVisitor& visitor) override;

    /// Places the fill and the handle for the current value.
    void UpdateVisuals();

  private:
    void Set(float v, bool notify);
    float Clamp(float v) const;
    void ValueFromPointer(Vector2 screen);
    int axis() const;
    bool reversed() const;

    float m_min = 0.f;
    float m_max = 1.f;
    bool m_whole = false;
    float m_value = 0.f;
};

}  // namespace engine
