/*
 * Builds a complete small game world in memory, so that gameplay code can be driven frame by frame
 * without the real flow or HUD. Constructing a GameWorld installs the engine systems on the host's
 * loop, fills the configuration, makes the templates it names and finally wakes the event bus. A
 * test then builds a level, drops or places balls and advances time, while FlowStub records events
 * and takes destroyed balls out of the level. Much of this state belongs to the process, so keep
 * one world alive at a time and let its destructor clear up before the next.
 */
#pragma once
// Small level and ball templates built in code, and a headless host with routines, tweens and
// physics, for the gameplay tests. The geometry: a 12-sided tube of inner radius 1 standing
// on the table at the origin, walls 6 high, the check line at y 5, the spawn point at y 7.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Layers.h"
#include "engine/core/ObjectPool.h"
#include "engine/core/Scene.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CompoundCollider.h"
#include "engine/physics/PhysicMaterial.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/platform/Haptics.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshFactory.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/ParticleSystemRenderer.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TrailRenderer.h"
#include "engine/routine/RoutineScheduler.h"
#include "engine/time/Log.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/RectTransform.h"
#include "framework/BaseBehaviour.h"
#include "framework/Controllers.h"
#include "framework/EventController.h"
#include "framework/EventList.h"
#include "framework/Pool.h"
#include "game/Game.h"
#include "game/config/GameConfig.h"
#include "game/profile/PlayerSecret.h"
#include "gameplay/AssetLibrary.h"
#include "gameplay/AutoDestroy.h"
#include "gameplay/Ball.h"
#include "gameplay/BallCheckRage.h"
#include "gameplay/Checker.h"
#include "gameplay/GameTags.h"
#include "gameplay/IGameFlow.h"
#include "gameplay/IGameplayTracking.h"
#include "gameplay/ILevelGenerate.h"
#include "gameplay/ILevelHud.h"
#include "gameplay/IPlayArea.h"
#include "gameplay/ISpawnButtonRow.h"
#include "gameplay/Level.h"
#include "gameplay/flow/GameController.h"
#include "support/TestHost.h"

namespace gameplaytest {

// The layer masks in FillConfig and the templates both use these constants, so changing a number
// here moves both together.
constexpr int LAYER_BALL = 8;
constexpr int LAYER_TUBE = 9;
constexpr int LAYER_CHECKER = 10;
constexpr int LAYER_BLUR = 11;
constexpr float LINE_Y = 5.f;
// The spawn point is 1 above the tube's rim and 2 above the check line, so a dropped ball enters
// from outside and crosses the line on its way down.
constexpr float SPAWN_Y = 7.f;
constexpr float TUBE_HEIGHT = 6.f;
constexpr float TUBE_RADIUS = 1.f;
// Indexed by int(BallSize) and parallel to BALL_DIAMETERS, so both must keep the order of the
// enumeration: index 2 is "Ball M" with diameter 0.45.
inline const char* const BALL_NAMES[] = {"Ball XL", "Ball L", "Ball M", "Ball S"};
inline const float BALL_DIAMETERS[] = {0.8f, 0.6f, 0.45f, 0.3f};

/// Stands in for the game-flow controller: records every event and does what the real
/// one does with a destroyed ball (off the line, out of the level, back to its button).
struct FlowStub : BaseBehaviour, IController, IEventListener, IGameFlow {
    // Tests may set this directly to put the flow in another state; GameOver changes it as well,
    // and nothing in the stub changes it back.
    StateGame stateGame = StateGame::Play;
    int gameOverCount = 0;
    std::vector<std::string> events;
    std::map<int, int> returned;  ///< balls given back, by button index

    void LocateController() override { Controllers::Add<FlowStub>(this); }
    bool IsActive() override { return gameObject().activeSelf(); }
    StateGame CurrentStateGame() const override { return stateGame; }
    // Every call counts, even when the state is already GameOver, so a test can tell one call from
    // repeated ones.
    void GameOver() override {
        ++gameOverCount;
        stateGame = StateGame::GameOver;
    }
    int Count(const std::string& name) const { return int(std::count(events.begin(), events.end(), name)); }
    void OnEventRaise(const std::string& gameEvent, EventParam param) override {
        // Recorded before any filtering, so Count also sees events that the stub does not act on.
        events.push_back(gameEvent);
        if (gameEvent != EventList::GamePlay::DESTROY_BALL) return;
        Ball* ball = param.SenderAs<Ball>();
        // A sender that is no ball, or a ball already being destroyed, is recorded as an event but
        // gives nothing back.
        if (!ball || ball->gameObject().IsDestroying()) return;
        // The level is found through the ball's parents, so a ball outside a level's hierarchy is
        // left alone.
        Level* level = ball->gameObject().GetComponentInParent<Level>();
        if (!level) return;
        if (Checker* checker = level->GetChecker())
            checker->CheckAndRemoveBall(ball->gameObject().GetInstanceID());
        // Both values are read before RemoveBall, so that nothing here touches the ball once it
        // has left the level.
        const int id = ball->id;
        const bool main = ball->isMainBall;
        level->RemoveBall(ball);
        // Only main balls are counted. A button's entry starts at 0 on first use, so two main
        // balls with id 1 leave returned[1] at 2.
        if (main) ++returned[id];
    }
};

/// Stands in for the in-game HUD: a screen-sized rectangle with the two buttons.
struct HudStub : engine::Behaviour, ILevelHud {
    engine::Ref<engine::RectTransform> area, raise, removeRange;
    engine::RectTransform* HudRect() override { return area.Get(); }
    engine::RectTransform* RaiseCheckLineButton() override { return raise.Get(); }
    engine::RectTransform* RemoveRangeButton() override { return removeRange.Get(); }

    // GameWorld does not make the HUD; a test that needs one calls this itself. The size matches
    // the 540 by 960 screen set by GameWorld, and the root position of 270, 480 is its middle.
    static HudStub* Create() {
        engine::GameObject* root = engine::CreateUIObject("Hud");
        auto* hud = root->AddComponent<HudStub>();
        hud->area = &engine::EnsureRectTransform(*root);
        hud->area->SetSizeDelta({540.f, 960.f});
        root->transform().SetPosition({270.f, 480.f, 0.f});
        hud->raise = &engine::EnsureRectTransform(*engine::CreateUIObject("RaiseBtn", &root->transform()));
        hud->raise->SetAnchoredPosition({-200.f, 0.f});
        engine::GameObject* range = engine::CreateUIObject("RemoveRangeBtn", &root->transform());
        hud->removeRange = &engine::EnsureRectTransform(*range);
        // The remove-range button starts hidden, unlike the raise button, but its rectangle is
        // already stored.
        range->SetActive(false);
        return hud;
    }
};

/// The headless host with routines, tweens and physics, the test layers, a configuration,
/// ball, level and effect templates, the table and an event bus with the two stand-ins.
class GameWorld {
  public:
    // Declared first, so it is constructed before the other members and destroyed after them. The
    // destructor's body therefore still runs with a live host.
    test::TestHost host;
    std::shared_ptr<GameConfig> config = std::make_shared<GameConfig>();
    std::shared_ptr<engine::PhysicMaterial> ballMaterial = engine::PhysicMaterial::Create("Ball");
    engine::MaterialPtr blackLine = std::make_shared<engine::Material>(engine::ShaderKind::Unlit, "Black");
    engine::MaterialPtr redLine = std::make_shared<engine::Material>(engine::ShaderKind::Unlit, "Red");
    // Plain pointers to scene objects, set by MakeBus and MakeTable and usable only as long as the
    // world's objects exist.
    FlowStub* flow = nullptr;
    engine::GameObject* table = nullptr;

    GameWorld() {
        // The systems go onto the loop before any template or scene object is made.
        engine::RoutineScheduler::Install(host.loop);
        engine::Tween::Install(host.loop);
        engine::Physics::Install(host.loop);
        engine::Renderer::SetScreenSize(540, 960);
        engine::Log::SetEcho(false);
        engine::Haptics::ResetCount();
        engine::Layers::SetName(LAYER_BALL, "Ball");
        engine::Layers::SetName(LAYER_TUBE, "Tube");
        engine::Layers::SetName(LAYER_CHECKER, GameLayers::CHECKER);
        engine::Layers::SetName(LAYER_BLUR, GameLayers::BALL_BLUR);
        ballMaterial->dynamicFriction = 0.1f;
        ballMaterial->staticFriction = 0.2f;
        ballMaterial->rollingFriction = 0.02f;
        ballMaterial->linearSleepThreshold = 1.2f;
        ballMaterial->angularSleepThreshold = 1.5f;
        // Must come before the solver settings below, which are read from the configuration it
        // fills.
        FillConfig();
        Pool::Set(config);
        // As the game's scene assembly does before any level is built.
        engine::Physics::SetSolverSettings(config->physicsSolver);
        for (int s = 0; s < 4; ++s) MakeBallTemplate(BALL_NAMES[s], BallSize(s), BALL_DIAMETERS[s]);
        MakeLevelTemplate("Level A");
        // These names must match the effect and remover names written in FillConfig.
        MakeEffectTemplate("Explode");
        MakeEffectTemplate("Bubble");
        MakeRemoverTemplate("Remover");
        MakeTable();
        // The bus comes last, so the flow stub wakes into a world whose configuration, templates
        // and table are in place.
        MakeBus();
    }
    ~GameWorld() {
        // Objects go first, while the systems they may still call on are there; the routines,
        // tweens, physics, pools and controllers are reset after them.
        engine::SceneManager::ResetAll();
        engine::RoutineScheduler::ResetForTests();
        engine::TweenManager::Instance().ResetForTests();
        engine::Physics::ResetForTests();
        engine::ObjectPool::Clear();
        EventController::ResetForTests();
        Controllers::ResetForTests();
        Pool::ResetForTests();
        BaseBehaviour::ResetSharedCacheForTests();
        AssetLibrary::Clear();
        // Puts the log filter back for the next test, whatever this one set.
        engine::Log::SetFilter(engine::LogLevel::Log);
    }
    GameWorld(const GameWorld&) = delete;
    GameWorld& operator=(const GameWorld&) = delete;

    Korvo::Game& game() { return *Pool::Get<Korvo::Game>(); }
    PlayerSecret& player() { return *Pool::Get<PlayerSecret>(); }

    /// A level config of `amounts[s]` balls of size s, largest first, zero amounts left out.
    static LevelConfig Config(std::initializer_list<std::pair<BallSize, int>> balls,
                              const char* level = "Level A") {
        LevelConfig c;
        c.levelPrefab.name = level;
        // Entries keep the order given: two XL and five S balls become entry 0 with 2 of "Ball XL"
        // and entry 1 with 5 of "Ball S".
        for (auto [size, amount] : balls)
            c.ballConfigs.push_back({amount, TemplateRef{BALL_NAMES[int(size)]}});
        return c;
    }

    /// Instantiates the level template and initialises it, as the game-play group does.
    Level* BuildLevel(const LevelConfig& c) {
        // The name has to be that of a template root; the constructor makes one level template,
        // "Level A".
        engine::GameObject* templ = engine::SceneManager::Templates().FindRoot(c.levelPrefab.name);
        engine::GameObject* object = engine::Instantiate(*templ);
        object->SetActive(true);
        auto* level = object->GetComponent<Level>();
        level->Init(c);
        return level;
    }

    void Run(double seconds) { host.Run(seconds); }
    void Frames(int n) { host.Step(n); }

    /// Runs until `done` holds (checked each frame) or `limit` seconds pass; true if it held.
    template <class F>
    bool RunUntil(F&& done, double limit) {
        // Time is counted at 60 frames a second, so a limit of 0.5 allows 30 steps. A limit
        // shorter than one frame allows none.
        for (int i = 0; i < int(limit * 60.0); ++i) {
            if (done()) return true;
            host.Step(1);
        }
        // Checks once more, so a condition met by the very last step still counts, and a limit of
        // 0 still tests it once.
        return done();
    }

    /// Drops `count` balls of configuration `index`, `interval` seconds apart.
    void Drop(Level& level, int index, int count, double interval = 0.3) {
        // Time also runs after the last ball, so five balls at the default interval take 1.5
        // seconds in all.
        for (int i = 0; i < count; ++i) {
            level.SpawnBall(index);
            Run(interval);
        }
    }

    /// A ball placed directly in the level (no drop), at rest.
    Ball* PlaceBall(Level& level, BallSize size, const engine::Vector3& at, bool passed) {
        engine::GameObject* templ = engine::SceneManager::Templates().FindRoot(BALL_NAMES[int(size)]);
        // The ball is made a child of the level, which is what lets FlowStub find the level from
        // the ball.
        engine::GameObject* object =
            engine::Instantiate(*templ, at, engine::math::Identity(), &level.transform());
        auto* ball = object->GetComponent<Ball>();
        // The height passed lies one unit above a ball that counts as passed and one unit below
        // one that does not: for a ball at y 4 it is 5 or 3.
        ball->Init(passed ? at.y + 1.f : at.y - 1.f, int(size), false);
        return ball;
    }

  private:
    void FillConfig() {
        GameConfig& c = *config;
        c.layerTube.value = engine::Layers::Bit(LAYER_TUBE);
        c.maskNormal.value = engine::Layers::EVERYTHING;
        c.maskCamTube.value = engine::Layers::Bit(LAYER_TUBE) | engine::Layers::Bit(0);
        c.maskCamBall.value = engine::Layers::Bit(LAYER_BALL);
        c.maskCamChecker.value = engine::Layers::Bit(LAYER_CHECKER);
        c.maskCamBallBlur.value = engine::Layers::Bit(LAYER_BLUR);
        c.shakeTubeConfig = {0.5f, 0.1f, 10};
        c.blowUpEffectConfig = {2.f, 0.1f, 0.5f};
        c.ballEffectConfig.explodeEffect.name = "Explode";
        c.ballEffectConfig.bubbleEffect.name = "Bubble";
        c.ballEffectConfig.ballRemoveRage.ballCheckRange.name = "Remover";
        // Four values, one for each ball size in the order of BALL_DIAMETERS, each larger than the
        // ball's own diameter: 1.2 against 0.8, down to 0.5 against 0.3.
        c.ballEffectConfig.ballRemoveRage.sizeBall = {1.2f, 0.9f, 0.7f, 0.5f};
        c.bossLevelConfig.lineDownResetTime = {2.f, 3.f};
        c.bossLevelConfig.lineDownSpeed = {4.f, 6.f};
        c.physicsSolver = engine::SolverSettings::Resting();  // what the shipped game plays with
    }

    // Creates the object in the template scene rather than the played one; BuildLevel and
    // PlaceBall look up the roots there by name.
    static engine::GameObject* Template(const std::string& name, engine::Transform* parent = nullptr) {
        return engine::SceneManager::Templates().CreateObject(name, parent);
    }

    void MakeBallTemplate(const char* name, BallSize size, float diameter) {
        engine::GameObject* root = Template(name);
        root->tag = GameTags::BALL;
        root->layer = LAYER_BALL;
        // Collider and mesh both have radius 0.5, so the scale is the diameter: "Ball M" at 0.45
        // gets a world radius of 0.225.
        root->transform().SetLocalScale(engine::Vector3(diameter));
        auto* collider = root->AddComponent<engine::SphereCollider>();
        collider->SetRadius(0.5f);
        collider->SetSharedMaterial(ballMaterial);
        auto* body = root->AddComponent<engine::Rigidbody>();
        // Continuous detection keeps a fast, small ball from skipping through a thin collider
        // between two physics steps.
        body->SetCollisionDetectionMode(engine::CollisionDetectionMode::Continuous);
        root->AddComponent<engine::MeshFilter>()->mesh = engine::MeshFactory::Sphere(0.5f, 12, 6);
        root->AddComponent<engine::MeshRenderer>();
        engine::GameObject* blur = Template("Blur", &root->transform());
        blur->SetActive(false);
        auto* emitter = blur->AddComponent<engine::ParticleSystem>();
        blur->AddComponent<engine::ParticleSystemRenderer>();
        engine::GameObject* trail = Template("Trail", &root->transform());
        auto* trailRenderer = trail->AddComponent<engine::TrailRenderer>();
        auto* ball = root->AddComponent<Ball>();
        ball->ballSize = size;
        ball->tubeLayer = engine::Layers::Bit(LAYER_TUBE);
        ball->blurMotion = emitter;
        ball->ballTrail = trailRenderer;
    }

    void MakeLevelTemplate(const char* name) {
        engine::GameObject* root = Template(name);
        auto* level = root->AddComponent<Level>();

        engine::GameObject* checker = Template("Checker", &root->transform());
        checker->tag = GameTags::CHECKER;
        checker->transform().SetLocalPosition({0.f, LINE_Y, 0.f});
        auto* trigger = checker->AddComponent<engine::BoxCollider>();
        trigger->SetIsTrigger(true);
        // Reaches 1.2 from the axis, past the tube's inner radius of 1, so no ball inside the tube
        // can slip by at the side. It is 0.1 thick, from y 4.95 to 5.05.
        trigger->SetSize({2.4f, 0.1f, 2.4f});
        checker->AddComponent<engine::MeshFilter>()->mesh = engine::MeshFactory::Box({2.f, 0.02f, 2.f});
        checker->AddComponent<engine::MeshRenderer>()->SetSharedMaterial(blackLine);
        engine::GameObject* line2d = Template("Line2D", &checker->transform());
        line2d->AddComponent<engine::SpriteRenderer>();
        auto* line = checker->AddComponent<Checker>();
        // The line starts with the black material on its renderer and is given both, so a test can
        // compare against the world's blackLine and redLine.
        line->SetLineMaterials(blackLine, redLine);
        line->checkLine2d = line2d;

        engine::GameObject* tube = Template("Tube", &root->transform());
        tube->layer = LAYER_TUBE;
        auto* walls = tube->AddComponent<engine::CompoundCollider>();
        walls->AddWalls(engine::CompoundCollider::RegularCrossSection(12, TUBE_RADIUS), 0.f, TUBE_HEIGHT,
                        0.4f);
        // The floor's top is at y 0.3, half its height above its centre, so an XL ball lying on it
        // has its centre at 0.7. At 3 wide it closes the whole bottom of the tube.
        walls->AddBox({0.f, 0.05f, 0.f}, {3.f, 0.5f, 3.f});
        auto* tubeBody = tube->AddComponent<engine::Rigidbody>();
        // Kinematic, so the weight and knocks of the balls cannot move the tube; only code can.
        tubeBody->SetIsKinematic(true);

        engine::GameObject* spawn = Template("Spawn", &root->transform());
        spawn->transform().SetLocalPosition({0.f, SPAWN_Y, 0.f});
        engine::GameObject* cam = Template("LevelCam", &root->transform());
        cam->transform().SetLocalPosition({0.f, 4.f, -12.f});
        cam->SetActive(false);
        auto* camera = cam->AddComponent<engine::Camera>();
        engine::GameObject* end = Template("End", &root->transform());
        // The end mark for the check line lies 3 below the line's starting height of 5.
        end->transform().SetLocalPosition({0.f, 2.f, 0.f});

        level->spawn = &spawn->transform();
        level->levelCam = camera;
        level->tube = tubeBody;
        level->checkLineEnd = &end->transform();
    }

    /// Pooled like the game-flow controller prepares them at start.
    static void MakeEffectTemplate(const char* name) {
        engine::GameObject* root = Template(name);
        root->AddComponent<engine::ParticleSystem>();
        root->AddComponent<AutoDestroy>()->waitTime = 0.5f;
        // Prepared last, when the template already carries its components.
        engine::ObjectPool::Prepare(*root, GameController::EFFECT_POOL_SIZE);
    }

    static void MakeRemoverTemplate(const char* name) {
        engine::GameObject* root = Template(name);
        auto* sphere = root->AddComponent<engine::SphereCollider>();
        sphere->SetIsTrigger(true);
        // Starts disabled, so the remover touches nothing until its collider is switched on.
        sphere->SetEnabled(false);
        root->AddComponent<BallCheckRage>()->colliderBall = sphere;
    }

    void MakeTable() {
        table = engine::GameObject::Create("Table");
        table->tag = GameTags::PLANE;
        auto* box = table->AddComponent<engine::BoxCollider>();
        box->SetSize({40.f, 1.f, 40.f});
        // Half the box's height of 1 below the origin, which puts the table's top at y 0, where
        // the tube stands.
        box->SetCenter({0.f, -0.5f, 0.f});
    }

    void MakeBus() {
        engine::GameObject* bus = engine::GameObject::Create("Bus");
        // Kept inactive while it is put together, so the event controller does not wake before the
        // flow stub is its child. Switching it on below starts both.
        bus->SetActive(false);
        bus->AddComponent<EventController>();
        flow = engine::GameObject::Create("Flow", &bus->transform())->AddComponent<FlowStub>();
        bus->SetActive(true);
        engine::Log::SetFilter(engine::LogLevel::Log);
    }
};

}  // namespace gameplaytest
