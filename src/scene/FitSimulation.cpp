/*
 * Plays a level's ball drops through the physics engine with the game's own behaviours switched
 * off, and counts how the balls end up. FitSimulation::Run empties the scene, seeds the random
 * draws, swaps in its friction and solver, then has a ::Run object copy the level, drop the balls
 * in the chosen sequence and step the world until the pile is still. A LineWatcher on the check
 * line records contacts during those steps, and Judge combines them with the balls' final
 * positions. Scene, friction and solver are shared state, so destructors clear or restore them
 * when the run ends.
 */
#include "scene/FitSimulation.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <random>
#include <set>

#include "engine/core/Behaviour.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "gameplay/Ball.h"
#include "gameplay/Checker.h"
#include "gameplay/GameTags.h"
#include "gameplay/Level.h"
#include "util/SeededDraw.h"

using engine::GameObject;
using engine::Vector3;

namespace {

// Friction of the shared ball material, as the game-play group sets it per level.
constexpr float FRICTION = 0.1f, STATIC_FRICTION = 0.2f;
constexpr float FIXED_Z_FRICTION = 0.01f, FIXED_Z_STATIC_FRICTION = 0.02f;
// A pile whose balls all stay this slow for this long counts as at rest.
constexpr float STILL_SPEED = 0.15f;  // units per second
constexpr float STILL_SPIN = 1.f;     // radians per second
// At 1/50 s a step this is half a second without a break, since one step above the limits starts
// the count again.
constexpr int STILL_STEPS = 25;
constexpr float DEEP_BELOW_LINE = 0.5f;  // a ball whose top is this far below the line
constexpr float DEEP_SPEED = 0.5f;       // may still move this fast

/// The check line's view of the balls, kept the way the game's line and balls keep it.
struct LineWatcher final : engine::Behaviour {
    // Both sets hold object ids, so a ball made of several colliders counts once. An id stays in
    // entered for good, while staying loses it on exit and regains it if another stay event
    // follows.
    std::set<int> entered, staying;
    void OnTriggerEnter(engine::Collider& other) override {
        if (other.CompareTag(GameTags::BALL)) entered.insert(other.gameObject().GetInstanceID());
    }
    void OnTriggerStay(engine::Collider& other) override {
        if (other.CompareTag(GameTags::BALL)) staying.insert(other.gameObject().GetInstanceID());
    }
    void OnTriggerExit(engine::Collider& other) override {
        staying.erase(other.gameObject().GetInstanceID());
    }
};

void Empty() {
    engine::SceneManager::ActiveScene().Clear();
    engine::Physics::ResetWorld();
}

/// Game behaviours stay off: only the physics of the copy takes part.
void SwitchOffBehaviours(GameObject& root) {
    for (engine::Behaviour* b : root.GetComponentsInChildren<engine::Behaviour>(true)) b->SetEnabled(false);
}

/// A copy of `source` under `parent` whose behaviours never run.
GameObject* QuietCopy(const GameObject& source, engine::Transform& parent, GameObject& holder,
                      const Vector3& at) {
    // The holder is inactive, so the copy is not live until SetParent moves it out, and by then
    // its behaviours are disabled. Swapping those two steps would give them a chance to run.
    GameObject* copy = engine::Instantiate(source, at, engine::math::Identity(), &holder.transform());
    SwitchOffBehaviours(*copy);
    copy->transform().SetParent(&parent, true);
    return copy;
}

class Run {
  public:
    Run(const GameObject& levelTemplate, const FitOptions& options) : m_Options(options) {
        GameObject* table = GameObject::Create("Table");
        table->tag = GameTags::PLANE;
        // The box is 1 high and centred at -0.5, so its upper face lies at y = 0.
        table->transform().SetPosition(Vector3(0.f, -0.5f, 0.f));
        table->AddComponent<engine::BoxCollider>()->SetSize(Vector3(60.f, 1.f, 60.f));
        m_Holder = GameObject::Create("Holder");
        m_Holder->SetActive(false);
        m_Level = engine::Instantiate(levelTemplate, &m_Holder->transform());
        SwitchOffBehaviours(*m_Level);
        m_Level->transform().SetParent(nullptr, true);
        m_LevelInfo = m_Level->GetComponent<Level>();
        m_Checker = m_Level->GetComponentInChildren<Checker>(true);
        // The line turns towards the camera before the first frame, as in the game.
        if (m_Checker) {
            // Start is called by hand because the checker was disabled with the level's other
            // behaviours. The watcher is added after that switch-off, which leaves it enabled to
            // receive trigger events.
            m_Checker->Start();
            m_Watcher = m_Checker->gameObject().AddComponent<LineWatcher>();
        }
    }

    GameObject& level() const { return *m_Level; }
    // Must hold before Drop, Settle or Judge is called, as they use the spawn point, checker and
    // watcher untested. The watcher needs no check here because it is created whenever a checker
    // is found.
    bool Valid() const { return m_LevelInfo && m_LevelInfo->spawn && m_Checker; }

    void Drop(const GameObject& ballTemplate) {
        // Only x varies, and the offset comes from the engine's generator that FitSimulation::Run
        // seeds, so the same seed and sequence repeat the same offsets.
        const Vector3 at =
            m_LevelInfo->spawn->position() +
            engine::Random::Range(-Level::SPAWN_SPREAD, Level::SPAWN_SPREAD) * Vector3(1.f, 0.f, 0.f);
        GameObject* ball = QuietCopy(ballTemplate, m_Level->transform(), *m_Holder, at);
        const Ball* authored = ballTemplate.GetComponent<Ball>();
        if (authored) ball->transform().SetLocalEulerAngles(authored->rotationStart);
        // Acceleration mode leaves mass out of the push, so light and heavy balls start alike. A
        // copy without a Rigidbody is not recorded and therefore not counted as dropped.
        if (auto* body = ball->GetComponent<engine::Rigidbody>()) {
            if (m_Options.fixedZ)
                body->SetConstraints(engine::RB_FREEZE_POSITION_Z | engine::RB_FREEZE_ROTATION_Z);
            body->AddForce(Level::DROP_PUSH * engine::Physics::gravity(), engine::ForceMode::Acceleration);
            m_Balls.push_back(body);
        }
        // One mask serves for all balls in InTube: that of the latest dropped template with a Ball
        // component.
        m_TubeLayer = authored ? authored->tubeLayer : m_TubeLayer;
    }

    // Waits add up in m_Until instead of being rounded one by one, so step rounding does not build
    // up. Two waits of 0.25 s, 12.5 steps each, give 25 steps together. Settle moves m_Time but
    // not m_Until, so an Advance after it would do nothing until m_Until had caught up.
    void Advance(float seconds) {
        m_Until += seconds;
        while (m_Time + 0.5f * FitSimulation::STEP < m_Until) Step();
    }

    /// Steps until the pile is at rest: every ball asleep, or all of them barely moving for
    /// a while (a nearly still pile only settles lower, which never turns a win into a loss).
    bool Settle(float limit) {
        // The limit counts from the current time, after the wait that follows the last drop. With
        // no balls recorded, Still and Asleep both hold and the first step ends the loop; with a
        // limit of 0 no step is made and the result is false.
        const float end = m_Time + limit;
        int still = 0;
        while (m_Time < end) {
            Step();
            still = Still() ? still + 1 : 0;
            if (still >= STILL_STEPS || (still > 0 && Asleep())) return true;
        }
        return false;
    }

    FitResult Judge(bool settled) const {
        FitResult r;
        r.settled = settled;
        r.simulated = m_Time;
        r.steps = m_Steps;
        r.dropped = int(m_Balls.size());
        const engine::Transform& line = m_Checker->transform();
        const float lineY = line.position().y;
        // Stays at this value when no ball is inside the tube, which makes room a huge positive
        // number, so room means something only together with the counts.
        float top = -1e9f;
        for (const engine::Ref<engine::Rigidbody>& body : m_Balls) {
            if (!body) continue;
            const GameObject& ball = body->gameObject();
            const Vector3 p = ball.transform().position();
            // A ball outside adds to this count alone: it is left out of the top height, above and
            // notPassed. The touching count comes from the watcher and does not look at this test.
            if (!InTube(p)) {
                ++r.outside;
                continue;
            }
            // Half the scale is the ball's half height, because the meshes are 1 across before
            // scaling. The tilt of a flat or long shape is not considered.
            top = std::max(top, p.y + 0.5f * ball.transform().lossyScale().y);
            if (p.y >= lineY) ++r.above;
            if (!m_Watcher->entered.count(ball.GetInstanceID())) ++r.notPassed;
        }
        r.touching = int(m_Watcher->staying.size());
        r.room = lineY - 0.5f * line.lossyScale().y - top;
        r.line = lineY;
        return r;
    }

    ~Run() { Empty(); }

  private:
    void Step() {
        engine::Physics::Simulate(FitSimulation::STEP);
        m_Time += FitSimulation::STEP;
        ++m_Steps;
    }

    // Balls well below the line may still twitch (flat shapes rarely sleep): the pile's
    // outcome is decided near the line.
    bool Still() const {
        // With the line at y = 4, a ball whose top is at 3.4 is deep: it may move at up to 0.5 and
        // its spin is ignored. With its top at 3.6 it must keep to 0.15 and 1 radian per second.
        const float lineY = m_Checker->transform().position().y;
        for (const engine::Ref<engine::Rigidbody>& body : m_Balls) {
            if (!body || body->IsSleeping()) continue;
            const float speed = glm::length(body->velocity()), spin = glm::length(body->angularVelocity());
            const float top = body->transform().position().y + 0.5f * body->transform().lossyScale().y;
            const bool deep = top < lineY - DEEP_BELOW_LINE;
            if (speed > (deep ? DEEP_SPEED : STILL_SPEED) || (!deep && spin > STILL_SPIN)) return false;
        }
        return true;
    }

    bool Asleep() const {
        for (const engine::Ref<engine::Rigidbody>& body : m_Balls) {
            if (body && !body->IsSleeping()) return false;
        }
        return true;
    }

    // The game's own test: tube walls in front of the ball and behind it.
    bool InTube(const Vector3& p) const {
        engine::RaycastHit hit;
        // Both rays must hit, so a ball with a wall on one side only, or lying beyond the tube's
        // end, counts as outside.
        return engine::Physics::Raycast(p, {0.f, 0.f, 1.f}, hit, Ball::TUBE_RAY_LENGTH, m_TubeLayer) &&
               engine::Physics::Raycast(p, {0.f, 0.f, -1.f}, hit, Ball::TUBE_RAY_LENGTH, m_TubeLayer);
    }

    FitOptions m_Options;
    GameObject* m_Holder = nullptr;
    GameObject* m_Level = nullptr;
    Level* m_LevelInfo = nullptr;
    Checker* m_Checker = nullptr;
    LineWatcher* m_Watcher = nullptr;
    std::vector<engine::Ref<engine::Rigidbody>> m_Balls;
    uint32_t m_TubeLayer = engine::Layers::EVERYTHING;
    float m_Time = 0.f, m_Until = 0.f;
    int m_Steps = 0;
};

/// Sets the friction of every physics material the level and its balls use, and puts it
/// back afterwards (the materials are shared with the game).
class FrictionScope {
  public:
    FrictionScope(const GameObject& level, const std::vector<FitDrop>& drops, bool fixedZ) {
        auto collect = [this](const GameObject& root) {
            for (engine::Collider* c : root.GetComponentsInChildren<engine::Collider>(true)) {
                // The key is the shared pointer, so a material used by many colliders is stored
                // once and kept alive until it is restored. Values are read only after all
                // collecting is done, so none is saved after being overwritten.
                if (c->sharedMaterial()) m_Saved.insert({c->sharedMaterial(), {}});
            }
        };
        collect(level);
        for (const FitDrop& d : drops) {
            if (d.ball) collect(*d.ball);
        }
        for (auto& [material, saved] : m_Saved) {
            saved = {material->dynamicFriction, material->staticFriction};
            material->dynamicFriction = fixedZ ? FIXED_Z_FRICTION : FRICTION;
            material->staticFriction = fixedZ ? FIXED_Z_STATIC_FRICTION : STATIC_FRICTION;
        }
    }
    ~FrictionScope() {
        for (auto& [material, saved] : m_Saved) {
            material->dynamicFriction = saved.first;
            material->staticFriction = saved.second;
        }
    }

  private:
    std::map<std::shared_ptr<engine::PhysicMaterial>, std::pair<float, float>> m_Saved;
};

/// Runs the world with the given solver and puts the previous one back afterwards.
class SolverScope {
  public:
    // The old settings are copied in the initializer, before the body replaces them.
    explicit SolverScope(const engine::SolverSettings& solver) : m_Saved(engine::Physics::solverSettings()) {
        engine::Physics::SetSolverSettings(solver);
    }
    ~SolverScope() { engine::Physics::SetSolverSettings(m_Saved); }

  private:
    engine::SolverSettings m_Saved;
};

}  // namespace

std::vector<size_t> FitSimulation::Sequence(const std::vector<FitDrop>& drops, FitOptions::Order order,
                                            uint32_t seed) {
    std::vector<size_t> seq;
    if (order == FitOptions::Order::Shuffled) {
        seq = Sequence(drops, FitOptions::Order::LargestFirst);
        std::mt19937 rng(seed);
        // Fisher-Yates from the back: each position swaps with one at or before it. The upper
        // bound i has to be exclusive, or the first swap could index past the end. The local
        // generator leaves the engine's sideways draws untouched.
        for (size_t i = seq.size(); i > 1; --i)
            std::swap(seq[i - 1], seq[size_t(Korvo::SeededDraw::Range(rng, 0, int(i)))]);
        return seq;
    }
    if (order == FitOptions::Order::Alternating) {
        std::vector<int> left;
        for (const FitDrop& d : drops) left.push_back(d.amount);
        // Each round takes one ball from every button that has some left, and a round that takes
        // none ends the loop. Amounts 2 and 3 give 0, 1, 0, 1, 1.
        for (bool any = true; any;) {
            any = false;
            for (size_t i = 0; i < drops.size(); ++i) {
                if (left[i] <= 0) continue;
                --left[i];
                seq.push_back(i);
                any = true;
            }
        }
        return seq;
    }
    // Sizes are not compared: largest first is simply list order, so the caller must list the
    // drops that way. Amounts 2 and 3 give 0, 0, 1, 1, 1, or 1, 1, 1, 0, 0 from the other end.
    for (size_t n = 0; n < drops.size(); ++n) {
        const size_t i = order == FitOptions::Order::LargestFirst ? n : drops.size() - 1 - n;
        for (int k = 0; k < drops[i].amount; ++k) seq.push_back(i);
    }
    return seq;
}

FitResult FitSimulation::Run(const GameObject& levelTemplate, const std::vector<FitDrop>& drops,
                             const FitOptions& options, const std::function<void(GameObject&)>& settled) {
    Empty();
    engine::Random::InitState(options.seed);
    // The scopes stand before the run object so that they are destroyed after it: the scene is
    // emptied first, then solver and friction go back, on the early return too.
    FrictionScope friction(levelTemplate, drops, options.fixedZ);
    SolverScope solver(options.solver);
    ::Run run(levelTemplate, options);
    // An unusable level gives an empty result; its dropped count of 0 keeps Won false.
    if (!run.Valid()) return FitResult{};
    const std::vector<size_t> seq = Sequence(drops, options.order, options.seed);
    const bool taps = options.order == FitOptions::Order::Shuffled;
    size_t previous = seq.empty() ? 0 : seq.front();
    for (size_t i : seq) {
        if (!drops[i].ball) continue;
        // The pause adds to the wait after the previous drop: 0.35 s and then 0.4 s put 0.75 s
        // between the balls of two buttons. Starting previous at the first entry avoids a pause
        // before the first drop.
        if (i != previous && !taps) run.Advance(options.buttonChange);
        previous = i;
        run.Drop(*drops[i].ball);
        const Ball* ball = drops[i].ball->GetComponent<Ball>();
        run.Advance(taps ? options.oneAtATime
                         : options.dropInterval[size_t(ball ? ball->ballSize : BallSize::XL)]);
    }
    const FitResult result = run.Judge(run.Settle(options.maxSettle));
    // Has to come before run is destroyed, as that clears the level copy. It is also called when
    // the time limit ended the wait.
    if (settled) settled(run.level());
    return result;
}

std::string FitResult::Describe() const {
    char text[200];
    // snprintf cuts off text that does not fit and still ends it with a null.
    std::snprintf(
        text, sizeof text,
        "%d balls: %d outside, %d above the line, %d on it, %d never through it; room %.2f; %s after %.1f s",
        dropped, outside, above, touching, notPassed, double(room), settled ? "settled" : "still moving",
        double(simulated));
    return text;
}
