/*
 * Finds the topmost graphic under a screen point by scanning the collected elements backwards,
 * since later ones are drawn on top.
 */
#include "engine/ui/UIRaycaster.h"

#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace engine {

bool UIRaycaster::Hits(const UIElement& e, Vector2 p) {
    const Graphic* g = e.graphic;
    if (!e.blocksRaycasts || !g->raycastTarget || !g->isActiveAndEnabled()) return false;
    if (e.clipped && !(p.x >= e.clip.x && p.x <= e.clip.xMax() && p.y >= e.clip.y && p.y <= e.clip.yMax()))
        return false;
    // The rect test is done in local space, so it follows the graphic's transform; a point that
    // cannot be converted is a miss. The graphic's own check runs last and may still refuse.
    const RectTransform& rt = g->rectTransform();
    Vector2 local;
    if (!rt.ScreenPointToLocal(p, local)) return false;
    const Rect r = rt.rect();
    if (local.x < r.x || local.x > r.xMax() || local.y < r.y || local.y > r.yMax()) return false;
    return g->IsRaycastLocationValid(local);
}

Graphic* UIRaycaster::RaycastTop(const std::vector<UIElement>& elements, Vector2 screen) {
    for (auto it = elements.rbegin(); it != elements.rend(); ++it)
        if (Hits(*it, screen)) return it->graphic;
    return nullptr;
}

}  // namespace engine
