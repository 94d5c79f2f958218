/*
 * Keeps a per-context list of enabled canvases and fits root canvases to the screen. OnEnable and
 * OnDisable maintain the list, which RootCanvases filters and sorts into drawing order. Refresh
 * takes the scale from a CanvasScaler on the same object and sizes the rect so that size times
 * scale equals the screen, returning early while neither has changed.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>

#include "engine/context/Context.h"
#include "engine/core/GameObject.h"
#include "engine/core/InsertionSort.h"
#include "engine/input/Input.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/HierarchyOrder.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIHierarchy.h"

namespace engine {
namespace {
struct CanvasState {
    std::vector<Canvas*> canvases;
    Rect safeArea;
};
std::vector<Canvas*>& Registry() {
    return ContextState<CanvasState>().canvases;
}
Rect& SafeAreaSetting() {
    return ContextState<CanvasState>().safeArea;
}
Vector2 ScreenSize() {
    return {float(Input::screenWidth()), float(Input::screenHeight())};
}
}  // namespace

Canvas::Canvas() {
    RectTransform::LayoutChanged();
}
// A copy starts unregistered and with no remembered screen size, so its first Refresh as a root
// does the full work.
Canvas::Canvas(const Canvas& other) : Component(other), sortingOrder(other.sortingOrder) {
    RectTransform::LayoutChanged();
}

Canvas::~Canvas() {
    // Without this, a canvas destroyed while still enabled would leave a dangling pointer in the
    // list.
    if (m_registered) std::erase(Registry(), this);
    RectTransform::LayoutChanged();
}

float Canvas::scaleFactor() const {
    const auto* scaler = GetComponent<CanvasScaler>();
    return scaler ? scaler->ScaleFor(ScreenSize()) : 1.f;
}

Vector2 Canvas::size() const {
    const_cast<Canvas*>(this)->Refresh();  // the scaler's fields may have changed since
    const Rect r = EnsureRectTransform(gameObject()).rect();
    return {r.width, r.height};
}

bool Canvas::isRootCanvas() const {
    for (Transform* t = transform().parent(); t; t = t->parent())
        if (t->gameObject().GetComponent<Canvas>()) return false;
    return true;
}

void Canvas::Refresh() {
    if (!isRootCanvas()) return;
    const int w = Input::screenWidth(), h = Input::screenHeight();
    const float s = scaleFactor();
    if (w == m_screenW && h == m_screenH && s == m_scale) return;
    m_screenW = w, m_screenH = h, m_scale = s;
    RectTransform& rt = EnsureRectTransform(gameObject());
    rt.SetPivot({0.5f, 0.5f});
    // A 1080 x 1920 screen at scale 2 gives 540 x 960 units; the centre pivot at (540, 960) and
    // the scale of 2 make it cover the screen.
    rt.SetSizeDelta({float(w) / s, float(h) / s});
    rt.SetAnchoredPosition({float(w) * 0.5f, float(h) * 0.5f});
    transform().SetLocalScale({s, s, 1.f});
    transform().SetLocalRotation(math::Identity());
}

std::vector<Canvas*> Canvas::RootCanvases() {
    std::vector<Canvas*> out;
    RootCanvases(out);
    return out;
}

void Canvas::RootCanvases(std::vector<Canvas*>& out) {
    out.clear();
    for (Canvas* c : Registry())
        if (c->isActiveAndEnabled() && !c->gameObject().IsTemplate() && c->isRootCanvas()) out.push_back(c);
    InsertionSort(out.begin(), out.end(), [](Canvas* a, Canvas* b) {
        if (a->sortingOrder != b->sortingOrder) return a->sortingOrder < b->sortingOrder;
        return HierarchyBefore(a->gameObject(), b->gameObject());
    });
}

void Canvas::ForceUpdateCanvases() {
    UIHierarchy::LayoutAll();
}

Rect Canvas::safeArea() {
    const Vector2 screen = ScreenSize();
    const Rect s = SafeAreaSetting();
    // An unset or empty area means the whole screen.
    if (s.width <= 0 || s.height <= 0) return {0, 0, screen.x, screen.y};
    const float x0 = std::clamp(s.x, 0.f, screen.x), y0 = std::clamp(s.y, 0.f, screen.y);
    // Clamping from x0 and y0 keeps the size from going negative: x -20 with width 500 becomes 0
    // to 480.
    const float x1 = std::clamp(s.xMax(), x0, screen.x), y1 = std::clamp(s.yMax(), y0, screen.y);
    return {x0, y0, x1 - x0, y1 - y0};
}

void Canvas::SetSafeArea(const Rect& pixels) {
    SafeAreaSetting() = pixels;
}

void Canvas::OnEnable() {
    if (!m_registered) Registry().push_back(this);
    m_registered = true;
}

void Canvas::OnDisable() {
    if (m_registered) std::erase(Registry(), this);
    m_registered = false;
}

}  // namespace engine
