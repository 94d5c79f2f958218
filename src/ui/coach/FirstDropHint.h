#pragma once
#include "engine/core/Ref.h"
#include "engine/ui/RectTransform.h"
#include "game/_BaseBehaviour.h"

/// The first-level hint: a hand pressing the first spawn button and one line on how the game
/// is played. It shows on the tutorial levels until the player has dropped a ball there.
class FirstDropHint : public _BaseBehaviour {
  public:
    static constexpr float BOB_PERIOD = 1.1f;  ///< seconds of one press of the hand
    static constexpr float BOB_DEPTH = 0.18f;  ///< of the button's height

    engine::Ref<engine::GameObject> content;  ///< the hand and the text, shown together
    engine::Ref<engine::RectTransform> hand;

    void Update() override;
    void VisitRefs(engine::RefVisitor& visitor) override;

  private:
    bool WantsHint();
    void PlaceHand(const engine::GameObject& button);

    int m_LevelId = 0;
    bool m_Dropped = false;
    float m_Clock = 0.f;
};
