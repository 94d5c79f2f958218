/*
 * Replaces the level in the scene. CreateLevel removes the old one, chooses a configuration,
 * copies its template and passes one working configuration to both the level and the button row.
 * Game().bossType must be settled before that call, because it steers the choice of level, the
 * ball amounts and the time-attack setup. LocateGroup publishes the group in Pool, where the
 * game-flow controller looks it up.
 */
#include "gameplay/flow/GamePlayGroup.h"

#include <stdexcept>

#include "engine/core/Instantiate.h"
#include "engine/core/Scene.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicMaterial.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderComponent.h"
#include "engine/time/Log.h"
#include "engine/ui/Image.h"
#include "framework/Pool.h"
#include "gameplay/AssetLibrary.h"
#include "gameplay/ConfettiDirection.h"
#include "gameplay/Level.h"
#include "gameplay/buttons/BottomButtonGroup.h"
#include "gameplay/flow/BossDropRules.h"
#include "gameplay/flow/FlowScreens.h"
#include "gameplay/flow/WorkingLevelConfig.h"

namespace {
// Each skipped ball-drop level moves this many levels on.
constexpr int BOSS_BAN_STEP = 3;
// Authored data must not ban every reachable level; the search gives up after this many.
constexpr int BOSS_BAN_MAX_TRIES = 100;
}  // namespace

void GamePlayGroup::LocateGroup() {
    Pool::Set<GamePlayGroup>(this);
}

bool GamePlayGroup::CreateLevel(int level) {
    // The old level goes before anything can fail, so a false return leaves no current level.
    DeleteCurrentLevel();
    const LevelConfig* levelConfig = SetLevelConfigForBossDropBall(FindLevelConfig(level), level);
    if (!levelConfig) return false;
    // Keeps the chosen configuration as authored, before the ball-drop amounts are scaled.
    currentLevelConfig = *levelConfig;
    if (!InstantiateLevel(*levelConfig)) return false;
    LevelConfig working = BuildWorkingLevelConfig(*levelConfig);
    // Must come before the level and the row are initialised, so that both see the reduced
    // amounts.
    SetBossLevelBallDrop(working);
    InitTable();
    InitPhysicMaterial();
    currentLevel->Init(working);
    if (Game().bossType == BossType::TimeAttack) FitBossTimeAttackToLevel();
    if (BottomButtonGroup* row = ButtonRow()) row->Init(working);
    if (IFlowScreens* screens = FlowScreens::Get()) {
        screens->ShowBossLevel(Game().bossType);
        screens->SetDropBallGroupPos();
    }
    return true;
}

// Turns the database's out_of_range exception into a logged null, which CreateLevel reports as
// false.
const LevelConfig* GamePlayGroup::FindLevelConfig(int level) {
    try {
        return &Config().levelDatabase.GetLevelConfig(level, Game(), PlayerData().indexShape);
    } catch (const std::out_of_range& e) {
        engine::Log::Error("level " + std::to_string(level) + ": no level configuration (" + e.what() + ")");
        return nullptr;
    }
}

// Moves on in steps of three while the template is banned: from level 10 it tries 13, then 16.
// Only the local `level` changes, not the player's progress. Running into a level without a
// configuration ends the search with null.
const LevelConfig* GamePlayGroup::SetLevelConfigForBossDropBall(const LevelConfig* levelConfig, int level) {
    const BossLevelConfig& boss = Config().bossLevelConfig;
    for (int tries = 0; levelConfig && Game().bossType == BossType::BallDrop &&
                        BossDropRules::IsLevelInListBan(boss, levelConfig->levelPrefab);
         ++tries) {
        // Reached only when the latest candidate is banned as well; that one is then built anyway,
        // so the player still gets a level.
        if (tries == BOSS_BAN_MAX_TRIES) {
            engine::Log::Error("ball-drop boss: every level tried from " + std::to_string(level) +
                               " is banned; building the last one tried");
            break;
        }
        level += BOSS_BAN_STEP;
        levelConfig = FindLevelConfig(level);
    }
    return levelConfig;
}

bool GamePlayGroup::InstantiateLevel(const LevelConfig& levelConfig) {
    const engine::GameObject* templ = AssetLibrary::Template(levelConfig.levelPrefab);
    engine::GameObject* copy = templ ? engine::Instantiate(*templ) : nullptr;
    if (!copy) return false;
    // Makes the copy active whatever the template's own state is.
    copy->SetActive(true);
    currentLevel = copy->GetComponent<Level>();
    if (currentLevel) return true;
    engine::Log::Error("level build: template \"" + levelConfig.levelPrefab.name + "\" carries no Level");
    // A copy without a Level would otherwise stay in the scene with nothing referring to it.
    engine::Destroy(copy);
    return false;
}

void GamePlayGroup::SetBossLevelBallDrop(LevelConfig& working) {
    if (Game().bossType != BossType::BallDrop) return;
    const BossLevelConfig& boss = Config().bossLevelConfig;
    // Countdown and maximum are equal here, so the progress starts from the full time.
    bossDropBallCountdown = boss.dropBallTime;
    if (IFlowScreens* screens = FlowScreens::Get())
        screens->DoDropBallProgress(bossDropBallCountdown, boss.dropBallTime);
    // Rounds down: at a rate of 0.5, 5 balls become 2 and a single ball becomes 0, which leaves
    // its button greyed from the start.
    for (BallConfig& ball : working.ballConfigs)
        ball.amount = int(std::floor(boss.baseBallRate * float(ball.amount)));
}

void GamePlayGroup::InitTable() {
    engine::GameObject* table = plane.Get();
    if (!table) return;
    // Without a table, the plane is both invisible and a trigger, so balls pass through it. Both
    // settings are written for every level, which brings the table back after a level without one.
    const bool isNoTable = Game().isNoTable;
    if (auto* renderer = table->GetComponent<engine::RenderComponent>()) renderer->SetEnabled(!isNoTable);
    if (auto* collider = table->GetComponent<engine::BoxCollider>()) collider->SetIsTrigger(isNoTable);
}

void GamePlayGroup::InitPhysicMaterial() {
    if (!physicMaterial) return;
    // Fixed-z levels get a tenth of the usual friction. Both cases assign the values because the
    // material outlives the level.
    const bool isFixedZ = Game().isHaveBallFallFixedZ;
    physicMaterial->dynamicFriction = isFixedZ ? 0.01f : 0.1f;
    physicMaterial->staticFriction = isFixedZ ? 0.02f : 0.2f;
}

void GamePlayGroup::DeleteCurrentLevel() {
    Level* level = currentLevel.Get();
    // Cleared before the teardown, so code that reads currentLevel meanwhile finds none rather
    // than a half-cleared level.
    currentLevel = nullptr;
    if (!level) return;
    level->ClearLevel();
    level->gameObject().SetActive(false);
    level->ClearAllBallTween();
    engine::Destroy(&level->gameObject());
}

void GamePlayGroup::PlayConfetti() {
    for (ConfettiDirection* confetti : {confettiLeft.Get(), confettiRight.Get()}) {
        if (confetti) confetti->StartEffect(confetti->transform().position());
    }
}

void GamePlayGroup::SetLights() {
    const bool isShadow = Game().isHaveBallShadow;
    // The two light sets exclude each other: one goes on as the other goes off.
    if (shadowLights) shadowLights->SetActive(isShadow);
    if (normalLights) normalLights->SetActive(!isShadow);
}

void GamePlayGroup::ResetConfig() {
    // Zeroes the amounts in the shared test configuration itself, not in a working copy.
    for (BallConfig& ball : Config().levelTest.ballConfigs) ball.amount = 0;
}

BottomButtonGroup* GamePlayGroup::ButtonRow() {
    // Found hidden too: the main menu hides the row before the first level is built.
    if (!m_ButtonRow) m_ButtonRow = engine::FindObjectOfType<BottomButtonGroup>(true);
    // Null when the scene has no row; the next call then searches again.
    return m_ButtonRow.Get();
}

void GamePlayGroup::VisitRefs(engine::RefVisitor& visitor) {
    _BaseBehaviour::VisitRefs(visitor);
    visitor(mainCamera)(bottomGroupCamera)(
        confettiLeft)(confettiRight)(plane)(background)(normalLights)(shadowLights);
    visitor(currentLevel);
}
