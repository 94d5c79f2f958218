/*
 * Binds a button's clicks to a named event: SetEvent looks the button up through Button, then
 * swaps its click listeners for one that calls EventController::RaiseEvent.
 */
#include "framework/CommonButton.h"

#include "engine/core/GameObject.h"
#include "engine/time/Log.h"
#include "framework/EventController.h"

IButtonClicks* CommonButton::Button() {
    if (!m_IsButtonLooked) {
        m_IsButtonLooked = true;
        m_Button = dynamic_cast<engine::Object*>(gameObject().GetComponent<IButtonClicks>());
    }
    return dynamic_cast<IButtonClicks*>(m_Button.Get());
}

void CommonButton::SetEvent(const std::string& eventName) {
    m_EventName = eventName;
    IButtonClicks* button = Button();
    if (!button) {
        engine::Log::Warning("CommonButton on " + gameObject().name + " has no button");
        return;
    }
    button->RemoveAllClickListeners();
    engine::Ref<CommonButton> self = this;
    button->AddClickListener([self] {
        // The name is read at click time, and the weak reference turns a click after destruction
        // into nothing.
        if (self) EventController::RaiseEvent(self->m_EventName);
    });
}
