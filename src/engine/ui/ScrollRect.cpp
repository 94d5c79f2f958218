/*
 * Scrolls by writing the content's anchoredPosition: the drag handlers place it directly, Step
 * coasts or springs it between drags, and the normalized setters jump it. They all measure through
 * UpdateBounds, which caches both rects in the viewport's local space. CalculateOffset reads only
 * that cache, so the bounds must be fresh before it is called. Step also measures the drag
 * velocity and tells the listeners, so a move made by a setter or a drag is heard at the following
 * Step.
 */
#include "engine/ui/ScrollRect.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/GameObject.h"
#include "engine/time/Time.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {

/// How far content dragged `over` units past the edge is drawn: less and less the further.
float RubberDelta(float over, float viewSize) {
    // A view without size would divide by zero below.
    if (viewSize <= 0) return 0;
    // The result approaches viewSize but never reaches it. With a view of 500, 100 units past the
    // edge are drawn as about 49.5: 1 - 1 / 1.11 is 0.099, times 500.
    return (1.f - 1.f / (std::abs(over) * 0.55f / viewSize + 1.f)) * viewSize * (over < 0 ? -1.f : 1.f);
}

/// A critically damped spring towards `target` (the classic game-gems smoothing).
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float dt) {
    // The floor keeps omega finite when the elasticity is zero.
    smoothTime = std::max(0.0001f, smoothTime);
    const float omega = 2.f / smoothTime;
    const float x = omega * dt;
    const float decay = 1.f / (1.f + x + 0.48f * x * x + 0.235f * x * x * x);
    const float change = current - target;
    const float temp = (velocity + omega * change) * dt;
    velocity = (velocity - omega * temp) * decay;
    float out = target + (change + temp) * decay;
    // A step that would pass the target lands on it, and the velocity becomes zero, so the spring
    // does not swing back and forth.
    if ((target - current > 0.f) == (out > target)) {
        out = target;
        velocity = dt > 0 ? (out - target) / dt : 0.f;
    }
    return out;
}

}  // namespace

RectTransform* ScrollRect::ViewRect() const {
    if (RectTransform* v = viewport.Get()) return v;
    return &EnsureRectTransform(gameObject());
}

// Const because it writes only the mutable caches, which lets normalizedPosition measure on
// demand.
void ScrollRect::UpdateBounds() const {
    RectTransform* view = ViewRect();
    const Rect vr = view->rect();
    m_view = {{vr.x, vr.y}, {vr.xMax(), vr.yMax()}};
    RectTransform* c = content.Get();
    if (!c) {
        // Without content both rects are equal, so no offset is ever asked for.
        m_content = m_view;
        return;
    }
    Vector3 corners[4];
    c->GetWorldCorners(corners);
    Vector2 lo(std::numeric_limits<float>::max()), hi(-std::numeric_limits<float>::max());
    for (const Vector3& w : corners) {
        // Going through world space takes the content's own scale and rotation into account; the
        // result is the box around the four turned corners.
        const Vector2 p(view->transform().InverseTransformPoint(w));
        lo = glm::min(lo, p);
        hi = glm::max(hi, p);
    }
    // Content smaller than the view behaves as if padded to the view's size around its pivot.
    Vector2 size = hi - lo, centre = (lo + hi) * 0.5f;
    const Vector2 excess = m_view.size() - size;
    for (int a = 0; a < 2; ++a) {
        if (excess[a] > 0) {
            // For a view 400 high, content 100 high and a pivot y of 1, the centre drops by 150
            // and the height becomes 400, so the top edge stays where it was.
            centre[a] -= excess[a] * (c->pivot()[a] - 0.5f);
            size[a] = m_view.size()[a];
        }
    }
    m_content = {centre - size * 0.5f, centre + size * 0.5f};
}

// Returns the correction that closes a gap at an edge once the content has moved by `delta`. With
// a view of 0..100, content at -50..150 and a delta of 80, the left edge would sit at 30, so the
// offset is -30. A switched-off axis gets zero.
Vector2 ScrollRect::CalculateOffset(Vector2 delta) const {
    Vector2 offset(0, 0);
    if (movementType == MovementType::Unrestricted) return offset;
    Vector2 min = m_content.min + delta, max = m_content.max + delta;
    if (horizontal) {
        const float minOffset = m_view.min.x - min.x, maxOffset = m_view.max.x - max.x;
        if (minOffset < -0.001f)
            offset.x = minOffset;
        else if (maxOffset > 0.001f)
            offset.x = maxOffset;
    }
    if (vertical) {
        // Top first: content shorter than the view stays at the top.
        const float minOffset = m_view.min.y - min.y, maxOffset = m_view.max.y - max.y;
        if (maxOffset > 0.001f)
            offset.y = maxOffset;
        else if (minOffset < -0.001f)
            offset.y = minOffset;
    }
    return offset;
}

void ScrollRect::SetContentPosition(Vector2 position) {
    RectTransform* c = content.Get();
    if (!c) return;
    const Vector2 current = c->anchoredPosition();
    if (!horizontal) position.x = current.x;
    if (!vertical) position.y = current.y;
    if (position != current) {
        c->SetAnchoredPosition(position);
        // Callers go on to compare or report the bounds, so the cache must follow the move.
        UpdateBounds();
    }
}

Vector2 ScrollRect::normalizedPosition() const {
    UpdateBounds();
    Vector2 out(0, 0);
    for (int a = 0; a < 2; ++a) {
        // The length that does not fit in the view. With a view of 0..100 and content at -50..250
        // it is 200, and the position is 50 / 200 = 0.25. Content pulled past an edge gives values
        // outside 0..1.
        const float hidden = m_content.size()[a] - m_view.size()[a];
        if (hidden <= 0.001f)
            out[a] = m_view.min[a] > m_content.min[a] + 0.001f ? 1.f : 0.f;
        else
            out[a] = (m_view.min[a] - m_content.min[a]) / hidden;
    }
    return out;
}

void ScrollRect::SetNormalizedPosition(Vector2 p) {
    SetNormalized(0, p.x);
    SetNormalized(1, p.y);
}

void ScrollRect::SetNormalized(int axis, float value) {
    RectTransform* c = content.Get();
    if (!c) return;
    UpdateBounds();
    const float hidden = m_content.size()[axis] - m_view.size()[axis];
    // The inverse of normalizedPosition: 0.25 with 200 hidden and a view starting at 0 wants the
    // content to start at -50. The value is not clamped.
    const float wantedMin = m_view.min[axis] - value * hidden;
    const float delta = wantedMin - m_content.min[axis];
    if (std::abs(delta) <= 0.01f) return;
    Vector2 pos = c->anchoredPosition();
    pos[axis] += delta;
    c->SetAnchoredPosition(pos);
    // Otherwise an earlier fling would carry the content away from the requested place.
    m_velocity[axis] = 0;
    UpdateBounds();
}

void ScrollRect::OnInitializePotentialDrag(PointerEventData& data) {
    (void)data;
    // Stops a running coast, so the velocity blend in Step starts from rest.
    m_velocity = {0, 0};
}

void ScrollRect::OnBeginDrag(PointerEventData& data) {
    RectTransform* c = content.Get();
    if (!c) return;
    UpdateBounds();
    Vector2 local;
    // When the point cannot be converted, m_dragging is not set and OnDrag ignores the moves that
    // follow.
    if (!ViewRect()->ScreenPointToLocal(data.position, local)) return;
    m_pointerStart = local;
    m_contentStart = c->anchoredPosition();
    m_dragging = true;
}

void ScrollRect::OnDrag(PointerEventData& data) {
    RectTransform* c = content.Get();
    if (!m_dragging || !c) return;
    Vector2 local;
    if (!ViewRect()->ScreenPointToLocal(data.position, local)) return;
    UpdateBounds();
    // Measured from the start of the drag and not from the last move, so the rubber shift below
    // never accumulates.
    Vector2 position = m_contentStart + (local - m_pointerStart);
    const Vector2 offset = CalculateOffset(position - c->anchoredPosition());
    position += offset;
    if (movementType == MovementType::Elastic) {
        // The offset has already put the content back at the edge; this lets part of the overshoot
        // through again. For an offset of -100 in a view of 500 it adds about 49.5.
        for (int a = 0; a < 2; ++a)
            if (offset[a] != 0) position[a] -= RubberDelta(offset[a], m_view.size()[a]);
    }
    SetContentPosition(position);
}

void ScrollRect::OnEndDrag(PointerEventData& data) {
    (void)data;
    m_dragging = false;
}

void ScrollRect::OnDisable() {
    m_dragging = false;
    m_velocity = {0, 0};
}

void ScrollRect::LateUpdate() {
    // Unscaled time keeps the scrolling independent of the game's time scale.
    Step(Time::unscaledDeltaTime());
}

void ScrollRect::Step(float dt) {
    RectTransform* c = content.Get();
    if (!c) return;
    UpdateBounds();
    const Vector2 offset = CalculateOffset({0, 0});
    // A drag owns the position, and content at rest inside its edges needs no work.
    if (!m_dragging && dt > 0 && (offset != Vector2(0, 0) || m_velocity != Vector2(0, 0))) {
        const Vector2 current = c->anchoredPosition();
        Vector2 position = current;
        for (int a = 0; a < 2; ++a) {
            if (movementType == MovementType::Elastic && offset[a] != 0) {
                float speed = m_velocity[a];
                // The target is the edge itself, since current plus offset closes the gap exactly.
                position[a] = SmoothDamp(current[a], current[a] + offset[a], speed, elasticity, dt);
                m_velocity[a] = std::abs(speed) < 1.f ? 0.f : speed;
            } else if (inertia) {
                // Raising the rate to dt makes the slowdown independent of the frame rate: at
                // 0.135, a speed of 1000 is 135 after one second, however many steps it took.
                m_velocity[a] *= std::pow(decelerationRate, dt);
                if (std::abs(m_velocity[a]) < 1.f) m_velocity[a] = 0;
                position[a] += m_velocity[a] * dt;
            } else {
                m_velocity[a] = 0;
            }
        }
        // The cached bounds still belong to `current`, so the whole move is passed as the delta.
        if (movementType == MovementType::Clamped) position += CalculateOffset(position - current);
        SetContentPosition(position);
    }
    const Vector2 now = c->anchoredPosition();
    if (m_dragging && inertia && dt > 0 && m_hasPrev) {
        const Vector2 fresh = (now - m_prevPosition) / dt;
        // Blending smooths uneven pointer moves: a 0.016 s frame takes 16% of the fresh speed.
        // Holding the pointer still lets the velocity die down, so a release after a pause does
        // not fling.
        m_velocity = glm::mix(m_velocity, fresh, std::min(1.f, dt * 10.f));
    }
    if (!m_hasPrev || m_view != m_prevView || m_content != m_prevContent || now != m_prevPosition) {
        // The first Step only records a baseline and notifies nobody.
        const bool notify = m_hasPrev;
        // Stored before the listeners run, so a listener that moves the content is noticed by the
        // next Step.
        m_prevView = m_view, m_prevContent = m_content, m_prevPosition = now, m_hasPrev = true;
        if (notify) onValueChanged.Invoke(normalizedPosition());
    }
}

void ScrollRect::VisitRefs(RefVisitor& visitor) {
    Behaviour::VisitRefs(visitor);
    visitor(content)(viewport);
    onValueChanged.VisitRefs(visitor);
}

}  // namespace engine
