/*
 * Computes UI rectangles on demand and keeps them in step with the Transforms. A shared generation
 * counter marks layout changes, and each rect recomputes its cache when its stamp, or an
 * ancestor's, no longer matches. Setters first Pull in any direct move of the Transform, then
 * change values, then Push the resulting position back. Geometry queries in world or screen space
 * sync the ancestor chain before using the matrix.
 */
#include "engine/ui/RectTransform.h"

#include <glm/gtc/matrix_inverse.hpp>
#include <vector>

#include "engine/context/Context.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"

namespace engine {
namespace {
// The generation starts at 1 so that a new cache, stamped 0, never passes as valid.
struct LayoutState {
    uint64_t generation = 1;
    int screenW = -1, screenH = -1;
};
LayoutState& L() {
    return ContextState<LayoutState>();
}
}  // namespace

RectTransform::RectTransform() {
    LayoutChanged();
}
// m_cache is deliberately not copied: the copy has its own parent and must compute its own rect.
RectTransform::RectTransform(const RectTransform& other)
    : Component(other),
      m_anchorMin(other.m_anchorMin),
      m_anchorMax(other.m_anchorMax),
      m_pivot(other.m_pivot),
      m_sizeDelta(other.m_sizeDelta),
      m_anchored(other.m_anchored),
      m_anchorRef(other.m_anchorRef),
      m_written(other.m_written) {
    LayoutChanged();
}
// Other caches may hold a pointer to this rect. The new generation makes them fail the check
// before that pointer is followed.
RectTransform::~RectTransform() {
    LayoutChanged();
}

void RectTransform::LayoutChanged() {
    ++L().generation;
}

bool RectTransform::CacheValid() const {
    LayoutState& l = L();
    // Screen size is polled here, so the first query after a resize invalidates the rects.
    if (Input::screenWidth() != l.screenW || Input::screenHeight() != l.screenH) {
        l.screenW = Input::screenWidth(), l.screenH = Input::screenHeight();
        ++l.generation;
        return false;
    }
    // Reparenting does not move the generation, so parents are compared at every level. The
    // generation test comes first because it also vouches for the cached parentRect used by the
    // next step.
    for (const RectTransform* rt = this; rt; rt = rt->m_cache.parentRect) {
        if (rt->m_cache.generation != l.generation || rt->m_cache.parent != rt->transform().parent())
            return false;
    }
    return true;
}

const RectTransform::Cache& RectTransform::Cached() const {
    if (CacheValid()) return m_cache;
    Cache c;
    c.parent = transform().parent();
    c.parentRect = c.parent ? c.parent->gameObject().GetComponent<RectTransform>() : nullptr;
    c.ownCanvas = GetComponent<Canvas>();
    // Each canvas found higher up replaces the last, leaving the topmost one.
    for (Transform* t = &transform(); t; t = t->parent())
        if (Canvas* cv = t->gameObject().GetComponent<Canvas>()) c.rootCanvas = cv;
    if (c.ownCanvas) c.ownCanvas->Refresh();  // may change this rect's values
    Vector2 parentSize(0, 0);
    if (c.parentRect) {
        const Rect pr = c.parentRect->rect();
        parentSize = {pr.width, pr.height};
    }
    // The anchors' span takes a share of the parent: span 1 of a 400 parent with delta -20 gives
    // 380. The pivot is the local origin, so size 100 with pivot 0.25 starts at x -25.
    const Vector2 size = m_sizeDelta + (m_anchorMax - m_anchorMin) * parentSize;
    c.rect = {-m_pivot.x * size.x, -m_pivot.y * size.y, size.x, size.y};
    // Stamped last, because the canvas refresh and the parent's query above can move the
    // generation.
    c.generation = L().generation;
    m_cache = c;
    return m_cache;
}

Vector2 RectTransform::anchoredPosition() const {
    Pull();
    return m_anchored;
}

void RectTransform::SetAnchorMin(Vector2 v) {
    SetAnchors(v, m_anchorMax);
}
void RectTransform::SetAnchorMax(Vector2 v) {
    SetAnchors(m_anchorMin, v);
}

void RectTransform::SetAnchors(Vector2 min, Vector2 max) {
    if (min == m_anchorMin && max == m_anchorMax) return;
    // Without this, the Push in Changed would overwrite a direct move of the Transform that had
    // not been read back yet.
    Pull();
    m_anchorMin = min;
    m_anchorMax = max;
    Changed();
}

void RectTransform::SetPivot(Vector2 v) {
    if (v == m_pivot) return;
    Pull();
    m_pivot = v;
    Changed();
}

void RectTransform::SetSizeDelta(Vector2 v) {
    if (v == m_sizeDelta) return;
    Pull();
    m_sizeDelta = v;
    Changed();
}

void RectTransform::SetAnchoredPosition(Vector2 v) {
    Pull();
    if (v == m_anchored) return;
    m_anchored = v;
    Push();  // a move resizes nothing
}

Vector2 RectTransform::offsetMin() const {
    return anchoredPosition() - m_sizeDelta * m_pivot;
}
Vector2 RectTransform::offsetMax() const {
    return anchoredPosition() + m_sizeDelta * (Vector2(1, 1) - m_pivot);
}

// Moves the lower-left corner and keeps the upper-right one still. With delta 100, pivot 0.5 and
// position 0, going from -50 to -30 gives delta 80 and position 10, so the far edge stays at 50.
void RectTransform::SetOffsetMin(Vector2 v) {
    const Vector2 offset = v - offsetMin();
    m_sizeDelta -= offset;
    m_anchored += offset * (Vector2(1, 1) - m_pivot);
    Changed();
}

void RectTransform::SetOffsetMax(Vector2 v) {
    const Vector2 offset = v - offsetMax();
    m_sizeDelta += offset;
    m_anchored += offset * m_pivot;
    Changed();
}

void RectTransform::Stretch(Vector2 marginMin, Vector2 marginMax) {
    SetAnchors({0, 0}, {1, 1});
    SetOffsetMin(marginMin);
    // Offsets count right and up from the anchor, so an inward margin at the upper right is
    // negative.
    SetOffsetMax(-marginMax);
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
    const int i = axis == Axis::Horizontal ? 0 : 1;
    Pull();
    // Solves the size formula for sizeDelta: 300 wide with anchors 0.25 to 0.75 of a 400 parent
    // needs 300 - 200 = 100.
    m_sizeDelta[i] = size - ParentSize()[i] * (m_anchorMax[i] - m_anchorMin[i]);
    Changed();
}

void RectTransform::SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size) {
    const int i = edge == Edge::Top || edge == Edge::Bottom ? 1 : 0;
    const bool end = edge == Edge::Top || edge == Edge::Right;
    Pull();
    m_anchorMin[i] = m_anchorMax[i] = end ? 1.f : 0.f;
    m_sizeDelta[i] = size;
    // Places the pivot so the near edge lands at the inset. From the right, inset 10, size 100 and
    // pivot 0.5 give -60, and the right edge is at -10.
    m_anchored[i] = end ? -inset - size * (1.f - m_pivot[i]) : inset + size * m_pivot[i];
    Changed();
}

Rect RectTransform::rect() const {
    return Cached().rect;
}

void RectTransform::GetWorldCorners(Vector3 corners[4]) const {
    SyncChain();
    const Rect r = rect();
    const Matrix4x4& m = transform().localToWorldMatrix();
    const Vector2 local[4] = {{r.x, r.y}, {r.x, r.yMax()}, {r.xMax(), r.yMax()}, {r.xMax(), r.y}};
    for (int i = 0; i < 4; ++i) corners[i] = Vector3(m * Vector4(local[i], 0.f, 1.f));
}

Rect RectTransform::ScreenRect() const {
    Vector3 c[4];
    GetWorldCorners(c);
    float x0 = c[0].x, x1 = c[0].x, y0 = c[0].y, y1 = c[0].y;
    for (const Vector3& p : c) {
        x0 = std::min(x0, p.x), x1 = std::max(x1, p.x);
        y0 = std::min(y0, p.y), y1 = std::max(y1, p.y);
    }
    return {x0, y0, x1 - x0, y1 - y0};
}

bool RectTransform::ScreenPointToLocal(Vector2 screen, Vector2& local) const {
    SyncChain();
    // Along the view axis (world +z) onto the rect's plane, so tilted rects hit-test right.
    const Matrix4x4 inv = glm::inverse(transform().localToWorldMatrix());
    // The start depth does not limit the hit, since t may have either sign. The direction has w 0,
    // so translation leaves it alone.
    const Vector3 o = Vector3(inv * Vector4(screen, -1000.f, 1.f));
    const Vector3 d = Vector3(inv * Vector4(0.f, 0.f, 1.f, 0.f));
    // The plane is seen edge-on and has no single point under the pointer; local stays unwritten.
    if (std::abs(d.z) < 1e-6f) return false;
    const float t = -o.z / d.z;
    local = Vector2(o + d * t);
    return true;
}

bool RectTransform::ContainsScreenPoint(Vector2 screen) const {
    Vector2 p;
    if (!ScreenPointToLocal(screen, p)) return false;
    const Rect r = rect();
    return p.x >= r.x && p.x <= r.xMax() && p.y >= r.y && p.y <= r.yMax();
}

RectTransform* RectTransform::parentRect() const {
    return Cached().parentRect;
}

Canvas* RectTransform::canvas() const {
    return Cached().rootCanvas;
}

void RectTransform::Sync() const {
    Pull();
    Push();
}

// Collects rects upward, then syncs them in reverse so parents go first. The array bounds the walk
// to the nearest 64.
void RectTransform::SyncChain() const {
    RectTransform* chain[64];
    int n = 0;
    for (const RectTransform* rt = this; rt && n < 64; rt = rt->parentRect())
        chain[n++] = const_cast<RectTransform*>(rt);
    while (n > 0) chain[--n]->Sync();
}

Vector2 RectTransform::ParentSize() const {
    const RectTransform* p = parentRect();
    if (!p) return {0, 0};
    const Rect r = p->rect();
    return {r.width, r.height};
}

// The result is in the parent's local units, as localPosition needs. Split anchors are blended by
// the pivot: a parent from -200 to 200 with anchors 0 and 1 and pivot 0.5 gives 0.
Vector2 RectTransform::AnchorReference(Vector2 parentSize, const Rect& parentRect) const {
    const Vector2 origin(parentRect.x, parentRect.y);
    const Vector2 aMin = origin + m_anchorMin * parentSize;
    const Vector2 aMax = origin + m_anchorMax * parentSize;
    return aMin + (aMax - aMin) * m_pivot;
}

// A position other than the last one written means something else moved the Transform. The old
// m_anchorRef is subtracted because that position was based on it: reference 100 and a move to 150
// give anchored 50.
void RectTransform::Pull() const {
    const Vector3 lp = transform().localPosition();
    if (lp.x != m_written.x || lp.y != m_written.y) {
        m_anchored = Vector2(lp.x, lp.y) - m_anchorRef;
        m_written = Vector2(lp.x, lp.y);
    }
}

void RectTransform::Push() const {
    const RectTransform* p = parentRect();
    const Rect pr = p ? p->rect() : Rect{};
    m_anchorRef = AnchorReference({pr.width, pr.height}, pr);
    const Vector2 target = m_anchorRef + m_anchored;
    if (target != m_written) {
        Vector3 lp = transform().localPosition();
        lp.x = target.x;
        lp.y = target.y;
        // Recorded with the write so that the next Pull does not take it for an outside move.
        m_written = target;
        transform().SetLocalPosition(lp);
    }
}

// Only this Transform is written; children pick up the new size when they are next synced.
void RectTransform::Changed() {
    ++L().generation;
    Push();
}

GameObject* CreateUIObject(const std::string& name, Transform* parent) {
    GameObject* go = GameObject::Create(name, parent);
    go->AddComponent<RectTransform>();
    return go;
}

RectTransform& EnsureRectTransform(GameObject& object) {
    if (RectTransform* rt = object.GetComponent<RectTransform>()) return *rt;
    return *object.AddComponent<RectTransform>();
}

}  // namespace engine
