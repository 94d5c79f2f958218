#pragma once
#include <functional>
#include <optional>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/tween/TweenHandle.h"
#include "game/_BaseBehaviour.h"

/// A card that rises from below its place, then turns over to show its face.
class CardBase : public _BaseBehaviour {
  public:
    engine::Ref<engine::GameObject> faceDown;
    engine::Ref<engine::GameObject> faceUp;
    float moveDuration1 = 0.3f;
    float delayOpenCard = 0.3f;
    float openCardDuration = 0.3f;
    std::function<void()> onComplete;
    std::function<void()> onFaceUp;  ///< optional
    engine::TweenHandle tweenCurrent;

    CardBase() = default;
    /// A copy learns its own place.
    CardBase(const CardBase& other);

    /// The card's local position the first time it is asked for.
    engine::Vector3 originalPosition();
    /// Rises from 1000 units below its place, then turns; `complete` runs when it is done.
    virtual void OpenCard(std::function<void()> complete);
    void FlipCard();
    void SetFaceUp(bool isUp);

    void VisitRefs(engine::RefVisitor& visitor) override;

  private:
    std::optional<engine::Vector3> m_OriginalPosition;
};
