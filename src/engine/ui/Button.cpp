/*
 * Funnels pointer clicks and scripted clicks through one check, then runs a feedback shared by all
 * buttons before the button's own listeners.
 */
#include "engine/ui/Button.h"

namespace engine {
namespace {
std::function<void()>& ClickFeedback() {
    // Built on first use; empty until SetClickFeedback, which Click tolerates.
    static std::function<void()> s_feedback;
    return s_feedback;
}
}  // namespace

void Button::SetClickFeedback(std::function<void()> feedback) {
    ClickFeedback() = std::move(feedback);
}

void Button::OnPointerClick(PointerEventData& data) {
    (void)data;
    Click();
}

void Button::Click() {
    if (!isActiveAndEnabled() || !IsInteractable()) return;
    if (ClickFeedback()) ClickFeedback()();
    onClick.Invoke();
}

void Button::VisitRefs(RefVisitor& visitor) {
    Selectable::VisitRefs(visitor);
    onClick.VisitRefs(visitor);
}

}  // namespace engine
