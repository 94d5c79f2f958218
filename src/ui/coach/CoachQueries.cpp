/*
 * Answers the in-play hints' questions by looking up the live gameplay objects on each call, with
 * nothing cached between calls. A missing controller or group yields null or false. The button
 * queries share one row lookup and count a button only while it is active in the hierarchy and has
 * a ballCount above zero.
 */
#include "ui/coach/CoachQueries.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Rigidbody.h"
#include "engine/ui/RectTransform.h"
#include "framework/Controllers.h"
#include "framework/Pool.h"
#include "game/_BaseBehaviour.h"
#include "gameplay/Ball.h"
#include "gameplay/Level.h"
#include "gameplay/buttons/BottomButtonGroup.h"
#include "gameplay/flow/GameController.h"
#include "gameplay/flow/GamePlayGroup.h"

namespace CoachQueries {
namespace {
// Slower than this (units per second) a ball counts as settled.
constexpr float REST_SPEED = 0.15f;

BottomButtonGroup* Row() {
    auto* group = Pool::Find<GamePlayGroup>();
    return group ? group->ButtonRow() : nullptr;
}

bool Shown(const ButtonSpawnBall& button) {
    return button.gameObject().activeInHierarchy();
}
}  // namespace

Level* LevelInPlay() {
    auto* flow = Controllers::Get<GameController>();
    // The state is tested before the group's level, so a level object that outlives its play state
    // still reads as null.
    if (!flow || flow->CurrentStateGame() != StateGame::Play) return nullptr;
    auto* group = Pool::Find<GamePlayGroup>();
    return group ? group->currentLevel.Get() : nullptr;
}

ButtonSpawnBall* FirstLiveButton() {
    BottomButtonGroup* row = Row();
    if (!row) return nullptr;
    for (const auto& button : row->listBtn) {
        if (button && Shown(*button) && button->ballCount > 0) return button.Get();
    }
    return nullptr;
}

bool EveryBallDropped() {
    BottomButtonGroup* row = Row();
    // A missing row or a set isLockButton answers false, so this is not simply the opposite of
    // FirstLiveButton.
    if (!row || _BaseBehaviour::Game().isLockButton) return false;
    for (const auto& button : row->listBtn) {
        if (button && Shown(*button) && button->ballCount > 0) return false;
    }
    return true;
}

bool BallsAtRest(Level& level) {
    for (Ball* ball : level.ListBalls()) {
        const engine::Rigidbody* body = ball->rigidbody();
        // A ball without a body or with a sleeping one never holds the answer back; an empty list
        // counts as at rest.
        if (body && !body->IsSleeping() && glm::length(body->velocity()) > REST_SPEED) return false;
    }
    return true;
}

void ScreenBox(const engine::GameObject& object, engine::Vector2& centre, float& height) {
    centre = {0.f, 0.f};
    height = 0.f;
    const auto* rect = object.GetComponent<engine::RectTransform>();
    if (!rect) return;
    engine::Vector3 corners[4];
    rect->GetWorldCorners(corners);
    // Corners 0 and 2 are used as a diagonal: y values of 100 and 180 give a centre of 140 and,
    // below, a height of 80.
    centre = {(corners[0].x + corners[2].x) * 0.5f, (corners[0].y + corners[2].y) * 0.5f};
    height = corners[1].y - corners[0].y;
}

}  // namespace CoachQueries
