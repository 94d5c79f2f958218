#pragma once
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "framework/IButtonClicks.h"

/// A button that only raises an event (set up with the scene).
class CommonButton : public engine::Behaviour {
  public:
    /// Replaces every click action of the button by one that raises `eventName` with an
    /// empty payload.
    void SetEvent(const std::string& eventName);
    const std::string& EventName() const { return m_EventName; }

  private:
    IButtonClicks* Button();

    engine::Ref<engine::Object> m_Button;
    bool m_IsButtonLooked = false;
    std::string m_EventName;
};
