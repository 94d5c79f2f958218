/*
 * Shows the player's progress through the current age stage and, on the stage's last level, turns
 * the age picture over and offers the reward. Show leads to LoadData, which finds the stage and
 * resets the widgets, then to ShowContent, which fills the bar. The end of the fill leads either
 * to Evolve or straight to PopClose. The close button stays at zero scale meanwhile, so the player
 * sees the animation before moving on. Each step hands over in a tween's completion callback, and
 * the three tween handles let a new showing cancel what an earlier one left running.
 */
#include "ui/gift/PopupProgressAge.h"

#include <cmath>
#include <string>

#include "engine/tween/Tween.h"
#include "framework/Pool.h"
#include "game/config/GameConfig.h"
#include "game/profile/PlayerSecret.h"
#include "gameplay/flow/ThemeSprites.h"
#include "ui/Shown.h"
#include "ui/end/GroupGameOverWinLose.h"

namespace {
// Looked up anew at each use, so no reference to the list is kept across a tween's delay.
const std::vector<InfoAge>& Stages() {
    return Pool::Get<GameConfig>()->dataAge.stageAge;
}

void SetPicture(const engine::Ref<engine::Image>& image, const SpriteRef& ref) {
    if (!image) return;
    image->sprite = ThemeSprites::Get(ref);
    // Without a sprite there is no native size to take, so the image keeps its present one.
    if (image->sprite) image->SetNativeSize();
}
}  // namespace

void PopupProgressAge::Awake() {
    BasePopup::Awake();
    coinPerLevel = Pool::Get<GameConfig>()->dataAge.coinPerLevel;
    // The listeners and tween callbacks capture this Ref and test it, as they may be called after
    // the popup is gone.
    engine::Ref<PopupProgressAge> self = this;
    if (rewardAge)
        rewardAge->onClick.AddListener([self] {
            if (self) self->OnRewardClick();
        });
    // The percent follows the bar as it fills.
    if (progressAge)
        progressAge->onValueChanged.AddListener([self](float value) {
            if (self) self->ValueProgress(value);
        });
}

void PopupProgressAge::Show() {
    BasePopup::Show();
    LoadData();
}

void PopupProgressAge::LoadData() {
    const int level = PlayerData().level;
    const std::vector<InfoAge>& stages = Stages();
    int index = -1;
    for (int i = 0; i < int(stages.size()); ++i) {
        // Both ends are inclusive and the first match wins, so a level shared by two stages
        // belongs to the earlier one.
        if (stages[size_t(i)].levelBegin <= level && level <= stages[size_t(i)].levelEvolve) {
            index = i;
            break;
        }
    }
    if (index < 0) {
        // Past every stage the popup keeps its last look; it must still let the player on.
        SetScale(buttonClose, 1.f);
        return;
    }
    const InfoAge& stage = stages[size_t(index)];
    const bool isEvolve = level == stage.levelEvolve;
    if (progressAge) {
        progressAge->SetMinValue(0.f);
        // For a stage from level 5 to 9 the maximum is 5. At level 7 the bar starts at 2 and
        // ShowContent fills it to 3, so the text goes from 40% to 60%; at level 9 it fills from 4
        // to 5, which is 100%.
        progressAge->SetMaxValue(float(stage.levelEvolve - stage.levelBegin + 1));
        progressAge->SetValue(float(level - stage.levelBegin));
    }
    SetShown(txtRatioProgress, true);
    SetShown(iconToy, true);
    // An earlier Evolve may have left the reward and glow shown and the toy hidden, so all of them
    // are put back here.
    SetShown(rewardAge, false);
    SetShown(glowBg, false);
    SetShown(banerBirthDay, isEvolve);
    if (GroupGameOverWinLose* banner = banerDefault.Get()) {
        banner->gameObject().SetActive(!isEvolve);
        if (!isEvolve) banner->ShowTween();
    }
    typeReward = stage.typeReward;
    ShowContent(level - stage.levelBegin + 1, isEvolve, index);
}

void PopupProgressAge::SetPictures(const InfoAge& stage) {
    SetPicture(iconAge, stage.iconAge);
    SetPicture(iconToy, stage.iconToyAge);
}

void PopupProgressAge::ShowContent(int valueProgress, bool isEvolve, int indexStage) {
    // Hidden by scale until PopClose brings it back, after the fill or, on an evolving level,
    // after the first half of the flip.
    SetScale(buttonClose, 0.f);
    if (txtCoinLevel) txtCoinLevel->text = std::to_string(coinPerLevel);
    const std::vector<InfoAge>& stages = Stages();
    if (indexStage >= 0 && indexStage < int(stages.size())) SetPictures(stages[size_t(indexStage)]);
    // A fill left from an earlier showing would otherwise compete for the bar and could pop the
    // close button early.
    m_BarTween.Kill();
    m_IconTween.Kill();
    m_CloseTween.Kill();
    if (!progressAge) {
        // With no bar there is no fill to wait for, so the close button comes at once.
        PopClose();
        return;
    }
    engine::Ref<engine::Slider> bar = progressAge;
    engine::Ref<PopupProgressAge> self = this;
    // The getter supplies the starting value, so the fill continues from where LoadData set the
    // bar.
    m_BarTween = engine::Tween::To([bar] { return bar ? bar->value() : 0.f; },
                                   [bar](float v) {
                                       if (bar) bar->SetValue(v);
                                   },
                                   float(valueProgress), FILL_TIME)
                     .SetDelay(FILL_DELAY)
                     .SetLink(&gameObject())
                     .OnComplete([self, isEvolve, indexStage] {
                         if (!self) return;
                         if (isEvolve) {
                             self->Evolve(indexStage);
                         } else {
                             self->PopClose();
                         }
                     });
}

void PopupProgressAge::PopClose() {
    if (engine::Button* close = buttonClose.Get())
        m_CloseTween =
            engine::Tween::DOScale(close->transform(), 1.f, CLOSE_POP_TIME).SetLink(&close->gameObject());
}

int PopupProgressAge::NextPicturesStage(int index, int count) {
    return index >= count - 2 ? index - 1 : index + 1;
}

void PopupProgressAge::Evolve(int indexStage) {
    SetShown(rewardAge, true);
    SetShown(glowBg, true);
    SetShown(iconToy, false);
    engine::Image* age = iconAge.Get();
    if (!age) {
        PopClose();
        return;
    }
    engine::Ref<PopupProgressAge> self = this;
    // The flip is done in two halves: the picture narrows to zero width, is swapped while it can't
    // be seen, then widens again.
    m_IconTween = engine::Tween::DOScaleX(age->transform(), 0.f, FLIP_TIME)
                      .SetLink(&age->gameObject())
                      .OnComplete([self, indexStage] {
                          PopupProgressAge* popup = self.Get();
                          if (!popup) return;
                          const std::vector<InfoAge>& stages = Stages();
                          const int next = NextPicturesStage(indexStage, int(stages.size()));
                          // The index can leave the list: with a single stage NextPicturesStage(0,
                          // 1) is -1, and the old pictures stay.
                          if (next >= 0 && next < int(stages.size()))
                              popup->SetPictures(stages[size_t(next)]);
                          engine::Image* icon = popup->iconAge.Get();
                          if (!icon) return;
                          // Stored in the same handle as the first half, so ShowContent can cancel
                          // the flip at either stage.
                          popup->m_IconTween = engine::Tween::DOScaleX(icon->transform(), 1.f, FLIP_TIME)
                                                   .SetLink(&icon->gameObject())
                                                   .OnComplete([self] {
                                                       if (self && self->progressAge)
                                                           self->progressAge->SetValue(0.f);
                                                   });
                          // Called as the second half starts, so the button grows while the
                          // picture is still widening.
                          popup->PopClose();
                      });
}

void PopupProgressAge::ValueProgress(float value) {
    if (!txtRatioProgress || !progressAge) return;
    const float max = progressAge->maxValue();
    // The small addition makes up for float error: a product of 59.99999 reads as 60, not 59. A
    // maximum of zero gives 0% without dividing.
    const int percent = max > 0 ? int(std::floor(value / max * 100.f + 1e-4f)) : 0;
    txtRatioProgress->text = std::to_string(percent) + "%";
}

void PopupProgressAge::VisitRefs(engine::RefVisitor& visitor) {
    BasePopup::VisitRefs(visitor);
    visitor(banerDefault)(banerBirthDay)(
        glowBg)(iconAge)(iconToy)(progressAge)(rewardAge)(txtRatioProgress)(txtCoinLevel);
}
