#pragma once
#include <string>

#include "framework/EventInterfaces.h"
#include "game/_BaseBehaviour.h"

namespace _KorvoModules {

class CheatCode;

/// Registers the game's cheat commands in the developer menu, and the game state and the
/// player profile as editable field entries at every opening of the menu.
class CheatCodeController : public _BaseBehaviour,
                            public IController,
                            public IEventListener,
                            public IEventAwake,
                            public IEventStart {
  public:
    void LocateController() override;
    bool IsActive() override { return gameObject().activeSelf(); }
    void OnEventRaise(const std::string& gameEvent, EventParam param) override;
    /// The bus has just set its log filter: the developer switch has the last word.
    void BehaviourAwake() override;
    void BehaviourStart() override;

    /// The commands, registered in `menu` (the holder's menu at start).
    void RegisterCommands(CheatCode& menu);

  private:
    void RegisterPlayerCommands(CheatCode& menu);
    void RegisterLevelCommands(CheatCode& menu);
    void RegisterShopCommands(CheatCode& menu);
    void RegisterPopupCommand(CheatCode& menu);
    void RegisterABTestEntry(CheatCode& menu);
};

}  // namespace _KorvoModules
