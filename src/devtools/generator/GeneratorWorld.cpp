/*
 * Builds a fresh scene and physics world for each tube, runs a LevelGenerate in it and clears
 * everything afterwards. Make fills a new tube for a counter, Replay drops a recorded ball order
 * again and judges it, and Prove replays a level and lightens it until it wins or the tries run
 * out. All of them work on the global active scene and physics state, so two calls must not
 * overlap within one such world.
 */
#include "devtools/generator/GeneratorWorld.h"

#include <map>
#include <memory>

#include "devtools/generator/LevelGenerate.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicMaterial.h"
#include "engine/physics/Physics.h"
#include "gameplay/AssetLibrary.h"
#include "gameplay/GameTags.h"

namespace {

constexpr float TABLE_SIZE = 60.f;
constexpr const char* TUBE_LAYER = "Tube";  // the walls the line is fitted between

void AddTable() {
    engine::GameObject* table = engine::GameObject::Create("Table");
    table->tag = GameTags::PLANE;
    // Half the box's height below zero, which puts the table's top at y = 0.
    table->transform().SetPosition(engine::Vector3(0.f, -0.5f, 0.f));
    table->AddComponent<engine::BoxCollider>()->SetSize(engine::Vector3(TABLE_SIZE, 1.f, TABLE_SIZE));
}

/// The fixed-depth variant's slipperier balls (the game sets them per level): every material
/// of the balls a tube may drop, put back when the tube is done.
class FixedZFriction {
  public:
    static constexpr float DYNAMIC = 0.01f, STATIC = 0.02f;

    FixedZFriction(const LevelGenerate& generate, bool fixedZ) {
        if (!fixedZ) return;
        // Gathers the shape balls and those of every source, because which of them will be drawn
        // is not known yet. The generator's lists must therefore be filled before this object is
        // constructed.
        std::vector<TemplateRef> balls = generate.shapeBalls;
        for (const DataSpawnLevel& source : generate.listDataSpawnLevel.listDataSpawnLevel)
            balls.insert(balls.end(), source.listBall.begin(), source.listBall.end());
        for (const TemplateRef& name : balls) {
            const engine::GameObject* ball = AssetLibrary::Template(name);
            if (!ball) continue;
            for (engine::Collider* c : ball->GetComponentsInChildren<engine::Collider>(true)) {
                // Keyed by material, so one shared by several balls is saved and changed once.
                // Saving it again after the change would record the slippery values as the
                // originals.
                if (c->sharedMaterial()) m_Saved.insert({c->sharedMaterial(), {}});
            }
        }
        for (auto& [material, saved] : m_Saved) {
            saved = {material->dynamicFriction, material->staticFriction};
            material->dynamicFriction = DYNAMIC;
            material->staticFriction = STATIC;
        }
    }
    ~FixedZFriction() {
        for (auto& [material, saved] : m_Saved) {
            material->dynamicFriction = saved.first;
            material->staticFriction = saved.second;
        }
    }
    // A copy would put the friction back a second time, possibly in the middle of another tube.
    FixedZFriction(const FixedZFriction&) = delete;
    FixedZFriction& operator=(const FixedZFriction&) = delete;

  private:
    // Dynamic friction first, static second. The shared pointers keep the materials alive until
    // the destructor has restored them.
    std::map<std::shared_ptr<engine::PhysicMaterial>, std::pair<float, float>> m_Saved;
};

}  // namespace

void GeneratorWorld::Empty() {
    engine::SceneManager::ActiveScene().Clear();
    engine::Physics::ResetWorld();
}

// The returned generator belongs to an object in the scene, so the reference is good only until
// the next Empty, which the next Prepare also calls.
LevelGenerate& GeneratorWorld::Prepare() const {
    Empty();
    engine::Physics::SetSolverSettings(m_Solver);
    // Goes together with isManualSimulate below: physics advances only when the generator steps
    // it, not with the frames.
    engine::Physics::SetAutoSimulation(false);
    AddTable();
    engine::GameObject* holder = engine::GameObject::Create("LevelGenerate");
    auto* generate = holder->AddComponent<LevelGenerate>();
    generate->listDataSpawnLevel = m_Sources;
    generate->shapeBalls = m_ShapeBalls;
    generate->settings = m_Settings;
    generate->isManualSimulate = true;
    generate->layerTube = engine::Layers::Bit(engine::Layers::NameToLayer(TUBE_LAYER));
    return *generate;
}

GeneratedLevel GeneratorWorld::Make(int counter) const {
    LevelGenerate& generate = Prepare();
    // Set one below the wanted counter, as GenerateNext moves on to the next one: for level 4 this
    // holds 3.
    generate.countLevelGenerate = counter - 1;
    GeneratedLevel level;
    {
        // The inner block ends the friction change before Empty clears the scene, and does so even
        // if GenerateNext throws.
        const FixedZFriction friction(generate, m_Settings.fixedZ);
        level = generate.GenerateNext();
    }
    Empty();
    return level;
}

LevelGenerate::Rest GeneratorWorld::Replay(const LevelConfig& level, uint32_t seed,
                                           const std::vector<int>& drops, float maxSettle) const {
    LevelGenerate& generate = Prepare();
    DataSpawnLevel source;
    source.levelPrefab = level.levelPrefab;
    for (const BallConfig& b : level.ballConfigs) source.listBall.push_back(b.ballPrefab);
    // The level's own tube and balls replace the sources before the friction object reads them, so
    // the replay changes the materials of the balls it drops.
    generate.listDataSpawnLevel.listDataSpawnLevel = {source};
    for (int d : drops) {
        const bool known = d >= 0 && size_t(d) < level.ballConfigs.size();
        // An index outside the configurations becomes "?" instead of reading past the vector.
        generate.script.push_back(known ? level.ballConfigs[size_t(d)].ballPrefab.name : "?");
    }
    generate.countLevelGenerate = -1;
    generate.SetSeed(seed);
    engine::Random::InitState(seed);
    LevelGenerate::Rest rest;
    {
        const FixedZFriction friction(generate, m_Settings.fixedZ);
        generate.SpawnLevel();
        generate.FillTube();
        rest = generate.JudgeAtRest(maxSettle);
    }
    // A win counts only if the whole script was played, so a tube that is full too early does not
    // prove the recorded order. This has to be asked before Empty destroys the generator.
    rest.won = rest.won && generate.scriptDone();
    Empty();
    return rest;
}

// Levels with an error or no drops come back as they are. The try limit is tested after the
// replay, so the last lightened level is still judged: 8 tries mean at most 9 replays and 8 balls
// removed.
GeneratedLevel GeneratorWorld::Prove(GeneratedLevel level, int tries) const {
    for (int i = 0; level.error.empty() && !level.drops.empty(); ++i) {
        level.proven = Replay(level.config, level.seed, level.drops).won;
        if (level.proven || i >= tries) break;
        level.DropLastBall();
    }
    return level;
}
