// The remove-range offer: a HUD button over one of the older large balls once most of the
// level's balls are in, usable once per level.
#include <algorithm>
#include <cmath>

#include "gameplay/Ball.h"
#include "gameplay/Level.h"

void Level::RemoveRangeOfferStep() {
    if (isCheckBallRemoveRange && ballRemoveRange && stateItemSuport != StateItemSuport::Done)
        SetPosRemoveRangeBall(ballRemoveRange->transform());
    if (!Game().isHaveRemoveRangeBall) return;
    ratioBallTotal = 70;
    // Single precision, halves to the even neighbour: 10 -> 7, 15 -> 10, 25 -> 18.
    const float share = float(totalBall * ratioBallTotal) * 0.01f;
    const int threshold = int(std::nearbyint(share));
    PruneBalls();
    const int listed = int(m_ListBalls.size());
    if (listed <= threshold || stateItemSuport != StateItemSuport::None || listed < 2) return;
    // The newest ball is never offered: it is usually still falling.
    for (int i = listed - 2; i >= 0; --i) {
        Ball* ball = m_ListBalls[size_t(i)].Get();
        if (ball->ballSize != BallSize::XL && ball->ballSize != BallSize::L) continue;
        isCheckBallRemoveRange = true;
        stateItemSuport = StateItemSuport::RemoveBall;
        ballRemoveRange = ball;
        SetPosRemoveRangeBall(ball->transform());
        return;
    }
}

void Level::RemoveRangeBookkeeping(const Ball* removed) {
    if (!Game().isHaveRemoveRangeBall || stateItemSuport == StateItemSuport::Done) return;
    stateItemSuport = StateItemSuport::None;
    if (!isCheckBallRemoveRange || !removed || ballRemoveRange.Get() != removed) return;
    isCheckBallRemoveRange = false;
    stateItemSuport = StateItemSuport::None;
    HideRemoveRangeButton();
    ballRemoveRange = nullptr;
}
