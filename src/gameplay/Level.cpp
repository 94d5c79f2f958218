/*
 * Drops balls into the tube, keeps a list of the player's own, and polls whether the level is
 * finished. Init must run first: it stores the configuration that CreateBall reads, sums the balls
 * needed and starts IE_Check, which tests IsComplete and then the raise offer at a fixed interval.
 * Player, boss and generator balls share the spawn point, but just the player's are listed and so
 * count towards completion. List entries can die between calls, so PruneBalls runs before they are
 * dereferenced.
 */
#include "gameplay/Level.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Instantiate.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/time/Log.h"
#include "engine/ui/RectTransform.h"
#include "framework/EventController.h"
#include "framework/EventList.h"
#include "game/sound/GameSounds.h"
#include "gameplay/AssetLibrary.h"
#include "gameplay/Ball.h"
#include "gameplay/Checker.h"
#include "gameplay/PlayerLinks.h"
#include "gameplay/SceneLinks.h"
#include "util/RandomHelper.h"

using engine::Vector3;

// A new authored field has to be added to this list, or copies silently start with its in-class
// default.
Level::Level(const Level& other)
    : _BaseBehaviour(other),
      spawn(other.spawn),
      levelCam(other.levelCam),
      tube(other.tube),
      checkLineEnd(other.checkLineEnd),
      ballCam(other.ballCam),
      camChecker(other.camChecker),
      ratioBallTotal(other.ratioBallTotal) {}

void Level::VisitRefs(engine::RefVisitor& visitor) {
    _BaseBehaviour::VisitRefs(visitor);
    visitor(spawn)(levelCam)(tube)(checkLineEnd)(ballCam)(camChecker)(ballRemoveRange);
    for (auto& ball : m_ListBalls) visitor(ball);
}

Checker* Level::GetChecker() {
    return SingleGetChild<Checker>(true);
}

bool Level::HasBalls() const {
    return std::any_of(m_ListBalls.begin(), m_ListBalls.end(),
                       [](const engine::Ref<Ball>& b) { return bool(b); });
}

std::vector<Ball*> Level::ListBalls() const {
    std::vector<Ball*> out;
    for (const auto& ball : m_ListBalls) {
        if (ball) out.push_back(ball.Get());
    }
    return out;
}

// Keeps spawn order, which UndoLastBall and the remove-range offer rely on. An object marked for
// destruction can still have a live reference, hence the second test.
void Level::PruneBalls() {
    std::erase_if(m_ListBalls,
                  [](const engine::Ref<Ball>& b) { return !b || b->gameObject().IsDestroying(); });
}

void Level::Init(LevelConfig config) {
    InitTube();
    // Starts from zero so that a repeated Init does not add to the old sum. Amounts of 4, 3 and 3
    // give 10.
    totalBall = 0;
    for (const BallConfig& ball : config.ballConfigs) totalBall += ball.amount;
    // The sum above must come first, as the move leaves `config` without dependable contents.
    m_Config = std::move(config);
    InitCameras();
    Checker* checker = GetChecker();
    if (!checker) engine::Log::Error("Level '" + gameObject().name + "' has no check line");
    if (checker) checker->ResetChecker();
    // IE_Check tests IsComplete before its first wait, so totalBall has to be set by now: at 0, an
    // empty list would pass the count test.
    m_CheckCorou = StartCoroutine(IE_Check());
    SetPosRaiseCheckLineBtn();
    InitLineDown();
    if (checker && Game().isHaveCheckLine2D) checker->StateCheckLine2D(true);
    if (checker) checkerPos = checker->transform().position();
    isCheckBallRemoveRange = false;
}

// Without the shake feature the tube stays plain static geometry.
void Level::InitTube() {
    if (!Game().isHaveShakeTube) {
        if (tube) engine::Destroy(tube.Get());
        // A null tube also makes DoShakeTube return without doing anything.
        tube = nullptr;
        return;
    }
    if (!tube) tube = gameObject().AddComponent<engine::Rigidbody>();
    // Kinematic, so balls and gravity cannot push the tube; DoShakeTube moves it through
    // MovePosition.
    tube->SetIsKinematic(true);
    tube->SetCollisionDetectionMode(engine::CollisionDetectionMode::Continuous);
}

void Level::InitLineDown() {
    const bool lineDown = Game().bossType == BossType::LineDown;
    if (checkLineEnd) checkLineEnd->gameObject().SetActive(lineDown);
    Checker* checker = GetChecker();
    if (!lineDown || !checker) return;
    const BossLevelConfig& boss = Config().bossLevelConfig;
    checker->timeDelay =
        Korvo::RandomHelper::Range(boss.lineDownResetTime.minValue, boss.lineDownResetTime.maxValue);
    // CheckerDown takes this value as the tween's duration, so a larger number makes the line sink
    // more slowly.
    checker->timeSpeed = Korvo::RandomHelper::Range(boss.lineDownSpeed.minValue, boss.lineDownSpeed.maxValue);
}

engine::GameObject* Level::BallTemplate(int index) const {
    if (index < 0 || size_t(index) >= m_Config.ballConfigs.size()) {
        engine::Log::Error("Level '" + gameObject().name + "' has no ball configuration " +
                           std::to_string(index));
        return nullptr;
    }
    return AssetLibrary::Template(m_Config.ballConfigs[size_t(index)].ballPrefab);
}

// Builds and pushes a ball but neither lists it nor sets its main flag; both SpawnBall overloads
// do their own part after the null test.
Ball* Level::CreateBall(int index) {
    engine::GameObject* templ = BallTemplate(index);
    const Ball* configured = templ ? templ->GetComponent<Ball>() : nullptr;
    if (!configured) return nullptr;
    if (Game().isHaveShape) {
        const auto& packs = Config().sizeBallConfig.pakageBalls;
        // A negative shape turns into a huge size_t, fails the range test and leaves the
        // configured template in use.
        const size_t pack = size_t(PlayerLinks::SelectedShape()), size = size_t(configured->ballSize);
        engine::GameObject* shaped = pack < packs.size() && size < packs[pack].listBall.size()
                                         ? AssetLibrary::Template(packs[pack].listBall[size])
                                         : nullptr;
        // Accepted only with a Ball component, because the new object's Ball is used below without
        // a null test.
        if (shaped && shaped->GetComponent<Ball>()) templ = shaped;
    }
    const float spread = Korvo::RandomHelper::Range(-SPAWN_SPREAD, SPAWN_SPREAD);
    const Vector3 at = spawn ? spawn->position() : transform().position();
    engine::GameObject* object = engine::Instantiate(*templ, at + spread * Vector3(1.f, 0.f, 0.f),
                                                     engine::math::Identity(), &transform());
    auto* ball = object->GetComponent<Ball>();
    ball->ballSize = templ->GetComponent<Ball>()->ballSize;
    Checker* checker = GetChecker();
    ball->Init(checker ? checker->transform().position().y : 0.f, index, false);
    TurnToCamera(object->transform());
    // Acceleration mode ignores mass, so all sizes get the same push. With gravity 9.81 and a 0.02
    // s step, 50 times gravity adds about 9.81 units per second.
    if (engine::Rigidbody* body = ball->rigidbody())
        body->AddForce(DROP_PUSH * engine::Physics::gravity(), engine::ForceMode::Acceleration);
    if (Game().isHaveBallFallFixedZ && Game().isSmallerBallComeForward) {
        // Index 2 moves the ball 0.15 towards negative local z; index 0 and those past 3 stay in
        // place.
        static constexpr float FORWARD_BY_INDEX[] = {0.f, 0.05f, 0.15f, 0.25f};
        const float forward = index >= 0 && index < 4 ? FORWARD_BY_INDEX[index] : 0.f;
        object->transform().SetLocalPosition(object->transform().localPosition() -
                                             Vector3(0.f, 0.f, forward));
    }
    return ball;
}

void Level::SpawnBall(int index) {
    Ball* ball = CreateBall(index);
    if (!ball) return;
    ball->SetMainBall(true);
    PlayerLinks::Haptic();
    GameSounds::Drop(ball->ballSize);
    m_ListBalls.emplace_back(ball);
    // BossLevelController holds its countdowns until this is set.
    isDropFirstBall = true;
    RestartLineDown();
}

// The button index doubles as the configuration index. With no row, or no button of that size,
// configuration 0 is dropped.
void Level::SpawnBall(BallSize ballSize) {
    ISpawnButtonRow* row = SceneLinks::SpawnButtonRow();
    if (Ball* ball = CreateBall(row ? row->GetIndex(ballSize) : 0)) ball->SetMainBall(false);
}

// Uses the given prefab as it is, with no shape swap, turn or forward shift. The ball is not
// listed, so the caller has to keep track of it.
Ball* Level::SpawnBallGenerateLevel(const Ball& ballPrefab, int index) {
    const float spread = Korvo::RandomHelper::Range(-SPAWN_SPREAD, SPAWN_SPREAD);
    const Vector3 at = spawn ? spawn->position() : transform().position();
    engine::GameObject* object =
        engine::Instantiate(ballPrefab.gameObject(), at + spread * Vector3(1.f, 0.f, 0.f),
                            engine::math::Identity(), &transform());
    auto* ball = object->GetComponent<Ball>();
    Checker* checker = GetChecker();
    ball->Init(checker ? checker->transform().position().y : 0.f, index, true);
    if (engine::Rigidbody* body = ball->rigidbody())
        body->AddForce(DROP_PUSH * engine::Physics::gravity(), engine::ForceMode::Acceleration);
    return ball;
}

// A ball's face (an animal's, on its -z side) turns to the player as it drops; a plain
// sphere looks the same either way.
void Level::TurnToCamera(engine::Transform& t) const {
    const engine::Camera* cam = levelCam.Get();
    if (!cam) return;
    Vector3 to = cam->transform().position() - t.position();
    to.y = 0.f;
    // A camera straight above or below gives no heading to turn to.
    if (glm::length(to) < 1e-4f) return;
    // Both signs are flipped because the face is on -z: a camera towards -z gives 0 degrees, one
    // towards +x gives -90.
    const float yaw = std::atan2(-to.x, -to.z) * engine::math::RAD2DEG;
    t.SetRotation(engine::math::AngleAxis(yaw, {0.f, 1.f, 0.f}) * t.rotation());
}

void Level::RemoveBall(Ball* ball) {
    // Runs before the null test, so even a null ball can set a pending offer back to None.
    RemoveRangeBookkeeping(ball);
    if (!ball) return;
    ball->gameObject().SetActive(false);
    std::erase_if(m_ListBalls, [ball](const engine::Ref<Ball>& b) { return !b || b.Get() == ball; });
    engine::Destroy(&ball->gameObject());
}

engine::Routine Level::IE_Check() {
    while (!IsComplete()) {
        co_await engine::WaitForSeconds(CHECK_INTERVAL);
        CheckRaiseChecker();
    }
}

// Offers the raise button once the highest ball resting in the tube is within one unit of
// the line.
void Level::CheckRaiseChecker() {
    PruneBalls();
    Checker* checker = GetChecker();
    if (m_ListBalls.empty() || !checker) return;
    // Of equal heights the first in the list, as a stable sort by height would pick.
    Ball* highest = nullptr;
    for (const auto& ref : m_ListBalls) {
        Ball* ball = ref.Get();
        engine::Rigidbody* body = ball->rigidbody();
        // A ball without a body never counts as resting.
        const bool resting = body && glm::length(body->velocity()) < 1.f;
        if (!ball->IsInTube() || !resting) continue;
        if (!highest || ball->transform().position().y > highest->transform().position().y) highest = ball;
    }
    // With the line at 5 and the ball at 4.2 the gap is 0.8, so the event is raised, again on each
    // check while this holds. A ball above the line gives a negative gap and passes too.
    if (highest && checker->transform().position().y - highest->transform().position().y < 1.f)
        EventController::RaiseEvent(EventList::GamePlay::SHOW_RAISE_CHECKER);
}

// More than a query: each call also moves or makes the remove-range offer and prunes the list.
// Enough balls must be listed, each must report IsTrigger, and none may still be at the check
// line.
bool Level::IsComplete() {
    RemoveRangeOfferStep();
    PruneBalls();
    if (int(m_ListBalls.size()) < totalBall) return false;
    for (const auto& ball : m_ListBalls) {
        if (!ball->IsTrigger()) {
            engine::Log::Info("Complete....");
            return false;
        }
    }
    engine::Log::Info("Complete....");
    Checker* checker = GetChecker();
    return !checker || checker->IsNoBallStay();
}

// Without a check line the tube is never full, just as IsComplete then skips its last test.
bool Level::IsFull() {
    Checker* checker = GetChecker();
    return checker && !checker->IsNoBallStay();
}

void Level::ResetChecker() {
    if (Checker* checker = GetChecker()) checker->ResetChecker();
}

void Level::ChangeTextureAllBallSpawn() {
    for (Ball* ball : ListBalls()) ball->ChangeTexture();
}

void Level::ClearAllBallTween() {
    for (Ball* ball : ListBalls()) ball->ClearTween();
}

// Balls and tweens are left alone; KillLineDown is what ends the line's countdown and descent.
void Level::ClearLevel() {
    StopCoroutine(m_CheckCorou);
}
