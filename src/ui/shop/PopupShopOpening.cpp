// The shop's opening and closing, and the gold reward with its cooldown.
#include <chrono>
#include <cstdio>

#include "analytics/events/TrackingEvents.h"
#include "engine/render/Camera.h"
#include "engine/time/Clock.h"
#include "framework/EventController.h"
#include "framework/EventList.h"
#include "framework/Pool.h"
#include "game/profile/PlayerSecret.h"
#include "gameplay/Level.h"
#include "gameplay/flow/GamePlayGroup.h"
#include "ui/Shown.h"
#include "ui/UIGroup.h"
#include "ui/UiAds.h"
#include "ui/hud/InGameGroup.h"
#include "ui/shop/ControlBallShop.h"
#include "ui/shop/PopupShop.h"

using Events = EventList::GamePlay;
namespace Tracking = Korvo::TrackingEvent;

void PopupShop::Show() {
    BasePopup::Show();
    SetLevelCameras(false);
}

void PopupShop::Hide() {
    BasePopup::Hide();
    SetLevelCameras(true);
    UIGroup* ui = Pool::Find<UIGroup>();
    if (InGameGroup* hud = ui ? ui->inGameGroup.Get() : nullptr) {
        SetShown(hud->groupTop, true);
        // Opened over play (the developer menu can) it gives play back, not the menu over it.
        const bool inPlay = hud->groupUiGamePlay && hud->groupUiGamePlay->activeSelf();
        SetShown(hud->groupUiMainMenu, !inPlay);
        if (hud->goldTxt) hud->goldTxt->text = std::to_string(PlayerData().gold);
    }
}

// Only the shop and its preview are drawn while it is open; each camera gets back the state
// it had, as a level shows some of its cameras only in some modes.
void PopupShop::SetLevelCameras(bool shown) {
    if (shown) {
        for (auto& [camera, wasEnabled] : m_HiddenCameras) {
            if (camera) camera->SetEnabled(wasEnabled);
        }
        m_HiddenCameras.clear();
        return;
    }
    auto* group = Pool::Find<GamePlayGroup>();
    Level* level = group ? group->currentLevel.Get() : nullptr;
    if (!level || !m_HiddenCameras.empty()) return;
    for (const engine::Ref<engine::Camera>& camera : {level->levelCam, level->ballCam, level->camChecker}) {
        if (!camera) continue;
        m_HiddenCameras.emplace_back(camera, camera->enabled());
        camera->SetEnabled(false);
    }
}

void PopupShop::OnEnable() {
    BasePopup::OnEnable();
    if (datetimeStart) {
        const double closed = std::chrono::duration<double>(engine::Clock::Now() - *datetimeStart).count();
        timeCount -= std::max(0.0, closed);
    }
    if (IsRewardCoolingDown()) {
        if (timeCount <= 0) {
            EndCooldown();
        } else {
            if (txtDowntimeReward) txtDowntimeReward->text = FormatCooldown(timeCount);
            m_Cooldown = StartCoroutine(CountDownTime());
        }
    }
    ShowGold();
    OnClickTabBall();
    // The tube shows the skin in use as the shop opens, not only after a change.
    if (controlBallPreview) controlBallPreview->SpawnBall();
    curentBall = PlayerData().idSelectBall;
    curentTheme = PlayerData().idSelectTheme;
}

void PopupShop::OnDisable() {
    BasePopup::OnDisable();
    datetimeStart = engine::Clock::Now();
    StopCoroutine(m_Cooldown);
    m_Cooldown = {};
    const PlayerSecret& player = PlayerData();
    if (player.idSelectBall != curentBall) UiAds::Push(Tracking::SelectBall());
    if (player.idSelectTheme != curentTheme) UiAds::Push(Tracking::SelectTheme());
}

bool PopupShop::IsRewardCoolingDown() const {
    return btnGoldReward && !btnGoldReward->interactable();
}

std::string PopupShop::FormatCooldown(double seconds) {
    const int whole = std::max(0, int(std::ceil(seconds - 1e-6)));
    char text[16];
    std::snprintf(text, sizeof text, "%02d:%02d", whole / 60, whole % 60);
    return text;
}

void PopupShop::VideoRewardGold() {
    engine::Ref<PopupShop> self = this;
    UiAds::Reward([self] {
        if (self) self->PayRewardGold();
    });
}

void PopupShop::PayRewardGold() {
    EventController::RaiseEvent(Events::GAME_ADD_GOLD, EventParam(nullptr, GOLD_REWARD));
    ShowGold();
    SetShown(groupButtonReward, false);
    if (btnGoldReward) btnGoldReward->SetInteractable(false);
    SetShown(txtDowntimeReward, true);
    timeCount = REWARD_COOLDOWN;
    if (txtDowntimeReward) txtDowntimeReward->text = FormatCooldown(timeCount);
    StartCooldown();
    CheckUiWithGold();
    UiAds::Push(Tracking::ClickBtnRewardShopBall());
}

void PopupShop::StartCooldown() {
    StopCoroutine(m_Cooldown);
    m_Cooldown = {};
    // A reward reported after the shop closed starts counting when it opens again.
    if (gameObject().activeInHierarchy()) m_Cooldown = StartCoroutine(CountDownTime());
}

engine::Routine PopupShop::CountDownTime() {
    while (true) {
        co_await engine::WaitForSeconds(1.f);
        timeCount -= 1.0;
        if (timeCount <= 0) break;
        if (txtDowntimeReward) txtDowntimeReward->text = FormatCooldown(timeCount);
    }
    EndCooldown();
}

void PopupShop::EndCooldown() {
    timeCount = 0;
    if (btnGoldReward) btnGoldReward->SetInteractable(true);
    SetShown(txtDowntimeReward, false);
    SetShown(groupButtonReward, true);
}
