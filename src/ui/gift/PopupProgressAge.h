#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/tween/TweenHandle.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/GameEnums.h"
#include "ui/popups/BasePopup.h"
#include "ui/popups/IPopupProgressAge.h"

class GroupGameOverWinLose;
struct InfoAge;

/// Shown after a won level instead of the level-won screen: the player's progress through
/// the stages of ages. On a stage's last level the stage evolves: a birthday banner, the
/// next stage's pictures and a reward for a rewarded advert. Closing pays the level's gold
/// and starts the next level behind an interstitial.
class PopupProgressAge : public BasePopup, public IPopupProgressAge {
  public:
    static constexpr float FILL_DELAY = 1.f;
    static constexpr float FILL_TIME = 1.f;
    static constexpr float CLOSE_POP_TIME = 0.5f;
    static constexpr float FLIP_TIME = 0.2f;
    static constexpr int GOLD_PACK_LEVELS = 10;

    engine::Ref<GroupGameOverWinLose> banerDefault;
    engine::Ref<engine::GameObject> banerBirthDay;
    engine::Ref<engine::GameObject> glowBg;
    engine::Ref<engine::Image> iconAge;
    engine::Ref<engine::Image> iconToy;
    engine::Ref<engine::Slider> progressAge;
    engine::Ref<engine::Button> rewardAge;
    engine::Ref<engine::Text> txtRatioProgress;
    engine::Ref<engine::Text> txtCoinLevel;
    ShopItemType typeReward = ShopItemType::Ball;
    int coinPerLevel = 0;

    void Awake() override;
    void Show() override;
    void Hide() override;

    void LoadData();
    void ShowContent(int valueProgress, bool isEvolve, int indexStage);
    void GiftReward();
    void ValueProgress(float value);
    /// The stage whose pictures follow stage `index` when it evolves.
    static int NextPicturesStage(int index, int count);

    void VisitRefs(engine::RefVisitor& visitor) override;

  private:
    void OnRewardClick();
    void Evolve(int indexStage);
    void PopClose();
    void SetPictures(const InfoAge& stage);

    engine::TweenHandle m_BarTween;
    engine::TweenHandle m_IconTween;
    engine::TweenHandle m_CloseTween;
};
