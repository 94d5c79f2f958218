/*
 * Presents a won item: StartEffect hides the glow and claim button, sets the picture and opens the
 * card, and the card's completion brings both back. A click then hides the object and tells the
 * owner.
 */
#include "ui/effects/EffectReceiveItem.h"

#include "ui/Shown.h"
#include "ui/effects/CardBase.h"

EffectReceiveItem::EffectReceiveItem(const EffectReceiveItem& other)
    : _BaseBehaviour(other),
      buttonClaim(other.buttonClaim),
      cardEffect(other.cardEffect),
      glowEffect(other.glowEffect),
      imgBall(other.imgBall) {}

void EffectReceiveItem::Awake() {
    if (!buttonClaim) return;
    engine::Ref<EffectReceiveItem> self = this;
    buttonClaim->onClick.AddListener([self] {
        if (self) self->OnClickClaim();
    });
}

void EffectReceiveItem::StartEffect(engine::SpritePtr iconBall, std::function<void()> action) {
    gameObject().SetActive(true);
    // Both stay hidden until `done` runs, so the item cannot be claimed through the button while
    // the card is still turning.
    SetShown(glowEffect, false);
    SetShown(buttonClaim, false);
    // An item without a picture keeps the card's own art rather than a blank face.
    if (imgBall && iconBall) imgBall->sprite = std::move(iconBall);
    engine::Ref<EffectReceiveItem> self = this;
    auto done = [self, action = std::move(action)] {
        if (!self) return;
        SetShown(self->glowEffect, true);
        SetShown(self->buttonClaim, true);
        if (action) action();
    };
    if (cardEffect) {
        cardEffect->OpenCard(std::move(done));
    } else {
        // Without a card there is no animation to wait for, so the claim button and the action
        // come at once.
        done();
    }
}

void EffectReceiveItem::OnClickClaim() {
    // Hiding comes before the callback, so an owner that starts the next item from it does not
    // have that item hidden again.
    gameObject().SetActive(false);
    if (onClaimCard) onClaimCard();
}

void EffectReceiveItem::VisitRefs(engine::RefVisitor& visitor) {
    _BaseBehaviour::VisitRefs(visitor);
    visitor(buttonClaim)(cardEffect)(glowEffect)(imgBall);
}
