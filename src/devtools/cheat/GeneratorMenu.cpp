/*
 * Runs the level generator from the developer menu and shows its progress in a status entry. The
 * start command checks the typed settings, and StartRun then puts the current level away, creates
 * a LevelGenerate object and lets it work while Update refreshes the status. StopRun undoes this:
 * it removes the generator and its tube, turns automatic physics back on and brings the level
 * back. A finished run keeps its generator, and with it the "done" status, until a stop or a new
 * start.
 */
#include "devtools/cheat/GeneratorMenu.h"

#include <cstdio>

#include "devtools/cheat/CheatCode.h"
#include "devtools/cheat/ModuleController.h"
#include "devtools/generator/LevelGenerate.h"
#include "engine/core/Layers.h"
#include "engine/core/Scene.h"
#include "engine/physics/Physics.h"
#include "engine/time/Log.h"
#include "gameplay/Checker.h"
#include "gameplay/Level.h"
#include "gameplay/flow/GameController.h"
#include "gameplay/flow/GamePlayGroup.h"

namespace _KorvoModules {
namespace {

constexpr const char* TUBE_LAYER = "Tube";  // the walls a moved line is fitted between
const char* const INPUT_LEVELS = "levels";
const char* const INPUT_CHECK_TIME = "check time";
const char* const INPUT_SPAWN_TIME = "spawn-ball time";

std::string Seconds(float s) {
    char text[32];
    // One decimal is kept, so 12.34 reads "12.3 s"; snprintf cuts the text to the buffer if it is
    // ever longer.
    std::snprintf(text, sizeof text, "%.1f s", double(s));
    return text;
}

}  // namespace

void GeneratorMenu::VisitRefs(engine::RefVisitor& visitor) {
    _BaseBehaviour::VisitRefs(visitor);
    visitor(m_Generate)(m_HiddenLevel)(m_LookedAt);
}

LevelGenerate* GeneratorMenu::generator() const {
    return m_Generate.Get();
}

void GeneratorMenu::Start() {
    if (CheatCode* menu = ModuleController::cheatCode()) RegisterCommands(*menu);
}

void GeneratorMenu::RegisterCommands(CheatCode& menu) {
    const GenerateSettings defaults;
    engine::Ref<GeneratorMenu> self = this;
    menu.AddCheatCodeButtonWithInput(
        START,
        [self](CheatCodeParam& entry) {
            if (!self) return;
            // A scratch generator that only parses and holds the typed values. They reach StartRun
            // when all of them were accepted, so a bad input leaves a run in progress alone.
            LevelGenerate inputs;
            const std::pair<bool (LevelGenerate::*)(const std::string&), const char*> fields[] = {
                {&LevelGenerate::SetAmountOfLevelGenerate, INPUT_LEVELS},
                {&LevelGenerate::SetCheckTime, INPUT_CHECK_TIME},
                {&LevelGenerate::SetTimeSpawnBall, INPUT_SPAWN_TIME}};
            entry.message.clear();
            // Setter i reads input i, so the table above and the InputParam list below must keep
            // the same order. The loop stops at the shorter of the two.
            for (size_t i = 0; i < std::size(fields) && i < entry.inputParams.size(); ++i) {
                if (!(inputs.*fields[i].first)(entry.inputParams[i].value)) {
                    entry.message = std::string(fields[i].second) + ": \"" + entry.inputParams[i].value +
                                    "\" is not a number it takes; nothing started";
                    return;
                }
            }
            std::string error;
            if (!self->StartRun(inputs.settings, error)) entry.message = error;
        },
        {InputParam{INPUT_LEVELS, std::to_string(defaults.numLevelSpawn)},
         InputParam{INPUT_CHECK_TIME, "0.1"}, InputParam{INPUT_SPAWN_TIME, "1"}});
    menu.AddCheatCodeButton(STOP, [self](CheatCodeParam&) {
        if (self) self->StopRun();
    });
    // The status text is also the key by which ShowStatus finds the entry again, so it is
    // remembered exactly as registered.
    m_StatusText = STATUS_PREFIX + Status();
    menu.AddCheatCodeButton(m_StatusText, [](CheatCodeParam&) {});
}

bool GeneratorMenu::StartRun(const GenerateSettings& settings, std::string& error) {
    // Checked before StopRun, so that a start refused for lack of sources does not end the run in
    // progress.
    if (sources.listDataSpawnLevel.empty()) {
        error = "spawn_levels.json has no sources; nothing started";
        return false;
    }
    // Ends any former run first. That also brings back the level it had hidden, so the step below
    // looks at a scene in its normal state.
    StopRun();
    // The run's tubes take the level's place: the level is put away until the run stops.
    if (auto* play = engine::FindObjectOfType<GamePlayGroup>()) {
        if (Level* level = play->currentLevel.Get()) {
            m_HiddenLevel = &level->gameObject();
            m_HiddenLevel->SetActive(false);
        }
    }
    engine::GameObject* holder = engine::GameObject::Create("LevelGenerate");
    LevelGenerate* generate = holder->AddComponent<LevelGenerate>();
    generate->settings = settings;
    generate->listDataSpawnLevel = sources;
    generate->isManualSimulate = true;
    generate->layerRender = Config().maskNormal.value;  // what the level's own camera shows
    generate->layerTube = engine::Layers::Bit(engine::Layers::NameToLayer(TUBE_LAYER));
    generate->onLevel = [](const GeneratedLevel& level) {
        engine::Log::Info("LevelGenerate: " + level.name + " " + std::to_string(level.TotalBalls()) +
                          " balls" + (level.error.empty() ? "" : ": " + level.error));
    };
    m_Generate = generate;
    // Called once the settings, sources, layers and callback are in place, as the generator works
    // from them. m_Generate is set before it too, so Status() already sees the new run.
    generate->GenerateLevel();
    ShowStatus();
    return true;
}

void GeneratorMenu::StopRun() {
    LevelGenerate* generate = m_Generate.Get();
    // The member is cleared before the teardown, so that the ShowStatus at the end reports "idle"
    // and nothing called in between finds a generator that is on its way out.
    m_Generate = nullptr;
    if (generate) {
        generate->StopGenerateLevel();
        if (Level* tube = generate->currentLevel()) {
            // Switched off first, so the tube is out of the scene even if its destruction comes
            // later.
            tube->gameObject().SetActive(false);
            engine::Destroy(&tube->gameObject());
        }
        engine::Destroy(&generate->gameObject());
        // Done only when there was a run: StartRun also calls StopRun while idle, and the physics
        // setting is then left as it is.
        engine::Physics::SetAutoSimulation(true);  // the run stepped the physics itself
    }
    if (engine::GameObject* level = m_HiddenLevel.Get()) {
        m_HiddenLevel = nullptr;
        level->SetActive(true);
        // A fresh level: the hidden one's balls stood still while the physics ran elsewhere.
        if (auto* flow = Controllers::Get<GameController>()) flow->CreateLevel();
    }
    ShowStatus();
}

// Reads "idle" without a generator, "3 of 10 levels, 12.5 s" during a run and "done: 10 of 10
// levels in 40.0 s" after it.
std::string GeneratorMenu::Status() const {
    const LevelGenerate* generate = m_Generate.Get();
    if (!generate) return "idle";
    const std::string levels = std::to_string(generate->levelsDone()) + " of " +
                               std::to_string(generate->settings.numLevelSpawn) + " levels";
    if (generate->IsRunning()) return levels + ", " + Seconds(generate->timeGenerate());
    return "done: " + levels + " in " + Seconds(generate->timeGenerate());
}

void GeneratorMenu::ShowStatus() {
    CheatCode* menu = ModuleController::cheatCode();
    // The entry is looked up by the old text before m_StatusText is replaced; the other way round
    // the search would use a text the menu does not show yet. Without a menu only the remembered
    // text changes.
    CheatCodeParam* entry = menu ? menu->GetCheatCodeParam(m_StatusText) : nullptr;
    m_StatusText = STATUS_PREFIX + Status();
    if (entry) entry->buttonText = m_StatusText;
}

void GeneratorMenu::Update() {
    LevelGenerate* generate = m_Generate.Get();
    if (!generate) return;
    ShowStatus();
    // A new tube is not set up as a level, and its flat line would stand up towards the
    // camera as a block: the tube shows its ring line instead.
    Level* tube = generate->currentLevel();
    // Acts once for each new tube, not at each Update. Between tubes the pointer is null, and that
    // is remembered too.
    if (tube != m_LookedAt.Get()) {
        m_LookedAt = tube;
        Checker* checker = tube ? tube->GetChecker() : nullptr;
        if (checker) checker->StateCheckLine2D(false);
    }
}

// The scene is going: the run stops, and the physics steps itself again, but nothing is
// rebuilt in a scene being taken down.
void GeneratorMenu::OnDestroy() {
    // StopRun is not used here because it would switch the hidden level on and call CreateLevel.
    // The physics is handed back only if a run had taken it.
    if (LevelGenerate* generate = m_Generate.Get()) {
        generate->StopGenerateLevel();
        engine::Physics::SetAutoSimulation(true);
    }
}

}  // namespace _KorvoModules
