#pragma once
#include <chrono>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "engine/routine/Routine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/GameEnums.h"
#include "ui/popups/BasePopup.h"
#include "ui/popups/IPopupShop.h"
#include "ui/shop/Item.h"

class ControlBallShop;
class EffectReceiveItem;
class GroupItem;
struct PlayerSecret;
struct GameConfig;
struct ShopPage;

/// The shop: a page of ball skins and a page of table themes, each a grid of slots. A random
/// locked item of the page unlocks for 300 gold; a rewarded advert pays 200 gold at most
/// every 300 s (counted on the wall clock while the shop is closed, not kept across runs).
/// A selection applies to the game at once; a preview tube drops the selected skin.
class PopupShop : public BasePopup, public IPopupShop {
  public:
    static constexpr int PRICE_UNLOCK = 300;
    static constexpr int GOLD_REWARD = 200;
    static constexpr double REWARD_COOLDOWN = 300.0;
    static constexpr int SLOTS_PER_PAGE = 6;

    engine::Ref<engine::GameObject> pageBall;
    engine::Ref<engine::GameObject> pageTheme;
    engine::Ref<engine::Transform> contentTheme;
    engine::Ref<engine::Transform> contentBall;
    engine::Ref<GroupItem> pageItemPrefab;  ///< a template
    engine::Ref<engine::Button> tabTheme;
    engine::Ref<engine::Button> tabBall;
    engine::Ref<engine::Button> btnUnlockRandom;
    engine::Ref<engine::Button> btnGoldReward;
    engine::SpritePtr spTabSelect;
    engine::SpritePtr spTabDisable;
    engine::Ref<engine::Text> txtNumberGold;
    engine::Ref<engine::Text> txtDowntimeReward;
    engine::Ref<engine::GameObject> groupButtonReward;
    engine::Ref<EffectReceiveItem> effectUnlockBall;
    engine::Ref<ControlBallShop> controlBallPreview;
    std::vector<engine::Ref<Item>> listItemTheme;
    std::vector<engine::Ref<Item>> listItemBall;
    TypeItemShop currentPage = TypeItemShop::Theme;
    double timeCount = REWARD_COOLDOWN;
    std::optional<std::chrono::system_clock::time_point> datetimeStart;  ///< the last close
    int curentBall = 0;
    int curentTheme = 0;

    PopupShop() = default;
    PopupShop(const PopupShop& other);

    void InitData() override { Show(); }
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Show() override;
    void Hide() override;

    void ReloadData();
    void SelectItem(int id, TypeItemShop type);
    void OnClickTabTheme();
    void OnClickTabBall();
    void CheckUiWithGold();
    void OnClickUnlockRandom();
    /// Unlocks a random locked item of the page: the id, or -1 (balls) / 0 (themes) when
    /// everything is unlocked.
    int BuyRandomItem();
    void VideoRewardGold();
    bool IsRewardCoolingDown() const;
    /// "mm:ss" of a number of seconds.
    static std::string FormatCooldown(double seconds);

    void VisitRefs(engine::RefVisitor& visitor) override;

  private:
    void CreatDataThemeandBall(const ShopPage& page, engine::Transform* content,
                               std::vector<engine::Ref<Item>>& list);
    void ShowPage(TypeItemShop page);
    ShopPage CurrentPage();
    void PayRewardGold();
    void StartCooldown();
    void EndCooldown();
    engine::Routine CountDownTime();
    void SetLevelCameras(bool shown);
    void ShowGold();

    engine::Coroutine m_Cooldown;
    std::vector<std::pair<engine::Ref<engine::Camera>, bool>> m_HiddenCameras;
};
