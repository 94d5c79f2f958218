/*
 * Collects balls through trigger reports, then removes them in a coroutine. RemoveBallInRage
 * empties the lists and opens the trigger; OnTriggerStay fills them until a real-time delay closes
 * it and starts IE_RemoveBalls. listKeyBall holds the order while listBallInRange maps each id to
 * its ball, so both must change together.
 */
#include "gameplay/BallCheckRage.h"

#include <algorithm>

#include "engine/time/Log.h"
#include "engine/tween/DOVirtual.h"
#include "gameplay/GameTags.h"
#include "gameplay/Level.h"

void BallCheckRage::VisitRefs(engine::RefVisitor& visitor) {
    _BaseBehaviour::VisitRefs(visitor);
    visitor(colliderBall);
    for (auto& entry : listBallInRange) visitor(entry.second);
    for (auto& ball : listBall) visitor(ball);
}

void BallCheckRage::RemoveBallInRage(const engine::Vector3& position, BallSize radius) {
    listBallInRange.clear();
    listBall.clear();
    listKeyBall.clear();
    transform().SetPosition(position);
    const std::vector<float>& sizes = Config().ballEffectConfig.ballRemoveRage.sizeBall;
    const size_t index = size_t(radius);
    // A missing trigger or a size beyond the configured list ends the remover at once: with three
    // sizes, index 3 already fails.
    if (!colliderBall || index >= sizes.size()) {
        engine::Log::Error("Range removal: no trigger or no radius for ball size " + std::to_string(index));
        engine::Destroy(&gameObject());
        return;
    }
    colliderBall->SetRadius(sizes[index]);
    colliderBall->SetEnabled(true);
    engine::Ref<BallCheckRage> self(this);
    m_Collect = engine::DOVirtual::DelayedCall(
                    COLLECT_TIME,
                    [self] {
                        if (!self) return;
                        if (self->colliderBall) self->colliderBall->SetEnabled(false);
                        self->StartCoroutine(self->IE_RemoveBalls());
                    },
                    true)
                    .SetLink(&gameObject());
}

void BallCheckRage::OnTriggerStay(engine::Collider& other) {
    // Reports that arrive after the trigger was switched off are dropped, so the lists do not grow
    // during the removals.
    if (!colliderBall || !colliderBall->enabled() || !other.CompareTag(GameTags::BALL)) return;
    const int id = other.gameObject().GetInstanceID();
    if (listBallInRange.count(id)) return;
    auto* ball = other.gameObject().GetComponent<Ball>();
    if (!ball) return;
    listBallInRange.emplace(id, ball);
    listBall.emplace_back(&other.gameObject());
    listKeyBall.push_back(id);
}

// A collected ball that went away by other means before its turn is skipped and does not
// count: the level then still needs it (its button got it back).
engine::Routine BallCheckRage::IE_RemoveBalls() {
    const int collected = int(listKeyBall.size());
    int removed = 0;
    // Four balls give 2 / 4 = 0.5 seconds each; with none the division is skipped and so is the
    // loop.
    if (collected > 0) timeDelay = REMOVE_TIME / float(collected);
    while (!listKeyBall.empty()) {
        co_await engine::WaitForSeconds(timeDelay);
        const int id = listKeyBall.front();
        engine::Ref<Ball> ball = listBallInRange[id];
        if (ball && !ball->gameObject().IsDestroying()) {
            // Cleared before the removal, since a main ball would go back to its button.
            ball->SetMainBall(false);
            ball->TapRemoveBall();
            ball->CreateDestroyBallEffect();
            ++removed;
        }
        listBallInRange.erase(id);
        listKeyBall.erase(listKeyBall.begin());
    }
    // Lowered once after the last removal, and not below zero: a total of 5 with 3 removed leaves
    // 2.
    if (Level* level = gameObject().GetComponentInParent<Level>())
        level->totalBall = std::max(0, level->totalBall - removed);
    engine::Destroy(&gameObject());
}
