/*
 * Plays the banner's entrance and can replay it at any moment. The first ShowTween notes where the
 * ribbons rest; every run then stops the old tweens, moves each part to its starting pose and
 * animates it back. Parts that are not set are skipped one by one.
 */
#include "ui/end/GroupGameOverWinLose.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tween.h"

namespace {
constexpr float GROW_FROM = 0.1f;

// Exact comparison is enough, as it looks for the untouched default of the position fields and not
// for a computed result.
bool IsZero(const engine::Vector3& v) {
    return v.x == 0.f && v.y == 0.f && v.z == 0.f;
}
}  // namespace

void GroupGameOverWinLose::ShowTween() {
    // Learned once: a rest position authored at the origin must not be relearned from the
    // middle of a slide when the banner replays.
    if (!m_IsRestLearned && IsZero(m_OriginalPositionRect1) && IsZero(m_OriginalPositionRect2)) {
        m_IsRestLearned = true;
        // The rects place their transforms lazily; bring them in line before reading.
        if (rectangle1) rectangle1->SyncChain();
        if (rectangle2) rectangle2->SyncChain();
        if (rectangle1) m_OriginalPositionRect1 = rectangle1->transform().localPosition();
        if (rectangle2) m_OriginalPositionRect2 = rectangle2->transform().localPosition();
    }
    // An old tween left running would pull its part away from the starting pose set below.
    // Clearing the handles also leaves none pointing at a finished run when a part is missing.
    for (engine::TweenHandle* tween : {&m_TweenRect1, &m_TweenRect2, &m_TweenText, &m_TweenCrown}) {
        tween->Kill();
        *tween = {};
    }
    if (rectangle1) {
        // Starts 1500 units to the right at local height 0, whatever the rest position is.
        rectangle1->transform().SetLocalPosition({SLIDE_FROM, 0.f, 0.f});
        m_TweenRect1 =
            engine::Tween::DOLocalMove(rectangle1->transform(), m_OriginalPositionRect1, effectDuration);
    }
    if (rectangle2) {
        // Starts on the opposite side and lower, at (-1500, -100) with the default height, so it
        // can slide in diagonally.
        rectangle2->transform().SetLocalPosition({-SLIDE_FROM, -rect2StartY, 0.f});
        m_TweenRect2 =
            engine::Tween::DOLocalMove(rectangle2->transform(), m_OriginalPositionRect2, effectDuration);
    }
    if (textWinLost) {
        textWinLost->transform().SetLocalScale(engine::Vector3(GROW_FROM));
        // The elastic ease makes the title swing past its full size before settling; the crown
        // grows without one set.
        m_TweenText = engine::Tween::DOScale(textWinLost->transform(), 1.f, effectDuration)
                          .SetEase(engine::Ease::InOutElastic);
    }
    if (imageCrown) {
        imageCrown->transform().SetLocalScale(engine::Vector3(GROW_FROM));
        m_TweenCrown = engine::Tween::DOScale(imageCrown->transform(), 1.f, effectDuration);
    }
}

void GroupGameOverWinLose::VisitRefs(engine::RefVisitor& visitor) {
    engine::Behaviour::VisitRefs(visitor);
    visitor(rectangle1)(rectangle2)(textWinLost)(imageCrown);
}
