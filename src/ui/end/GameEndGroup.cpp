/*
 * Drives the level-won screen over time. Show stops whatever an earlier showing left running, then
 * ShowProgress hides the reward buttons and starts a sequence that fills the gift bar. A bar short
 * of full leads straight to the reward buttons; a full one leads to GiftStep, which picks a theme
 * and later starts the card. OnThemeFaceUp brings in the theme's two buttons, and Claim ends the
 * offer, with ClaimStep bringing in the reward buttons that were held back.
 */
#include "ui/end/GameEndGroup.h"

#include <cmath>

#include "engine/time/Log.h"
#include "engine/tween/DOVirtual.h"
#include "engine/tween/Tween.h"
#include "framework/Controllers.h"
#include "gameplay/flow/ThemeSprites.h"
#include "ui/Shown.h"
#include "ui/UIController.h"
#include "ui/effects/EffectReceiveItem.h"
#include "ui/end/ThemePick.h"

namespace {
constexpr float BAR_FILL_TIME = 0.8f;
// Falls inside the bar's fill, but the card's own 1 s delay ends near 1.2 s, after the 0.8 s fill.
// OnThemeFaceUp can then empty the bar without the fill writing over it.
constexpr float GIFT_STEP_AT = 0.2f;
constexpr float BUTTONS_AT = 0.5f;
constexpr float CARD_DELAY = 1.f;  // real seconds
constexpr float SMALL_POP_TIME = 0.2f;
constexpr float BIG_POP_TIME = 0.5f;
constexpr float BIG_POP_DELAY = 0.5f;

// Only animates towards scale 1, so the caller must have set the scale to 0 first for a pop to be
// seen. An unset reference is skipped, which lets optional buttons be passed in freely.
template <class T>
void PopIn(const engine::Ref<T>& ref, float duration, float delay = 0.f) {
    if (T* target = ref.Get()) engine::Tween::DOScale(target->transform(), 1.f, duration).SetDelay(delay);
}
}  // namespace

std::string GameEndGroup::ProgressText(float value) {
    // Ties go to the even number: 0.125 gives 12.5 and so "12%", 0.375 gives 37.5 and so "38%".
    return std::to_string(int(std::nearbyint(value * 100.f))) + "%";
}

void GameEndGroup::Show(bool isShow, bool isProgressUI, float giftProgress, int gold) {
    // Runs for hiding as well as showing, so that a gift call still pending cannot start its card
    // on a closed screen.
    KillScreenTweens();
    gameObject().SetActive(isShow);
    if (!isShow) {
        if (auto* ui = Controllers::Get<UIController>()) ui->ShowUiMainMenu();
        return;
    }
    if (typeGameOver == TypeGameOver::V1) return;
    ShowProgress(isProgressUI, giftProgress, gold);
}

void GameEndGroup::ShowProgress(bool isProgressUI, float giftProgress, int gold) {
    SetScale(btnRewardx3, 0.f);
    SetScale(btnNext, 0.f);
    SetShown(progressTheme, true);
    // The value passed in already includes this level's step, so the bar starts one step lower:
    // 0.6 fills from 0.4 to 0.6.
    const float from = giftProgress - GIFT_STEP;
    SetBar(from);
    if (txtReward) txtReward->text = std::to_string(gold);
    if (txtRewardx3) txtRewardx3->text = std::to_string(3 * gold);
    // Without the progress display no sequence is made: the next button pops in at once and the
    // triple button stays at scale 0.
    if (!isProgressUI) {
        SetShown(btnNext, true);
        PopIn(btnNext, BIG_POP_TIME);
        return;
    }
    // The callbacks run later, so they hold a reference they can test rather than a bare `this`.
    engine::Ref<GameEndGroup> self = this;
    engine::Sequence sequence = engine::Tween::Sequence();
    sequence.SetLink(&gameObject());
    sequence.Insert(0.f, engine::DOVirtual::Float(from, giftProgress, BAR_FILL_TIME, [self](float value) {
                        if (!self) return;
                        self->SetBar(value);
                        if (self->txtProgress) self->txtProgress->text = ProgressText(value);
                    }));
    // Just one of the two callbacks is added. On a full bar the reward buttons wait until the gift
    // is settled or GiftStep finds no theme to offer.
    if (giftProgress >= GIFT_FULL) {
        sequence.InsertCallback(GIFT_STEP_AT, [self] {
            if (self) self->GiftStep();
        });
    } else {
        sequence.InsertCallback(BUTTONS_AT, [self] {
            if (self) self->PopInRewardButtons();
        });
    }
    m_Sequence = sequence;
}

void GameEndGroup::SetBar(float value) {
    // Moves the slider without calling its change listeners, since this is animation and not
    // player input.
    if (progressTheme) progressTheme->SetValueWithoutNotify(value);
}

void GameEndGroup::PopInRewardButtons() {
    PopIn(btnRewardx3, SMALL_POP_TIME);
    PopIn(btnNext, BIG_POP_TIME, BIG_POP_DELAY);
}

void GameEndGroup::GiftStep() {
    engine::Log::Info("get Item: ");
    // Kept in a field because the choice is needed twice more: for the card's icon after the delay
    // and for the unlock in OnClickGetTheme.
    idThemeGet = RadomTheme();
    SetScale(btnGetTheme, 0.f);
    SetScale(btnNothank, 0.f);
    engine::Ref<GameEndGroup> self = this;
    m_GiftCall = engine::DOVirtual::DelayedCall(CARD_DELAY, [self] {
        if (!self) return;
        // An id of 0 means there is nothing to offer, so the card is skipped and the screen goes
        // on as with a bar that is not full.
        if (self->idThemeGet <= 0) {
            self->PopInRewardButtons();
            return;
        }
        const auto& themes = self->gameConfig().dataShop.themes;
        // The configuration is read again after the delay, so the id is checked against the list
        // as it stands now. An id outside it gives the card a null icon instead of an invalid
        // index.
        const engine::SpritePtr icon = size_t(self->idThemeGet) < themes.size()
                                           ? ThemeSprites::Get(themes[size_t(self->idThemeGet)].icon)
                                           : nullptr;
        if (EffectReceiveItem* card = self->effectReceiveTheme.Get()) {
            card->StartEffect(icon, [self] {
                if (self) self->OnThemeFaceUp();
            });
        } else {
            self->OnThemeFaceUp();  // no card authored: the offer goes straight to its buttons
        }
    });
    m_GiftCall.SetLink(&gameObject());
}

void GameEndGroup::OnThemeFaceUp() {
    PopIn(btnGetTheme, SMALL_POP_TIME);
    PopIn(btnNothank, BIG_POP_TIME, BIG_POP_DELAY);
    // Empties the bar on screen only; no stored progress is changed here.
    SetBar(0.f);
    if (txtProgress) txtProgress->text = "0 %";
}

void GameEndGroup::Claim() {
    // With a card, ClaimStep is reached through the card's onClaimCard, wired in Awake. Without
    // one nothing would raise that callback, so the step is run directly.
    if (EffectReceiveItem* card = effectReceiveTheme.Get()) {
        card->OnClickClaim();
    } else {
        ClaimStep();
    }
}

void GameEndGroup::ClaimStep() {
    SetShown(progressTheme, false);
    PopInRewardButtons();
}

void GameEndGroup::KillScreenTweens() {
    m_Sequence.Kill();
    // The gift call is created inside a sequence callback but is not part of the sequence, so
    // killing the sequence alone would leave it pending.
    m_GiftCall.Kill();
}

int GameEndGroup::RadomTheme() {
    return ThemePick::Pick(int(gameConfig().dataShop.themes.size()), playerSecret().idThemeUnlock);
}

void GameEndGroup::VisitRefs(engine::RefVisitor& visitor) {
    _BaseBehaviour::VisitRefs(visitor);
    visitor(btnNext)(btnRewardx3)(
        btnNothank)(btnGetTheme)(progressTheme)(txtReward)(txtRewardx3)(txtProgress);
    visitor(effectReceiveTheme);
}
