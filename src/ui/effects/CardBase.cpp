/*
 * Plays a card's reveal as a chain of tweens: OpenCard places the card face down below its rest
 * position and lifts it, then FlipCard squeezes it to zero width, swaps the faces and widens it
 * again. One handle, `tweenCurrent`, holds whichever stage is running, so a new OpenCard can stop
 * the old one. With the default timings the whole run takes 0.3 rise, 0.3 wait and 0.3 turn, 0.9
 * seconds in all.
 */
#include "ui/effects/CardBase.h"

#include "engine/tween/Tween.h"
#include "engine/ui/RectTransform.h"

namespace {
constexpr float RISE_DISTANCE = 1000.f;
}

CardBase::CardBase(const CardBase& other)
    : _BaseBehaviour(other),
      faceDown(other.faceDown),
      faceUp(other.faceUp),
      moveDuration1(other.moveDuration1),
      delayOpenCard(other.delayOpenCard),
      openCardDuration(other.openCardDuration) {}

engine::Vector3 CardBase::originalPosition() {
    if (!m_OriginalPosition) {
        // A UI card places its transform lazily; bring it in line before reading.
        if (auto* rect = gameObject().GetComponent<engine::RectTransform>()) rect->SyncChain();
        m_OriginalPosition = transform().localPosition();
    }
    return *m_OriginalPosition;
}

void CardBase::OpenCard(std::function<void()> complete) {
    // Opening again replaces the earlier callback, so only the latest caller's can run.
    onComplete = std::move(complete);
    // The rest position must be taken before the card is moved down; on a first opening a later
    // read would store the lowered place.
    const engine::Vector3 rest = originalPosition();
    gameObject().SetActive(true);
    SetFaceUp(false);
    transform().SetLocalPosition(rest - engine::Vector3(0.f, RISE_DISTANCE, 0.f));
    transform().SetLocalScale(engine::Vector3(1.f));
    tweenCurrent.Kill();
    // The tween callbacks hold this reference and test it, because the card may be gone by the
    // time they run.
    engine::Ref<CardBase> self = this;
    tweenCurrent = engine::Tween::DOLocalMoveY(transform(), rest.y, moveDuration1).OnComplete([self] {
        if (self) self->FlipCard();
    });
}

void CardBase::FlipCard() {
    tweenCurrent.Kill();
    engine::Ref<CardBase> self = this;
    // Half of the turn closes the card and half opens it: 0.15 seconds each with the default 0.3.
    tweenCurrent = engine::Tween::DOScaleX(transform(), 0.f, openCardDuration / 2)
                       .SetDelay(delayOpenCard)
                       .OnComplete([self] {
                           if (!self) return;
                           // The faces swap while the width is zero, so the change itself is not
                           // seen.
                           self->SetFaceUp(true);
                           if (self->onFaceUp) self->onFaceUp();
                           self->tweenCurrent =
                               engine::Tween::DOScaleX(self->transform(), 1.f, self->openCardDuration / 2)
                                   .OnComplete([self] {
                                       if (self && self->onComplete) self->onComplete();
                                   });
                       });
}

void CardBase::SetFaceUp(bool isUp) {
    if (faceUp) faceUp->SetActive(isUp);
    if (faceDown) faceDown->SetActive(!isUp);
}

void CardBase::VisitRefs(engine::RefVisitor& visitor) {
    _BaseBehaviour::VisitRefs(visitor);
    visitor(faceDown)(faceUp);
}
