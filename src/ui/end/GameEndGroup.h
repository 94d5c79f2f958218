#pragma once
#include <string>

#include "engine/core/Ref.h"
#include "engine/tween/TweenHandle.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/GameEnums.h"
#include "game/_BaseBehaviour.h"

class EffectReceiveItem;

/// The level-won screen: pays the level's gold, offers to triple it for a rewarded advert
/// and, on a full gift bar, offers a random theme on a turning card. A V1 screen is only
/// shown and hidden; a V2 screen fills its gift bar and pops its buttons in.
class GameEndGroup : public _BaseBehaviour {
  public:
    static constexpr float GIFT_STEP = 0.2f;
    /// A bar summed in floats may land a hair below 1; it still counts as full.
    static constexpr float GIFT_FULL = 1.f - 1e-4f;

    engine::Ref<engine::Button> btnNext;
    engine::Ref<engine::Button> btnRewardx3;  ///< optional
    engine::Ref<engine::Button> btnNothank;   ///< optional
    engine::Ref<engine::Button> btnGetTheme;  ///< optional
    engine::Ref<engine::Slider> progressTheme;
    engine::Ref<engine::Text> txtReward;
    engine::Ref<engine::Text> txtRewardx3;
    engine::Ref<engine::Text> txtProgress;
    TypeGameOver typeGameOver = TypeGameOver::V1;
    engine::Ref<EffectReceiveItem> effectReceiveTheme;  ///< optional
    int idThemeGet = 0;                                 ///< the theme the current gift offers; 0: none

    /// The profile and configuration, read from the registry at each use: the data
    /// controller may publish new ones after this screen first woke.
    static PlayerSecret& playerSecret() { return PlayerData(); }
    static GameConfig& gameConfig() { return Config(); }

    /// Wires the buttons and the card's claim.
    void Awake() override;
    void Show(bool isShow, bool isProgressUI, float giftProgress, int gold);
    int RadomTheme();
    /// "<percent>%" for a bar value, rounded half to even.
    static std::string ProgressText(float value);

    void VisitRefs(engine::RefVisitor& visitor) override;

  private:
    void ShowProgress(bool isProgressUI, float giftProgress, int gold);
    void SetBar(float value);
    void GiftStep();
    void OnThemeFaceUp();
    void PopInRewardButtons();
    void ClaimStep();
    void Claim();
    void KillScreenTweens();

    void OnClickNext();
    void OnClickRewardx3();
    void OnClickGetTheme();
    void OnClickNothank();

    engine::TweenHandle m_Sequence;
    engine::TweenHandle m_GiftCall;
};
