#pragma once
#include <string>

#include "devtools/generator/GenerateSettings.h"
#include "engine/core/Ref.h"
#include "game/_BaseBehaviour.h"
#include "game/config/DataSpawnLevel.h"

class Level;
class LevelGenerate;

namespace _KorvoModules {

class CheatCode;

/// The level generator's controls in the developer menu: "Generate Levels" (how many levels,
/// the check time, the spawn-ball time) starts a run in the game's own window, the tube
/// filling ball by ball where the level was; "Stop Generate" ends it and brings the level
/// back; a status entry shows the levels done and the run's duration. The generator exists
/// only while a run is shown, so a game without one never has a generator in its scene.
class GeneratorMenu : public _BaseBehaviour {
  public:
    static constexpr const char* START = "Generate Levels";
    static constexpr const char* STOP = "Stop Generate";
    static constexpr const char* STATUS_PREFIX = "Generator: ";

    ListDataSpawnLevel sources;  ///< the tubes and balls a run draws from (spawn_levels.json)

    /// The entries, registered in `menu` (the holder's menu at start).
    void RegisterCommands(CheatCode& menu);
    /// What the status entry says: "idle", "2 of 5 levels, 3.4 s", "done: 5 levels in 6.1 s".
    std::string Status() const;
    /// Starts a run with these settings; false with `error` set when it cannot.
    bool StartRun(const GenerateSettings& settings, std::string& error);
    void StopRun();
    LevelGenerate* generator() const;

    void Start() override;
    void Update() override;
    void OnDestroy() override;
    void VisitRefs(engine::RefVisitor& visitor) override;

  private:
    void ShowStatus();

    engine::Ref<LevelGenerate> m_Generate;
    engine::Ref<engine::GameObject> m_HiddenLevel;  ///< the game's level, put away during a run
    engine::Ref<Level> m_LookedAt;                  ///< the tube whose line was last given the game's look
    std::string m_StatusText;
};

}  // namespace _KorvoModules
