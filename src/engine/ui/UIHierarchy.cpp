#include "engine/ui/UIHierarchy.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutController.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {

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
    return {x0, y0, std::max(0.f, x1 - x0), std::max(0.f, y1 - y0)};
}

void Visit(GameObject& go, State state, std::vector<UIElement>* out) {
    if (!go.activeSelf() || go.IsDestroying()) return;
    for (const auto& c : go.components()) {
        if (!c->enabled()) continue;
        if (auto* layout = dynamic_cast<ILayoutController*>(c.get())) layout->ApplyLayout();
    }
    RectTransform* rt = go.GetComponent<RectTransform>();
    if (rt) rt->Sync();
    RectMask* mask = nullptr;
    for (const auto& c : go.components()) {
        if (!c->enabled()) continue;
        if (auto* group = dynamic_cast<CanvasGroup*>(c.get())) {
            state.alpha = group->ignoreParentGroups ? group->alpha : state.alpha * group->alpha;
            state.blocks = group->ignoreParentGroups ? group->blocksRaycasts : state.blocks && group->blocksRaycasts;
        } else if (auto* m = dynamic_cast<RectMask*>(c.get())) {
            mask = m;
        }
    }
    if (out) {
        for (const auto& c : go.components()) {
            auto* g = dynamic_cast<Graphic*>(c.get());
            if (g && g->enabled()) out->push_back({g, state.canvas, state.clipped, state.clip, state.alpha, state.blocks});
        }
    }
    if (mask && rt) {
        Rect r = rt->ScreenRect();
        r = {r.x - mask->padding, r.y - mask->padding, r.width + 2 * mask->padding, r.height + 2 * mask->padding};
        state.clip = state.clipped ? Intersect(state.clip, r) : r;
        state.clipped = true;
    }
    // Children may be re-parented by callbacks later in the frame, never during this walk.
    for (Transform* child : go.transform().children()) Visit(child->gameObject(), state, out);
}

void Walk(std::vector<UIElement>* out) {
    for (Canvas* canvas : Canvas::RootCanvases()) {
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

void UIHierarchy::LayoutAll() { Walk(nullptr); }

}  // namespace engine
