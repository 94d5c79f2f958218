#pragma once
#include <string>

#include "engine/core/Ref.h"
#include "engine/tween/TweenHandle.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/UIEvent.h"
#include "framework/BaseBehaviour.h"
#include "framework/EventParam.h"

struct PlayerSecret;

/// Base of every popup: showing brings it to the front and fades its backdrop (the child
/// named "Blur") in; an optional close button hides it; authored listeners hear both.
/// Hidden popups still receive the game's events the flow forwards to them.
class BasePopup : public BaseBehaviour {
  public:
    static constexpr const char* BLUR_NAME = "Blur";
    static constexpr float BLUR_FADE_TIME = 0.3f;

    float valueBlur = 0.9f;                   ///< the backdrop's opacity after the fade
    engine::Ref<engine::Button> buttonClose;  ///< optional
    engine::TweenHandle m_BlurImageTween;
    engine::UIEvent<> onPopupShow;
    engine::UIEvent<> onPopupHide;
    bool isHaveShowFirstTime = false;

    BasePopup() = default;
    BasePopup(const BasePopup& other);

    static PlayerSecret& PlayerData();
    /// The "Blur" child's image, looked up once; null without one.
    engine::Image* BlurImage();

    /// The creation step: the close button hides the popup. Overrides run this first.
    void Awake() override;
    virtual void OnEventRaise(const std::string& gameEvent, EventParam param);
    virtual void Show();
    /// Redraws the popup from the game's state; runs at every show before it is visible.
    virtual void OnUpdteUI() {}
    virtual void Hide();
    void ShowEffectBlur();

    void VisitRefs(engine::RefVisitor& visitor) override;

  private:
    engine::Ref<engine::Image> m_BlurImage;
    bool m_IsBlurLooked = false;
};
