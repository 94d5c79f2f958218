/*
 * Turns the safe area from pixels into anchor fractions of the screen, so the rect covers it
 * whatever units its full-screen parent is laid out in.
 */
#include "engine/ui/SafeArea.h"

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void SafeArea::ApplyLayout() {
    const float w = float(Input::screenWidth()), h = float(Input::screenHeight());
    const Rect safe = Canvas::safeArea();
    RectTransform& rt = EnsureRectTransform(gameObject());
    // A bottom inset of 100 pixels on a screen 2000 high gives min.y = 0.05.
    const Vector2 min(safe.x / w, safe.y / h), max(safe.xMax() / w, safe.yMax() / h);
    if (rt.anchorMin() == min && rt.anchorMax() == max && rt.sizeDelta() == Vector2(0, 0) &&
        rt.anchoredPosition() == Vector2(0, 0))
        return;
    rt.SetAnchors(min, max);
    rt.SetSizeDelta({0, 0});
    rt.SetAnchoredPosition({0, 0});
}

}  // namespace engine
