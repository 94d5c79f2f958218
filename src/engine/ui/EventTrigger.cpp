#include "engine/ui/EventTrigger.h"

namespace engine {

void EventTrigger::OnPointerDown(PointerEventData& data) {
    (void)data;
    m_pressed = true;
    onPointerDown.Invoke();
}

void EventTrigger::OnPointerUp(PointerEventData& data) {
    (void)data;
    if (!m_pressed) return;
    m_pressed = false;
    onPointerUp.Invoke();
}

void EventTrigger::OnDisable() {
    // Hidden mid-press: the press is forgotten without a release notice (the owner that hid
    // it stops whatever the press started).
    m_pressed = false;
}

void EventTrigger::VisitRefs(RefVisitor& visitor) {
    Behaviour::VisitRefs(visitor);
    onPointerDown.VisitRefs(visitor);
    onPointerUp.VisitRefs(visitor);
}

}  // namespace engine
