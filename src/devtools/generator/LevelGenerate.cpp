/*
 * Fills a tube with balls in a physics simulation and turns the balls that fitted into level data.
 * Each level goes through SpawnLevel, then a loop of DropBall, physics steps and SettleChecks,
 * then FinishLevel; GenerateNext runs this in one call, while IE_GenerateLevel spreads it over
 * frames. The steps share the counts, the dropped balls and the last source index, all keyed by
 * position in the source's sorted listBall. A text in m_Error stops the loop and makes FinishLevel
 * return without ball amounts. m_Seed has to be set before SpawnLevel, which seeds the draws from
 * it.
 */
#include "devtools/generator/LevelGenerate.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "engine/core/Instantiate.h"
#include "engine/core/Random.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/time/Log.h"
#include "engine/time/Time.h"
#include "gameplay/AssetLibrary.h"
#include "gameplay/Ball.h"
#include "gameplay/Checker.h"
#include "gameplay/Level.h"
#include "util/RandomHelper.h"
#include "util/SeededDraw.h"

using engine::Vector3;

namespace {

// Accepts text only if the number uses all of it, and writes `out` only on success. "12" parses,
// while "12x", "" and "-1" return false; whole numbers may go up to 1000000.
template <class T>
bool ParseWhole(const std::string& text, T& out) {
    const char* begin = text.c_str();
    char* end = nullptr;
    if constexpr (std::is_integral_v<T>) {
        const long v = std::strtol(begin, &end, 10);
        // Nothing read leaves end at begin. A number too large for long comes back clamped, so the
        // upper bound rejects it too.
        if (end == begin || *end != '\0' || v < 0 || v > 1000000) return false;
        out = T(v);
    } else {
        const float v = std::strtof(begin, &end);
        // strtof also reads "inf" and "nan", and gives infinity on overflow; isfinite turns all of
        // these away.
        if (end == begin || *end != '\0' || !std::isfinite(v) || v < 0.f) return false;
        out = v;
    }
    return true;
}

// Mixed into the level seed so that the size draws don't start from the same value as
// engine::Random, which gets the plain seed.
constexpr uint32_t DRAW_STREAM = 0x5EEDD0A7u;

// World height of the upper edge, for a shape one unit high at scale 1: a centre at 2 with scale 1
// gives 2.5.
float Top(const engine::Transform& t) {
    return t.position().y + 0.5f * t.lossyScale().y;
}

}  // namespace

// Depends on its two arguments alone, so a level can be made again from the run seed and its
// counter. The unsigned arithmetic wraps by design of the mix.
uint32_t LevelSeed(uint32_t runSeed, int counter) {
    // splitmix32-style mix: neighbouring counters get unrelated streams.
    uint32_t z = runSeed * 0x9E3779B9u + uint32_t(counter) * 0x85EBCA6Bu + 0x27D4EB2Fu;
    z = (z ^ (z >> 16)) * 0x7FEB352Du;
    z = (z ^ (z >> 15)) * 0x846CA68Bu;
    return z ^ (z >> 16);
}

// The references inside both lists are visited as well as the single one; a new engine::Ref member
// has to be added here too.
void LevelGenerate::VisitRefs(engine::RefVisitor& visitor) {
    _BaseBehaviour::VisitRefs(visitor);
    visitor(m_CurrentLevel);
    for (Candidate& c : m_ListBallGenerate) visitor(c.ball);
    for (Dropped& d : m_Dropped) visitor(d.ball);
}

bool LevelGenerate::SetAmountOfLevelGenerate(const std::string& text) {
    return ParseWhole(text, settings.numLevelSpawn);
}
bool LevelGenerate::SetCheckTime(const std::string& text) {
    return ParseWhole(text, settings.checkTimeCorou);
}
bool LevelGenerate::SetTimeSpawnBall(const std::string& text) {
    return ParseWhole(text, settings.timeSpawnBall);
}

// Runs before SpawnLevel on both generating paths, because SpawnLevel divides by the number of
// sources and would fail on an empty list.
bool LevelGenerate::CanGenerate(std::string& error) const {
    const auto& sources = listDataSpawnLevel.listDataSpawnLevel;
    if (sources.empty()) {
        error = "the generator has no sources (listDataSpawnLevel is empty)";
        return false;
    }
    for (size_t i = 0; i < sources.size(); ++i) {
        if (sources[i].listBall.empty()) {
            error = "source " + std::to_string(i) + " (" + sources[i].levelPrefab.name +
                    ") has no ball templates";
            return false;
        }
    }
    return true;
}

// Clears everything the previous tube left behind before building the next one, so counts and
// errors can't leak between levels. It needs at least one source. A failure is reported through
// m_Error, which the fill loops test before the first drop.
void LevelGenerate::SpawnLevel() {
    countLevelGenerate += 1;
    m_DictAmount.clear();
    m_Dropped.clear();
    m_Draws.clear();
    m_TakenOut.clear();
    m_ListBallGenerate.clear();
    // -1 means that no ball has been dropped yet; FinishLevel then has none to uncount.
    m_LastBall = -1;
    m_Lost = 0;
    m_Simulated = 0.f;
    m_CheckLineY.reset();
    m_LineMoved = false;
    m_ScriptAt = 0;
    // Reseeded for each tube, so the draws depend on this level's seed and not on how many balls
    // earlier tubes took.
    m_Draw.seed(m_Seed ^ DRAW_STREAM);
    m_Error.clear();
    if (Level* old = m_CurrentLevel.Get()) {
        // Switched off first, so the old tube is out of play whenever the destruction itself takes
        // place.
        old->gameObject().SetActive(false);
        engine::Destroy(&old->gameObject());
    }
    m_CurrentLevel = nullptr;
    auto& sources = listDataSpawnLevel.listDataSpawnLevel;
    const int n = int(sources.size());
    // % keeps the sign of a negative counter, so the second step brings it back into range: with 3
    // sources, counter 4 gives 1 and counter -1 gives 2.
    m_SourceIndex = ((countLevelGenerate % n) + n) % n;
    DataSpawnLevel& source = sources[size_t(m_SourceIndex)];
    // Candidates smallest first: the smallest size is candidate 0 and is never taken out.
    std::stable_sort(
        source.listBall.begin(), source.listBall.end(), [](const TemplateRef& a, const TemplateRef& b) {
            // A missing template sorts as size 0 and lands in front, but the loop below leaves it
            // out of the candidates. The stable sort keeps equal sizes in their listed order.
            const engine::GameObject* ta = AssetLibrary::Template(a);
            const engine::GameObject* tb = AssetLibrary::Template(b);
            return (ta ? ta->transform().localScale().x : 0.f) < (tb ? tb->transform().localScale().x : 0.f);
        });
    // Copied after the sort, since the source indices of candidates, counts and drops refer to
    // this sorted order.
    m_DataSpawnLevel = source;
    for (size_t i = 0; i < source.listBall.size(); ++i) {
        engine::GameObject* ball = DroppedTemplate(source.listBall[i]);
        // The index into listBall is stored with the ball because skipped templates and later
        // removals make it differ from the position in this list.
        if (ball && ball->GetComponent<Ball>()) m_ListBallGenerate.push_back({ball, int(i)});
    }
    engine::GameObject* prefab = AssetLibrary::Template(source.levelPrefab);
    if (!prefab || !prefab->GetComponent<Level>() || m_ListBallGenerate.empty()) {
        m_Error =
            "source " + source.levelPrefab.name + ": the level template or its ball templates are missing";
        return;
    }
    engine::GameObject* tube = engine::Instantiate(*prefab);
    m_CurrentLevel = tube->GetComponent<Level>();
    if (m_CurrentLevel->levelCam) {
        m_CurrentLevel->levelCam->cullingMask = layerRender;
        m_CurrentLevel->levelCam->gameObject().SetActive(true);
    }
    if (Checker* checker = m_CurrentLevel->GetChecker()) {
        checker->gameObject().layer = engine::Layers::NameToLayer("Default");
        if (isManualSimulate && !IsRunning()) checker->Start();  // no frame will start it
    } else {
        m_Error = "level template " + source.levelPrefab.name + " has no check line";
    }
}

// Swaps a source's ball for the shape template at index ballSize, if shapes are given. A size past
// the end of shapeBalls gives null, and SpawnLevel then leaves that ball out of the draw.
engine::GameObject* LevelGenerate::DroppedTemplate(const TemplateRef& name) const {
    engine::GameObject* ball = AssetLibrary::Template(name);
    const Ball* plain = ball ? ball->GetComponent<Ball>() : nullptr;
    if (!plain || shapeBalls.empty()) return ball;
    const size_t size = size_t(plain->ballSize);
    return size < shapeBalls.size() ? AssetLibrary::Template(shapeBalls[size]) : nullptr;
}

bool LevelGenerate::IsFull() const {
    Level* level = m_CurrentLevel.Get();
    return level && level->IsFull();
}

// Keeps entries in the order in which sources were first counted, which becomes the order of
// ballConfigs. Amounts stop at zero, so a -1 for a source not seen before adds an entry of 0.
void LevelGenerate::Count(int source, int delta) {
    auto it = std::find_if(m_DictAmount.begin(), m_DictAmount.end(),
                           [source](const auto& e) { return e.first == source; });
    if (it == m_DictAmount.end()) {
        m_DictAmount.emplace_back(source, std::max(0, delta));
    } else {
        it->second = std::max(0, it->second + delta);
    }
}

// `index` is a source index, the key DropBall counts under. The entry in m_Dropped stays;
// FinishLevel and ballsInTube pass over it once its object is gone or inactive.
void LevelGenerate::DestroyBallOut(int index) {
    Count(index, -1);
    ++m_Lost;
}

// Gives a position in m_ListBallGenerate, not a source index. The end of the script returns -1
// without an error, so the level is still finished normally, whereas an unknown name also sets
// m_Error and fails the level.
int LevelGenerate::NextCandidate() {
    if (script.empty()) return Korvo::SeededDraw::Range(m_Draw, 0, int(m_ListBallGenerate.size()));
    if (m_ScriptAt >= script.size()) return -1;
    const std::string& name = script[m_ScriptAt++];
    for (size_t k = 0; k < m_ListBallGenerate.size(); ++k) {
        // Compares the source's own ball name, even when a shape template is dropped in its place.
        // A size that SettleChecks has removed is no longer found.
        if (m_DataSpawnLevel.listBall[size_t(m_ListBallGenerate[k].source)].name == name) return int(k);
    }
    m_Error = "the witness names " + name + ", which the source does not drop";
    return -1;
}

// Spawns one ball and books it in the counts, m_Dropped and m_Draws together. False ends the fill
// loop, whether the tube is full or there is nothing left to drop.
bool LevelGenerate::DropBall() {
    // A line moved above the balls may no longer report a full tube, so m_LineMoved has to end the
    // tube by itself.
    if (m_LineMoved || IsFull() || !m_CurrentLevel || m_ListBallGenerate.empty()) return false;
    const int k = NextCandidate();
    if (k < 0) return false;
    const Candidate& candidate = m_ListBallGenerate[size_t(k)];
    // Balls carry the source index: a candidate taken out never shifts another size's count.
    Ball* ball =
        m_CurrentLevel->SpawnBallGenerateLevel(*candidate.ball->GetComponent<Ball>(), candidate.source);
    ball->gameObject().SetActive(true);
    if (engine::Rigidbody* body = settings.fixedZ ? ball->rigidbody() : nullptr)
        body->SetConstraints(engine::RB_FREEZE_POSITION_Z | engine::RB_FREEZE_ROTATION_Z);
    Count(candidate.source, +1);
    m_LastBall = candidate.source;
    // Must come before the push to m_Draws: with two names already there, the third ball gets draw
    // 2, which is where its name goes next.
    m_Dropped.push_back({ball, candidate.source, int(m_Draws.size())});
    m_Draws.push_back(m_DataSpawnLevel.listBall[size_t(candidate.source)].name);
    return true;
}

void LevelGenerate::SimulateSettle() {
    // The small slack keeps rounding from adding a step when the time is a multiple of STEP: 0.5 s
    // gives 25 steps, 0.51 s gives 26. A time of 0 still takes one step.
    const int steps = std::max(1, int(std::ceil(settings.timeSpawnBall / STEP - 1e-4f)));
    for (int i = 0; i < steps; ++i) engine::Physics::Simulate(STEP);
    m_Simulated += float(steps) * STEP;
}

void LevelGenerate::Settle() {
    SimulateSettle();
    SettleChecks();
}

// Removes the newest ball but leaves its name in m_Draws, noting its position in m_TakenOut.
// Without `uncount` its amount stays one too high until FinishLevel lowers it. m_LastBall is left
// unchanged for the caller.
void LevelGenerate::TakeOutLastBall(bool uncount) {
    if (m_Dropped.empty()) return;
    if (Ball* last = m_Dropped.back().ball.Get()) {
        last->gameObject().SetActive(false);
        engine::Destroy(&last->gameObject());
    }
    m_TakenOut.push_back(m_Dropped.back().draw);
    m_Dropped.pop_back();
    if (uncount) Count(m_LastBall, -1);
}

// With isFullLevel, a ball that fills the tube is taken out and its size is no longer drawn, so
// smaller balls can use the remaining room. With sources 0, 1 and 2, a full tube after a 2 leaves
// 0 and 1 in the draw. The smallest is exempt, so the list can't run empty this way.
void LevelGenerate::SettleChecks() {
    const bool smallest = !m_ListBallGenerate.empty() && m_LastBall == m_ListBallGenerate.front().source;
    if (settings.isFullLevel && IsFull() && !smallest) {
        TakeOutLastBall(true);
        // Relies on m_LastBall still naming the size just taken out.
        std::erase_if(m_ListBallGenerate, [this](const Candidate& c) { return c.source == m_LastBall; });
        m_CurrentLevel->ResetChecker();
    }
    // Asks IsFull again, because the branch above may have reset the checker and let the filling
    // go on.
    if (settings.isChangeChecker && IsFull()) {
        // The tube stays full: the finish step uncounts the ball taken out here.
        TakeOutLastBall(false);
        MoveCheckerAboveBalls();
        m_LineMoved = true;
    }
}

// A miss sets the point to zero, so the caller has to go by the result and not by the point.
bool LevelGenerate::GetRayPoint(const Vector3& origin, const Vector3& direction, Vector3& point) {
    const int hits = engine::Physics::Raycast(origin, direction, RAY_LENGTH, layerTube, m_RaycastHits.data(),
                                              int(m_RaycastHits.size()));
    if (hits <= 0) {
        engine::Log::Info("No hit");
        point = Vector3(0.f);
        return false;
    }
    point = m_RaycastHits[0].point;
    return true;
}

void LevelGenerate::MoveCheckerAboveBalls() {
    Checker* checker = m_CurrentLevel->GetChecker();
    if (!checker) return;
    // A start value far below any real height; if it is still there after the loop, no ball is
    // active and the line stays where it is.
    float top = -1e9f;
    for (const Dropped& d : m_Dropped) {
        if (d.ball && d.ball->gameObject().activeInHierarchy()) top = std::max(top, Top(d.ball->transform()));
    }
    if (top < -1e8f) return;
    engine::Transform& line = checker->transform();
    auto* trigger = checker->GetComponent<engine::BoxCollider>();
    // The rays below start at the line's own centre, so its box is switched off to keep it out of
    // their hits.
    if (trigger) trigger->SetEnabled(false);
    const float posY = top + 0.5f * line.lossyScale().y + LINE_GAP;
    engine::Log::Info("posY:" + std::to_string(posY));
    line.SetPosition(Vector3(line.position().x, posY, line.position().z));
    const Vector3 at = line.position();
    bool walls = GetRayPoint(at, {-1.f, 0.f, 0.f}, leftPoint);
    // The call stands before `&& walls` so that each probe runs and writes its point even after an
    // earlier miss.
    walls = GetRayPoint(at, {1.f, 0.f, 0.f}, rightPoint) && walls;
    walls = GetRayPoint(at, {0.f, 0.f, 1.f}, abovePoint) && walls;
    walls = GetRayPoint(at, {0.f, 0.f, -1.f}, behindPoint) && walls;
    // A probe that found no wall keeps the line's own width: a line of no width sees nothing.
    if (walls) {
        // Centres the line between the walls and stretches it to reach them: left -2 and right 3
        // give a centre of 0.5 and a width of 5.
        line.SetPosition(
            Vector3(0.5f * (leftPoint.x + rightPoint.x), posY, 0.5f * (abovePoint.z + behindPoint.z)));
        const Vector3 scale = line.localScale();
        line.SetLocalScale(
            Vector3(std::abs(rightPoint.x - leftPoint.x), scale.y, std::abs(abovePoint.z - behindPoint.z)));
    }
    // Back on, or the moved line could never see the tube fill again.
    if (trigger) trigger->SetEnabled(true);
    // Set only when the line was moved, so an empty checkLineY in the result means the template's
    // own line position.
    m_CheckLineY = posY;
}

// Changes the counts and m_Dropped while building the result, so call it once per tube. After an
// error it returns the bookkeeping and the level prefab, but no ball amounts or drops.
GeneratedLevel LevelGenerate::FinishLevel() {
    GeneratedLevel out;
    out.counter = countLevelGenerate;
    out.source = m_SourceIndex;
    out.name = m_DataSpawnLevel.levelPrefab.name + "_" + std::to_string(countLevelGenerate);
    out.seed = m_Seed;
    out.error = m_Error;
    out.lost = m_Lost;
    out.simulated = m_Simulated;
    out.checkLineY = m_CheckLineY;
    out.draws = m_Draws;
    out.dropped = int(m_Draws.size());
    out.takenOut = m_TakenOut;
    out.config.levelPrefab = m_DataSpawnLevel.levelPrefab;
    if (!m_Error.empty()) return out;
    // The ball that reached the line does not count.
    if (m_LastBall >= 0) Count(m_LastBall, -1);
    // If the line was moved, TakeOutLastBall has already removed this entry, and a second pop
    // would lose a ball that fitted.
    if (!m_LineMoved && !m_Dropped.empty()) m_Dropped.pop_back();
    for (const auto& [source, amount] : m_DictAmount) {
        if (amount <= 0) continue;  // a size whose balls all went: no empty button
        BallConfig ball;
        ball.amount = amount;
        ball.ballPrefab = m_DataSpawnLevel.listBall[size_t(source)];
        out.config.ballConfigs.push_back(ball);
    }
    for (const Dropped& d : m_Dropped) {
        if (!d.ball || !d.ball->gameObject().activeSelf()) continue;  // lost over the rim
        // Sizes with no balls have no config, so a source index can't serve as a config index. If
        // only source 2 has balls, its config is 0 and each of its drops is written as 0.
        for (size_t i = 0; i < out.config.ballConfigs.size(); ++i) {
            if (out.config.ballConfigs[i].ballPrefab == m_DataSpawnLevel.listBall[size_t(d.source)])
                out.drops.push_back(int(i));
        }
    }
    return out;
}

// Called after the drop, so maxBalls itself is allowed: with a limit of 50, the 51st ball sets the
// error and the level fails.
bool LevelGenerate::TooMany(int dropped) {
    if (dropped <= settings.maxBalls) return false;
    m_Error = "the tube took more than " + std::to_string(settings.maxBalls) + " balls without filling";
    return true;
}

GeneratedLevel LevelGenerate::GenerateNext() {
    std::string error;
    if (!CanGenerate(error)) {
        GeneratedLevel failed;
        // The counter advances on failure as well, so repeated calls don't report the same level
        // number. onLevel is not called on this path.
        failed.counter = ++countLevelGenerate;
        failed.error = error;
        return failed;
    }
    // SpawnLevel raises the counter itself, hence the + 1: the seed belongs to the level about to
    // be made.
    m_Seed = LevelSeed(settings.seed, countLevelGenerate + 1);
    engine::Random::InitState(m_Seed);
    SpawnLevel();
    FillTube();
    GeneratedLevel out = FinishLevel();
    if (onLevel) onLevel(out);
    return out;
}

void LevelGenerate::FillTube() {
    // The order of the tests matters: an earlier error prevents a drop, and a ball is counted only
    // once it was really dropped.
    int dropped = 0;
    while (m_Error.empty() && DropBall() && !TooMany(++dropped)) Settle();
}

int LevelGenerate::ballsInTube() const {
    return int(std::count_if(m_Dropped.begin(), m_Dropped.end(),
                             [](const Dropped& d) { return d.ball && d.ball->gameObject().activeSelf(); }));
}

float LevelGenerate::timeGenerate() const {
    // A negative m_EndTime means no end was recorded, so the time is measured up to now.
    const double end = m_EndTime >= 0 ? m_EndTime : engine::Time::realtimeSinceStartup();
    return float(end - m_StartTime);
}

void LevelGenerate::GenerateLevel() {
    StopGenerateLevel();
    m_StartTime = engine::Time::realtimeSinceStartup();
    m_EndTime = -1;
    m_LevelsDone = 0;
    // One below the first index, because SpawnLevel adds one before using it.
    countLevelGenerate = settings.indexStart - 1;
    // In manual mode only SimulateSettle may advance the physics; automatic steps on top would
    // give the balls more time than m_Simulated records.
    engine::Physics::SetAutoSimulation(!isManualSimulate);
    m_GenerateLevelCorou = StartCoroutine(IE_GenerateLevel());
}

void LevelGenerate::StopGenerateLevel() {
    if (m_GenerateLevelCorou) StopCoroutine(m_GenerateLevelCorou);
    // An empty handle is what IsRunning reads as stopped, so calling this again does nothing
    // further.
    m_GenerateLevelCorou = {};
}

// Follows the same order as GenerateNext but yields between steps. Both exits clear the handle, or
// IsRunning would stay true after the run.
engine::Routine LevelGenerate::IE_GenerateLevel() {
    std::string error;
    if (!CanGenerate(error)) {
        engine::Log::Error("LevelGenerate: " + error);
        m_GenerateLevelCorou = {};
        co_return;
    }
    for (int i = 0; i < settings.numLevelSpawn; ++i) {
        m_Seed = LevelSeed(settings.seed, countLevelGenerate + 1);
        engine::Random::InitState(m_Seed);
        SpawnLevel();
        co_await engine::NextFrame();  // the new tube's line takes its place
        int dropped = 0;
        while (m_Error.empty() && DropBall() && !TooMany(++dropped)) {
            if (isManualSimulate) {
                SimulateSettle();
                co_await engine::NextFrame();  // one settled ball a frame: the tube fills live
            } else {
                co_await engine::WaitForSeconds(settings.timeSpawnBall);
                // Adds the requested wait, as the engine steps the physics itself in this mode and
                // no steps are counted here.
                m_Simulated += settings.timeSpawnBall;
            }
            SettleChecks();
        }
        co_await engine::WaitForSecondsRealtime(settings.checkTimeCorou);
        // Amounts are read only after the wait, so a ball reported lost in the meantime through
        // DestroyBallOut is already subtracted.
        GeneratedLevel out = FinishLevel();
        ++m_LevelsDone;
        if (onLevel) onLevel(out);
        co_await engine::WaitForSecondsRealtime(settings.checkTimeCorou);
    }
    m_EndTime = engine::Time::realtimeSinceStartup();
    m_GenerateLevelCorou = {};
}

// Gives a line such as "lost: 12 balls, 1 outside, 0 above the line, still moving".
std::string LevelGenerate::Rest::Describe() const {
    return std::string(won ? "won" : "lost") + ": " + std::to_string(balls) + " balls, " +
           std::to_string(outside) + " outside, " + std::to_string(above) + " above the line" +
           (touching ? ", touching it" : "") + (settled ? "" : ", still moving");
}

// Steps the physics until the dropped balls sleep or the time is used up, then sorts them into
// groups. A maxSettle of 0 judges the balls as they lie and leaves settled false.
LevelGenerate::Rest LevelGenerate::JudgeAtRest(float maxSettle) {
    Rest rest;
    const int steps = int(std::ceil(maxSettle / STEP));
    for (int i = 0; i < steps && !rest.settled; ++i) {
        engine::Physics::Simulate(STEP);
        rest.simulated += STEP;
        rest.settled = std::all_of(m_Dropped.begin(), m_Dropped.end(), [](const Dropped& d) {
            engine::Rigidbody* body = d.ball ? d.ball->rigidbody() : nullptr;
            // Missing or inactive balls and those without a body count as at rest, or they would
            // keep the loop going to its limit.
            return !body || !d.ball->gameObject().activeInHierarchy() || body->IsSleeping();
        });
    }
    for (const Dropped& d : m_Dropped) {
        if (!d.ball || !d.ball->gameObject().activeInHierarchy()) {
            // A lost ball adds to outside but not to balls, so outside can be larger than balls.
            ++rest.outside;
            continue;
        }
        ++rest.balls;
        if (!d.ball->IsInTube())
            ++rest.outside;
        else if (!d.ball->IsTrigger())
            ++rest.above;
    }
    rest.touching = IsFull();
    // A tube without balls is never won. Whether the balls had come to rest is reported in settled
    // and plays no part here.
    rest.won = rest.balls > 0 && rest.outside == 0 && rest.above == 0 && !rest.touching;
    return rest;
}
