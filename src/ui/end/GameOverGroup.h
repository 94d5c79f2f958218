#pragma once
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/_BaseBehaviour.h"

/// The level-lost screen: shows the reduced gold and retries the same level.
class GameOverGroup : public _BaseBehaviour {
  public:
    engine::Ref<engine::Button> btnRetry;
    engine::Ref<engine::Text> txtReward;

    /// Read from the registry at each use, like the level-won screen.
    static PlayerSecret& playerSecret() { return PlayerData(); }
    static GameConfig& gameConfig() { return Config(); }

    void Awake() override;
    /// Hiding goes back to the main menu.
    void Show(bool isShow, int gold);

    void VisitRefs(engine::RefVisitor& visitor) override;

  private:
    void OnClickRetry();
};
