/*
 * Gives popups their common show and hide behaviour. Show refreshes the content, activates the
 * popup, brings it to the front, tells the listeners and then starts the backdrop's fade; Hide
 * deactivates it and tells its own listeners. The backdrop image is searched for on first use and
 * remembered.
 */
#include "ui/popups/BasePopup.h"

#include "engine/tween/Tween.h"
#include "framework/Pool.h"
#include "game/profile/PlayerSecret.h"

// Copies the settings and listeners only. The backdrop image, its tween and the shown flag start
// fresh, so a copy finds its own "Blur" child instead of fading the original's.
BasePopup::BasePopup(const BasePopup& other)
    : BaseBehaviour(other),
      valueBlur(other.valueBlur),
      buttonClose(other.buttonClose),
      onPopupShow(other.onPopupShow),
      onPopupHide(other.onPopupHide) {}

PlayerSecret& BasePopup::PlayerData() {
    return *Pool::Get<PlayerSecret>();
}

engine::Image* BasePopup::BlurImage() {
    // A separate flag records the search, since a null image alone could not tell "not searched
    // yet" from "has no backdrop".
    if (!m_IsBlurLooked) {
        m_IsBlurLooked = true;
        engine::Transform* blur = transform().Find(BLUR_NAME);
        m_BlurImage = blur ? blur->gameObject().GetComponent<engine::Image>() : nullptr;
    }
    return m_BlurImage.Get();
}

void BasePopup::Awake() {
    if (!buttonClose) return;
    engine::Ref<BasePopup> self = this;
    buttonClose->onClick.AddListener([self] {
        if (self) self->Hide();
    });
}

void BasePopup::OnEventRaise(const std::string&, EventParam) {}

void BasePopup::Show() {
    OnUpdteUI();
    gameObject().SetActive(true);
    // Later siblings are drawn over earlier ones, which puts this popup above the others under the
    // same parent.
    transform().SetAsLastSibling();
    onPopupShow.Invoke();
    isHaveShowFirstTime = true;
    ShowEffectBlur();
}

void BasePopup::Hide() {
    // Deactivated before the event, so listeners already find the popup closed.
    gameObject().SetActive(false);
    onPopupHide.Invoke();
}

void BasePopup::ShowEffectBlur() {
    engine::Image* image = BlurImage();
    if (!image) return;
    // When the popup is shown again during a fade, the old tween would otherwise keep writing the
    // same colour.
    m_BlurImageTween.Kill();
    // Each fade starts from fully transparent black, whatever opacity the last one reached.
    image->color = engine::Color(0.f, 0.f, 0.f, 0.f);
    engine::Ref<engine::Image> target = image;
    m_BlurImageTween =
        engine::Tween::DOFade([target] { return target ? target->color : engine::Color::Clear(); },
                              [target](const engine::Color& c) {
                                  if (target) target->color = c;
                              },
                              valueBlur, BLUR_FADE_TIME)
            .SetLink(&image->gameObject());
}

void BasePopup::VisitRefs(engine::RefVisitor& visitor) {
    BaseBehaviour::VisitRefs(visitor);
    visitor(buttonClose);
    onPopupShow.VisitRefs(visitor);
    onPopupHide.VisitRefs(visitor);
}
