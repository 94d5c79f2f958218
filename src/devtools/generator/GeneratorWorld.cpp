#include "devtools/generator/GeneratorWorld.h"

#include "devtools/generator/LevelGenerate.h"
#include "engine/core/Scene.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "gameplay/GameTags.h"

namespace {

constexpr float TABLE_SIZE = 60.f;
constexpr const char* TUBE_LAYER = "Tube";  // the walls the line is fitted between

void AddTable() {
    engine::GameObject* table = engine::GameObject::Create("Table");
    table->tag = GameTags::PLANE;
    table->transform().SetPosition(engine::Vector3(0.f, -0.5f, 0.f));
    table->AddComponent<engine::BoxCollider>()->SetSize(engine::Vector3(TABLE_SIZE, 1.f, TABLE_SIZE));
}

}  // namespace

void GeneratorWorld::Empty() {
    engine::SceneManager::ActiveScene().Clear();
    engine::Physics::ResetWorld();
}

LevelGenerate& GeneratorWorld::Prepare() const {
    Empty();
    engine::Physics::SetSolverSettings(m_Solver);
    engine::Physics::SetAutoSimulation(false);
    AddTable();
    engine::GameObject* holder = engine::GameObject::Create("LevelGenerate");
    auto* generate = holder->AddComponent<LevelGenerate>();
    generate->listDataSpawnLevel = m_Sources;
    generate->settings = m_Settings;
    generate->isManualSimulate = true;
    generate->layerTube = engine::Layers::Bit(engine::Layers::NameToLayer(TUBE_LAYER));
    return *generate;
}

GeneratedLevel GeneratorWorld::Make(int counter) const {
    LevelGenerate& generate = Prepare();
    generate.countLevelGenerate = counter - 1;
    GeneratedLevel level = generate.GenerateNext();
    Empty();
    return level;
}
