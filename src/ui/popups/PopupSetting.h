#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "ui/popups/BasePopup.h"

/// The settings window: sound and vibration switches, each with an on and an off look.
class PopupSetting : public BasePopup {
  public:
    engine::Ref<engine::Button> btnSound;
    engine::Ref<engine::Button> btnVibrate;
    engine::Ref<engine::GameObject> soundOnObj;
    engine::Ref<engine::GameObject> soundOffObj;
    engine::Ref<engine::GameObject> vibrateOnObj;
    engine::Ref<engine::GameObject> vibrateOffObj;

    void Awake() override;
    void OnUpdteUI() override;

    void OnClickSound();
    void OnClickVibrate();

    void VisitRefs(engine::RefVisitor& visitor) override;
};
