/*
 * Flips the sound and vibration flags in the player's profile and redraws the switches from them.
 * Each click handler changes its flag first and then calls OnUpdteUI, which reads the profile
 * again, so the window keeps no copy of the state.
 */
#include "ui/popups/PopupSetting.h"

#include "game/profile/PlayerSecret.h"
#include "game/sound/GameSounds.h"
#include "ui/Shown.h"
#include "ui/UIGroup.h"
#include "ui/hud/InGameGroup.h"

void PopupSetting::Awake() {
    BasePopup::Awake();
    engine::Ref<PopupSetting> self = this;
    if (btnSound)
        btnSound->onClick.AddListener([self] {
            if (self) self->OnClickSound();
        });
    if (btnVibrate)
        btnVibrate->onClick.AddListener([self] {
            if (self) self->OnClickVibrate();
        });
}

void PopupSetting::OnUpdteUI() {
    BasePopup::OnUpdteUI();
    const PlayerSecret& player = PlayerData();
    // Both looks of a switch come from one flag with opposite conditions, so they are never asked
    // to show together.
    SetShown(soundOnObj, player.isSoundOn);
    SetShown(soundOffObj, !player.isSoundOn);
    SetShown(vibrateOnObj, player.isVibrateOn);
    SetShown(vibrateOffObj, !player.isVibrateOn);
}

// A switch shows its new look at once: a player who presses it expects to see it flip.
void PopupSetting::OnClickSound() {
    PlayerSecret& player = PlayerData();
    player.isSoundOn = !player.isSoundOn;
    // Runs after the flip: the call takes no argument, so the new state is found only in the
    // profile.
    GameSounds::ApplySetting();
    OnUpdteUI();
}

void PopupSetting::OnClickVibrate() {
    PlayerSecret& player = PlayerData();
    player.isVibrateOn = !player.isVibrateOn;
    OnUpdteUI();
    // The HUD's own vibration switch shows the same flag.
    UIGroup* ui = Pool::Find<UIGroup>();
    if (InGameGroup* hud = ui ? ui->inGameGroup.Get() : nullptr)
        SetShown(hud->vibrationOff, !player.isVibrateOn);
}

void PopupSetting::VisitRefs(engine::RefVisitor& visitor) {
    BasePopup::VisitRefs(visitor);
    visitor(btnSound)(btnVibrate)(soundOnObj)(soundOffObj)(vibrateOnObj)(vibrateOffObj);
}
