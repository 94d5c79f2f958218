/*
 * Walks the object tree under each root canvas, parents before children, and turns nested groups
 * and masks into flat per-graphic values. An object's layout controllers run first, then its rect
 * is synced, then its graphics are listed, and only then are its children visited. Both entry
 * points share this walk; LayoutAll passes no list, so only the layout work has a lasting effect.
 */
#include "engine/ui/UIHierarchy.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/ScratchBuffer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ComponentRoles.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutController.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {

// What an object inherits from its ancestors. It is passed by value, so changes reach descendants
// but not siblings.
struct State {
    Canvas* canvas = nullptr;
    bool clipped = false;
    Rect clip;
    float alpha = 1.f;
    bool blocks = true;
};

Rect Intersect(const Rect& a, const Rect& b) {
    const float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    const float x1 = std::min(a.xMax(), b.xMax()), y1 = std::min(a.yMax(), b.yMax());
    // Rects that do not meet give size 0, never a negative one: spans 0 to 10 and 20 to 30 have
    // width 0.
    return {x0, y0, std::max(0.f, x1 - x0), std::max(0.f, y1 - y0)};
}

void Visit(GameObject& go, State state, std::vector<UIElement>* out) {
    if (!go.activeSelf() || go.IsDestroying()) return;
    RectTransform* rt = nullptr;
    RectMask* mask = nullptr;
    for (const auto& c : go.components()) {
        const ComponentRole& role = RoleOf(*c);
        // Read before the enabled check, so a disabled rect component is still synced.
        if (role.rect) rt = role.rect;
        if (!c->enabled()) continue;
        if (role.layout) role.layout->ApplyLayout();
        if (role.group) {
            const CanvasGroup& g = *role.group;
            // Nested groups multiply: 0.5 inside 0.5 gives 0.25, unless the inner one ignores its
            // parents.
            state.alpha = g.ignoreParentGroups ? g.alpha : state.alpha * g.alpha;
            state.blocks = g.ignoreParentGroups ? g.blocksRaycasts : state.blocks && g.blocksRaycasts;
        }
        if (role.mask) mask = role.mask;
    }
    if (rt) rt->Sync();
    if (out) {
        // A second pass, because a group may come after the graphic in the component list and must
        // still affect it.
        for (const auto& c : go.components()) {
            Graphic* g = RoleOf(*c).graphic;
            if (g && g->enabled())
                out->push_back({g, state.canvas, state.clipped, state.clip, state.alpha, state.blocks});
        }
    }
    // Applied after this object's graphics are listed, so the mask clips its descendants but not
    // its own graphic.
    if (mask && rt) {
        Rect r = rt->ScreenRect();
        r = {r.x - mask->padding, r.y - mask->padding, r.width + 2 * mask->padding,
             r.height + 2 * mask->padding};
        state.clip = state.clipped ? Intersect(state.clip, r) : r;
        state.clipped = true;
    }
    // Children may be re-parented by callbacks later in the frame, never during this walk.
    for (Transform* child : go.transform().children()) Visit(child->gameObject(), state, out);
}

void Walk(std::vector<UIElement>* out) {
    ScratchBuffer<Canvas*> roots;
    Canvas::RootCanvases(*roots);
    for (Canvas* canvas : *roots) {
        canvas->Refresh();
        State s;
        s.canvas = canvas;
        Visit(canvas->gameObject(), s, out);
    }
}

}  // namespace

void UIHierarchy::Collect(std::vector<UIElement>& out) {
    out.clear();
    Walk(&out);
}

void UIHierarchy::LayoutAll() {
    Walk(nullptr);
}

}  // namespace engine
