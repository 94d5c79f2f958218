/*
 * Shows the HUD part that fits the boss type and keeps it up to date. ShowBossLevel chooses the
 * part, after which the countdown or the drop progress is fed separately with current values.
 * Placing the drop bar needs a current level with a spawn point and a camera.
 */
#include "ui/hud/BossLevelGroup.h"

#include <cstdio>

#include "engine/core/Transform.h"
#include "gameplay/Level.h"
#include "gameplay/flow/GamePlayGroup.h"

void BossLevelGroup::ShowBossLevel(BossType bossType) {
    gameObject().SetActive(bossType != BossType::None);
    // Both parts go off before one is turned on, so going from one boss type to another does not
    // leave the earlier part showing.
    DeactiveAllGroup();
    if (bossType == BossType::TimeAttack && timeAttackGroup) timeAttackGroup->SetActive(true);
    if (bossType == BossType::BallDrop && dropBallGroup) dropBallGroup->SetActive(true);
}

void BossLevelGroup::DeactiveAllGroup() {
    if (timeAttackGroup) timeAttackGroup->SetActive(false);
    if (dropBallGroup) dropBallGroup->SetActive(false);
}

std::string BossLevelGroup::CountdownText(int seconds) {
    if (seconds >= 3600) return {};
    char text[16];
    // The minutes lose their leading zero only here: 59 gives "0:59", 60 gives "01:00" and 3599
    // gives "59:59".
    if (seconds < 60) {
        std::snprintf(text, sizeof text, "%d:%02d", seconds / 60, seconds % 60);
    } else {
        std::snprintf(text, sizeof text, "%02d:%02d", seconds / 60, seconds % 60);
    }
    return text;
}

void BossLevelGroup::DoCountdownTimeAttack(float time) {
    // A countdown that ran past zero still shows 0:00 rather than a negative time.
    const int seconds = time > 0 ? int(time) : 0;
    // Returns before CountdownText could give its empty text, which would wipe the label.
    if (seconds >= 3600 || !txtTimeAttack) return;
    txtTimeAttack->text = CountdownText(seconds);
}

void BossLevelGroup::SetDropBallGroupPos() {
    auto* group = Pool::Find<GamePlayGroup>();
    Level* level = group ? group->currentLevel.Get() : nullptr;
    // If anything is missing the bar stays where it was.
    if (!level || !level->spawn || !level->levelCam || !dropBallGroup) return;
    // The overlay canvas's world units are screen pixels: the spawn point's screen position
    // is where the bar goes.
    const engine::Vector2 screen = Level::GetObjectGameScreenPos(*level->levelCam, *level->spawn);
    engine::Transform& bar = dropBallGroup->transform();
    bar.SetPosition({screen.x, screen.y, bar.position().z});
    const engine::Vector3 local = bar.localPosition();
    // Setting a world position makes the local depth depend on the parents, so it is put back to 0
    // afterwards while the new x and y are kept.
    bar.SetLocalPosition({local.x, local.y, 0.f});
}

void BossLevelGroup::DoDropBallProgress(float curTime, float baseTime) {
    if (!dropBallProgress) return;
    // A base time of zero or less gives an empty bar instead of a division by zero; 3 of 4 seconds
    // gives 0.75.
    dropBallProgress->fillAmount = curTime < 0 || baseTime <= 0 ? 0.f : curTime / baseTime;
}

void BossLevelGroup::VisitRefs(engine::RefVisitor& visitor) {
    _BaseBehaviour::VisitRefs(visitor);
    visitor(timeAttackGroup)(txtTimeAttack)(dropBallGroup)(dropBallProgress);
}
