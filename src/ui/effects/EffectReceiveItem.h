#pragma once
#include <functional>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/_BaseBehaviour.h"

class CardBase;

/// A card that rises, turns over to show a won item's picture, then offers a claim button.
class EffectReceiveItem : public _BaseBehaviour {
  public:
    engine::Ref<engine::Button> buttonClaim;  ///< optional
    engine::Ref<CardBase> cardEffect;
    engine::Ref<engine::GameObject> glowEffect;  ///< shown behind the turned card
    engine::Ref<engine::Image> imgBall;          ///< the item's picture on the card's face
    std::function<void()> onClaimCard;           ///< set by the owner; may be empty

    EffectReceiveItem() = default;
    /// A copy serves no owner yet.
    EffectReceiveItem(const EffectReceiveItem& other);

    void Awake() override;
    /// Shows the card with `iconBall`; `action` runs once it is face up (may be empty).
    void StartEffect(engine::SpritePtr iconBall, std::function<void()> action);
    /// Hides the card and runs `onClaimCard`.
    void OnClickClaim();

    void VisitRefs(engine::RefVisitor& visitor) override;
};
