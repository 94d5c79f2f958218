#pragma once
#include "engine/core/Behaviour.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/UIEvent.h"

namespace engine {

/// Reports the press and the release of the pointer on its object (hold-to-act buttons).
/// The release is reported wherever the pointer is let go, while the trigger is still active.
class EventTrigger : public Behaviour, public IPointerDownHandler, public IPointerUpHandler {
  public:
    UIEvent<> onPointerDown;
    UIEvent<> onPointerUp;

    /// Held down right now.
    bool isPressed() const { return m_pressed; }

    void OnPointerDown(PointerEventData& data) override;
    void OnPointerUp(PointerEventData& data) override;
    void OnDisable() override;
    void VisitRefs(RefVisitor& visitor) override;

  private:
    bool m_pressed = false;
};

}  // namespace engine
