#pragma once
#include <string>

#include "framework/EventInterfaces.h"
#include "game/_BaseBehaviour.h"

namespace _KorvoModules {

/// A developer's helper: moves the HUD's test text up and down and reloads the scene on the
/// space key. Its object is inactive in the shipped scene; the setting ACTIVE_SETTING
/// switches it on.
class TestController : public _BaseBehaviour,
                       public IController,
                       public IEventListener,
                       public IEventAwake,
                       public IEventStart,
                       public IEventUpdate {
  public:
    static constexpr const char* ACTIVE_SETTING = "devmenu.testController";

    void LocateController() override;
    bool IsActive() override { return gameObject().activeSelf(); }
    void OnEventRaise(const std::string& gameEvent, EventParam param) override;
    void BehaviourAwake() override {}
    void BehaviourStart() override;
    void BehaviourUpdate(float deltaTime) override;
};

}  // namespace _KorvoModules
