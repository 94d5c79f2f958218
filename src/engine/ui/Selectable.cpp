/*
 * Turns the interactable switch, the pointer's press and the canvas groups above into a tint on
 * the target graphic. Events change a flag and call RefreshState, which picks the colour and
 * starts a fade; Update then carries the fade on. The state is also polled each frame, because
 * group changes send no notice.
 */
#include "engine/ui/Selectable.h"

#include "engine/core/GameObject.h"
#include "engine/time/Time.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"

namespace engine {
namespace {
Color Scaled(const Color& c, float k) {
    return {c.r * k, c.g * k, c.b * k, c.a * k};
}
}  // namespace

void Selectable::SetInteractable(bool interactable) {
    if (m_interactable == interactable) return;
    m_interactable = interactable;
    // Otherwise the widget would look pressed when it is switched on again.
    if (!interactable) m_pressed = false;
    RefreshState(true);
}

bool Selectable::IsInteractable() const {
    if (!m_interactable) return false;
    // The walk starts at the widget's own object, so a group beside it counts too. The nearest
    // enabled group is asked first; one that ignores its parents ends the walk before a blocking
    // group higher up is seen.
    for (Transform* t = &transform(); t; t = t->parent()) {
        for (const auto& c : t->gameObject().components()) {
            auto* g = dynamic_cast<CanvasGroup*>(c.get());
            if (!g || !g->enabled()) continue;
            if (!g->interactable) return false;
            if (g->ignoreParentGroups) return true;
        }
    }
    return true;
}

void Selectable::OnPointerDown(PointerEventData& data) {
    (void)data;
    if (!IsInteractable()) return;
    m_pressed = true;
    RefreshState(false);
}

void Selectable::OnPointerUp(PointerEventData& data) {
    (void)data;
    // Cleared even when the widget was disabled during the press, so no press outlives the
    // pointer.
    m_pressed = false;
    RefreshState(false);
}

void Selectable::Awake() {
    // A graphic assigned beforehand is kept.
    if (!targetGraphic) targetGraphic = GetComponent<Graphic>();
}

void Selectable::OnEnable() {
    RefreshState(true);
}

void Selectable::OnDisable() {
    m_pressed = false;
    // Update may not run again to finish a fade, so the colour is set at once.
    RefreshState(true);
}

void Selectable::Update() {
    // A canvas group can switch interactability without telling us.
    RefreshState(false);
    if (m_fade >= 1.f) return;
    const float duration = colors.fadeDuration;
    m_fade = duration > 0 ? std::min(1.f, m_fade + Time::unscaledDeltaTime() / duration) : 1.f;
    if (Graphic* g = targetGraphic.Get()) g->SetTint(Lerp(m_from, m_to, m_fade));
}

void Selectable::RefreshState(bool instant) {
    Graphic* g = targetGraphic.Get();
    if (!g || transition != Transition::ColorTint) return;
    const bool disabled = !IsInteractable();
    const Color& base = disabled      ? colors.disabledColor
                        : isPressed() ? colors.pressedColor
                                      : colors.normalColor;
    const Color target = Scaled(base, colors.colorMultiplier);
    // Called every frame, so an unchanged target must not restart the fade.
    if (target == m_to && !instant) return;
    m_to = target;
    // Starting from the tint shown now keeps an interrupted fade from jumping.
    m_from = g->tint();
    m_fade = instant || colors.fadeDuration <= 0 ? 1.f : 0.f;
    if (m_fade >= 1.f) g->SetTint(target);
}

void Selectable::VisitRefs(RefVisitor& visitor) {
    Behaviour::VisitRefs(visitor);
    visitor(targetGraphic);
}

}  // namespace engine
