#pragma once
#include <functional>

#include "engine/ui/Selectable.h"
#include "engine/ui/UIEvent.h"

namespace engine {

/// A pressable button: onClick runs when the player presses and releases over it while it
/// is interactable (not when the press turned into a drag of a scroll view).
class Button : public Selectable, public IPointerClickHandler {
  public:
    UIEvent<> onClick;

    void OnPointerClick(PointerEventData& data) override;
    /// What a click does, with the same checks (scripts and the scenario runner).
    void Click();
    /// Runs on every accepted click of any button, before its own listeners (a click sound).
    static void SetClickFeedback(std::function<void()> feedback);
    void VisitRefs(RefVisitor& visitor) override;
};

}  // namespace engine
