/*
 * Holds what ShowTween needs to replay the entrance: the parts, a tween handle for each, and the
 * ribbons' rest positions.
 */
#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/tween/TweenHandle.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

/// A banner entrance: two ribbons slide in from opposite sides while the title and the
/// crown grow in.
class GroupGameOverWinLose : public engine::Behaviour {
  public:
    // Measured from the parent's origin in local units, not from the ribbon's rest position.
    static constexpr float SLIDE_FROM = 1500.f;

    engine::Ref<engine::RectTransform> rectangle1;
    engine::Ref<engine::RectTransform> rectangle2;
    engine::Ref<engine::Text> textWinLost;
    engine::Ref<engine::Image> imageCrown;
    // While this and the second position are both zero, the first ShowTween reads them from the
    // ribbons. A value set beforehand in either one turns that reading off for both.
    engine::Vector3 m_OriginalPositionRect1{0.f};
    engine::Vector3 m_OriginalPositionRect2{0.f};
    engine::TweenHandle m_TweenRect1;
    engine::TweenHandle m_TweenRect2;
    engine::TweenHandle m_TweenText;
    engine::TweenHandle m_TweenCrown;
    // Shared by the four tweens, so the parts arrive together.
    float effectDuration = 0.3f;
    // Used with its sign turned: 100 starts the second ribbon at local y -100.
    float rect2StartY = 100.f;

    void ShowTween();

    void VisitRefs(engine::RefVisitor& visitor) override;

  private:
    bool m_IsRestLearned = false;
};
