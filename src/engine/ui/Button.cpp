/*
 * Pointer clicks and direct calls share one check, active, enabled and interactable, before
 * onClick is invoked.
 */
#include "engine/ui/Button.h"

namespace engine {

void Button::OnPointerClick(PointerEventData& data) {
    (void)data;
    Click();
}

void Button::Click() {
    if (!isActiveAndEnabled() || !IsInteractable()) return;
    onClick.Invoke();
}

void Button::VisitRefs(RefVisitor& visitor) {
    Selectable::VisitRefs(visitor);
    onClick.VisitRefs(visitor);
}

}  // namespace engine
