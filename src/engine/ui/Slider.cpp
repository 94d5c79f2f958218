/*
 * Keeps a value within a range and mirrors it in the anchors of the fill and the handle. A pointer
 * position becomes a fraction of the track, then a value, and ends in Set like the other changes.
 * Set alone writes m_value: it clamps, drops a value that is no change, redraws and then notifies.
 */
#include "engine/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void Slider::SetMinValue(float v) {
    m_min = v;
    Set(m_value, true);
    // Set returns early when the value stays, yet its place can change: 5 in 0..10 sits at 0.5,
    // but at 0.25 once the maximum is 20. The other range setters redraw for the same reason.
    UpdateVisuals();
}

void Slider::SetMaxValue(float v) {
    m_max = v;
    Set(m_value, true);
    UpdateVisuals();
}

void Slider::SetWholeNumbers(bool whole) {
    m_whole = whole;
    Set(m_value, true);
    UpdateVisuals();
}

void Slider::SetValue(float v) {
    Set(v, true);
}
void Slider::SetValueWithoutNotify(float v) {
    Set(v, false);
}

float Slider::normalizedValue() const {
    // An empty range would divide by zero.
    if (m_min == m_max) return 0.f;
    return std::clamp((m_value - m_min) / (m_max - m_min), 0.f, 1.f);
}

void Slider::SetNormalizedValue(float t) {
    SetValue(m_min + (m_max - m_min) * std::clamp(t, 0.f, 1.f));
}

float Slider::Clamp(float v) const {
    // std::clamp needs its bounds in order, and the minimum may be above the maximum.
    float c = std::clamp(v, std::min(m_min, m_max), std::max(m_min, m_max));
    if (m_whole) c = std::round(c);
    return c;
}

void Slider::Set(float v, bool notify) {
    const float c = Clamp(v);
    if (c == m_value) return;
    m_value = c;
    // Listeners run last, so they find the value and the visuals already in step.
    UpdateVisuals();
    if (notify) onValueChanged.Invoke(m_value);
}

int Slider::axis() const {
    return direction == Direction::LeftToRight || direction == Direction::RightToLeft ? 0 : 1;
}

bool Slider::reversed() const {
    return direction == Direction::RightToLeft || direction == Direction::TopToBottom;
}

void Slider::UpdateVisuals() {
    const float t = normalizedValue();
    const int a = axis();
    if (RectTransform* fill = fillRect.Get()) {
        Image* image = fill->GetComponent<Image>();
        if (image && image->type == Image::Type::Filled) {
            image->fillAmount = t;
        } else {
            // Only the slider's axis is changed. At t = 0.3 the fill spans 0..0.3, or 0.7..1 when
            // reversed.
            Vector2 min = fill->anchorMin(), max = fill->anchorMax();
            min[a] = reversed() ? 1.f - t : 0.f;
            max[a] = reversed() ? 1.f : t;
            fill->SetAnchors(min, max);
        }
    }
    if (RectTransform* handle = handleRect.Get()) {
        Vector2 min = handle->anchorMin(), max = handle->anchorMax();
        // Equal anchors pin the handle to a point on the axis instead of stretching it.
        min[a] = max[a] = reversed() ? 1.f - t : t;
        handle->SetAnchors(min, max);
    }
}

// Leaves the value alone when the point cannot be converted or the track has no length.
void Slider::ValueFromPointer(Vector2 screen) {
    // The area the fill or the handle moves in: their parent, else the slider itself.
    RectTransform* area = nullptr;
    if (RectTransform* r = fillRect.Get()) area = r->parentRect();
    if (!area)
        if (RectTransform* r = handleRect.Get()) area = r->parentRect();
    if (!area) area = &EnsureRectTransform(gameObject());
    Vector2 local;
    if (!area->ScreenPointToLocal(screen, local)) return;
    const Rect r = area->rect();
    const int a = axis();
    const float start = a == 0 ? r.x : r.y, length = a == 0 ? r.width : r.height;
    if (length <= 0) return;
    // With a track starting at -100 and 200 long, a local position of 50 gives 0.75, or 0.25 after
    // the reversal below. Points past the ends stick to them.
    float t = std::clamp((local[a] - start) / length, 0.f, 1.f);
    if (reversed()) t = 1.f - t;
    SetNormalizedValue(t);
}

void Slider::OnPointerDown(PointerEventData& data) {
    // The base goes first to record the press and its tint.
    Selectable::OnPointerDown(data);
    if (IsInteractable()) ValueFromPointer(data.position);
}

void Slider::OnDrag(PointerEventData& data) {
    if (IsInteractable()) ValueFromPointer(data.position);
}

void Slider::OnInitializePotentialDrag(PointerEventData& data) {
    // Sliders follow the finger at once.
    data.useDragThreshold = false;
}

void Slider::OnEnable() {
    Selectable::OnEnable();
    // The direction and the rects are plain fields that redraw nothing when set, so the layout is
    // brought up to date here.
    UpdateVisuals();
}

void Slider::VisitRefs(RefVisitor& visitor) {
    Selectable::VisitRefs(visitor);
    visitor(fillRect)(handleRect);
    onValueChanged.VisitRefs(visitor);
}

}  // namespace engine
