/*
 * Decides each frame whether the hint is wanted, switches its content only on a change and, while
 * it shows, moves the hand over the first live button. WantsHint also keeps the memory of the
 * level, so it has to run every frame, even while the hint is hidden. Hiding resets the clock, so
 * each showing starts with the hand lifted.
 */
#include "ui/coach/FirstDropHint.h"

#include <cmath>

#include "engine/time/Time.h"
#include "gameplay/Level.h"
#include "gameplay/buttons/ButtonSpawnBall.h"
#include "ui/Shown.h"
#include "ui/coach/CoachQueries.h"

void FirstDropHint::Update() {
    const bool show = WantsHint();
    if (content && content->activeSelf() != show) content->SetActive(show);
    if (!show) {
        m_Clock = 0.f;
        return;
    }
    m_Clock += engine::Time::unscaledDeltaTime();
    if (ButtonSpawnBall* button = CoachQueries::FirstLiveButton()) PlaceHand(button->gameObject());
}

bool FirstDropHint::WantsHint() {
    Level* level = CoachQueries::LevelInPlay();
    if (!level) return false;
    const int id = level->gameObject().GetInstanceID();
    // The object's id is compared, not the level number, so a new level object at the same number
    // starts with a clear flag.
    if (id != m_LevelId) {
        m_LevelId = id;
        m_Dropped = false;
    }
    // Once dropped, an undo back to an empty tube does not bring the hint back.
    if (level->HasBalls()) m_Dropped = true;
    if (m_Dropped || !Config().levelDatabase.IsTutorialLevel(PlayerData().level, Game())) return false;
    return CoachQueries::FirstLiveButton() != nullptr;
}

void FirstDropHint::PlaceHand(const engine::GameObject& button) {
    if (!hand) return;
    engine::Vector2 centre;
    float height = 0.f;
    CoachQueries::ScreenBox(button, centre, height);
    // The fingertip comes down on the button's upper half and lifts again.
    const float press = 0.5f - 0.5f * std::cos(m_Clock * 2.f * engine::math::PI / BOB_PERIOD);
    // Halfway through the period (0.55 s) press is 1: the hand sits 0.3 - 0.18 = 0.12 button
    // heights above the centre, at scale 0.92.
    const float y = centre.y + height * (0.3f - BOB_DEPTH * press);
    hand->transform().SetPosition({centre.x + height * 0.08f, y, 0.f});
    hand->transform().SetLocalScale(engine::Vector3(1.f - 0.08f * press));
}

void FirstDropHint::VisitRefs(engine::RefVisitor& visitor) {
    _BaseBehaviour::VisitRefs(visitor);
    visitor(content);
    visitor(hand);
}
