// The appliers of every A/B test the game has run: a mapping from the variant index to the
// flags, and for concluded tests the outcome that was kept.
#include "analytics/abtest/ABTestController.h"

// Any variant other than 0 gets the longer delay of 60.
void ABTestController::UpdateAbFullAds(int v) {
    Game().timeDelayFullAds = v != 0 ? 60 : 30;
}

void ABTestController::ResultAbFullAds() {
    Game().timeDelayFullAds = 30;
}

void ABTestController::UpdateAbValue20201019(int v) {
    Game().isHaveBallFallFixedZ = v == 1;
}

// Variant 1 turns on all three flags and variant 2 only isBallHighRender. As in the other
// mappings, each flag is assigned whether true or false, so switching variants leaves nothing
// behind from the previous one.
void ABTestController::UpdateAbValue20201021(int v) {
    Korvo::Game& g = Game();
    g.isSmallerBallComeForward = v == 1;
    g.isHaveBallFallFixedZ = v == 1;
    g.isBallHighRender = v == 1 || v == 2;
}

void ABTestController::ResultAbValue20201021() {
    Game().isBallHighRender = true;
}

// Variants 1 and 2 share no flag: 1 sets the two ball flags, 2 only isHaveGenerateLevel.
void ABTestController::UpdateAbValue20201023(int v) {
    Korvo::Game& g = Game();
    g.isSmallerBallComeForward = v == 1;
    g.isHaveBallFallFixedZ = v == 1;
    g.isHaveGenerateLevel = v == 2;
}

// Variant 4 is variant 3 plus the two ball flags, so comparing them isolates the effect of those
// flags.
void ABTestController::UpdateAbValue20201029(int v) {
    Korvo::Game& g = Game();
    g.isHaveWatchVideoRaiseChecker = v == 1;
    g.isUIv1 = v == 2;
    g.isHaveGenerateLevel = v == 3 || v == 4;
    g.isSmallerBallComeForward = v == 4;
    g.isHaveBallFallFixedZ = v == 4;
}

void ABTestController::ResultAb20201029() {
    Korvo::Game& g = Game();
    g.isHaveWatchVideoRaiseChecker = true;
    g.isUIv1 = true;
}

void ABTestController::UpdateAbValue20201104(int v) {
    Korvo::Game& g = Game();
    g.isHaveUndo = v == 1 || v == 2;
    // On for every variant except 1, including the default 0, so variant 2 differs from 1 by this
    // flag alone.
    g.isHaveWatchVideoRaiseChecker = v != 1;
    g.isNoTable = v == 3;
    UpdateUIAbtest();
}

// Clears isHaveUndo, which ResultAb20201110 sets again; run in the opposite order, undo would end
// up off.
void ABTestController::ResultAb20201104() {
    Korvo::Game& g = Game();
    g.isHaveUndo = false;
    g.isHaveWatchVideoRaiseChecker = true;
    g.isNoTable = false;
    UpdateUIAbtest();
}

void ABTestController::UpdateAbValue20201110(int v) {
    Korvo::Game& g = Game();
    g.isHaveAutoIncreaseDelayInter = v == 1;
    g.isHaveShop = v == 2;
    g.isHaveVibration = v == 3;
    g.isHaveUndo = v == 4;
    // Variants 4 and 5 share the undo effect, but only 4 also has isHaveUndo; 5 pairs it with
    // isHaveTapToRemoveBall.
    g.isHaveUndoEffect = v == 4 || v == 5;
    g.isHaveTapToRemoveBall = v == 5;
    UpdateUIAbtest();
}

void ABTestController::ResultAb20201110() {
    Korvo::Game& g = Game();
    g.isHaveVibration = true;
    g.isHaveUndoEffect = true;
    g.isHaveUndo = true;
}

// Variant 2 is variant 1 plus the shop; 3, 4 and 5 each turn on one flag of their own.
void ABTestController::UpdateAbValue20201113(int v) {
    Korvo::Game& g = Game();
    g.isHaveRewardEndScreen = v == 1 || v == 2;
    g.isHaveShop = v == 2;
    g.isHaveNewTube = v == 3;
    g.isHaveChecklineShake = v == 4;
    g.isHaveBallTrail = v == 5;
    UpdateUIAbtest();
}

// Keeps the flags of variants 1 and 5 together, a combination that no single variant of the
// mapping gives.
void ABTestController::ResultAb20201113() {
    Korvo::Game& g = Game();
    g.isHaveRewardEndScreen = true;
    g.isHaveBallTrail = true;
    g.isHaveShop = false;
    g.isHaveNewTube = false;
    g.isHaveChecklineShake = false;
}

void ABTestController::UpdateAbValue20201117(int) {
    UpdateUIAbtest();
}

// Variant 0 leaves only isHaveBallTrail on, with a delay of 30. Variant 1 removes the trail, 2 to
// 4 each change one more setting, and 5 adds both the end-screen reward and the coin effect.
void ABTestController::UpdateAbValue20201120(int v) {
    Korvo::Game& g = Game();
    g.isHaveRewardEndScreen = v == 5;
    g.isHaveBallTrail = v != 1;
    g.isHaveBallShadow = v == 3;
    g.isHaveShakeTube = false;
    g.isHaveCoinFlyEffect = v == 5;
    g.isHaveGenerateLevel = v == 2;
    g.timeDelayFullAds = v == 4 ? 60 : 30;
}

// Must run after ResultAb20201113, which turns isHaveRewardEndScreen on; this outcome turns it off
// again. The ball trail set there is not touched and stays on.
void ABTestController::ResultAb20201120() {
    Korvo::Game& g = Game();
    g.timeDelayFullAds = 60;
    g.isHaveRewardEndScreen = false;
}

void ABTestController::UpdateAbValue20201127(int v) {
    Korvo::Game& g = Game();
    g.isHaveShakeTube = v == 1;
    g.isHaveBossTimeAttack = v == 2;
    g.isHaveLevelBossCheckLineDown = v == 3;
    g.isHaveBossBallDrop = v == 4;
    g.isHaveCheckLine2D = v == 5;
}

// Combines variants 5 and 1 of the mapping and leaves its three boss flags as they were.
void ABTestController::ResultAb20201127() {
    Korvo::Game& g = Game();
    g.isHaveCheckLine2D = true;
    g.isHaveShakeTube = true;
}

// Also writes isHaveBossTimeAttack, which the 20201127 mapping sets, and
// isHaveLimitedTapToRemoveBall, which the 20201216 mapping sets, so whichever runs last decides
// those flags.
void ABTestController::UpdateAbValue20201204(int v) {
    Korvo::Game& g = Game();
    g.isHaveRandomBonusLevelAnimals = v == 1;
    g.isHaveBonusLevelAnimals = v == 2;
    g.isHaveLimitedTapToRemoveBall = v == 3;
    g.isHaveBlowUpEndLevel = v == 4;
    g.isHaveBossTimeAttack = v == 5;
}

void ABTestController::ResultAb20201204() {
    Game().isHaveBonusLevelAnimals = true;
}

void ABTestController::UpdateAbValue20201215(int) {}

// Variant 0 clears all five flags below, and the delay becomes 30 for every variant.
// isHaveBonusLevelAnimals is not written here, so the value set in BehaviourAwake survives.
void ABTestController::UpdateAbValue20201216(int v) {
    Korvo::Game& g = Game();
    g.timeDelayFullAds = 30;
    g.isHaveLevelDifficulty_V1 = v == 1;
    // Variant 2 needs both flags; the other variants clear both.
    g.isHaveLimitedTapToRemoveBall_V2 = v == 2;
    g.isHaveLimitedTapToRemoveBall = v == 2;
    g.isHaveRemoveRangeBall = v == 3;
    g.isHaveBonusLevelAnimalsInfinite = v == 4;
}

void ABTestController::ResultAbValue20201216() {
    UpdateAbValue20201216(0);
}

void ABTestController::UpdateAbValue20230328(int) {}

void ABTestController::UpdateAbValue20240528(int) {}

void ABTestController::ResultAbValue20240528() {
    UpdateAbValue20201216(0);
}
