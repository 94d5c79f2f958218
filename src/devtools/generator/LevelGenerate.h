#pragma once
#include <array>
#include <functional>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "devtools/generator/GenerateSettings.h"
#include "devtools/generator/GeneratedLevel.h"
#include "engine/core/Layers.h"
#include "engine/core/Ref.h"
#include "engine/physics/RaycastHit.h"
#include "engine/routine/Routine.h"
#include "game/_BaseBehaviour.h"
#include "game/config/DataSpawnLevel.h"
#include "gameplay/Ball.h"
#include "gameplay/ILevelGenerate.h"
#include "gameplay/Level.h"

/// Finds ball amounts for tubes by simulation: drops balls of random sizes from a source's
/// candidates into its tube, one after another, until a ball stays at the check line, and
/// counts what fitted below it. Runs live as a routine (the tube fills in the window) or,
/// for the command line, one tube at a time as fast as the machine allows.
class LevelGenerate : public _BaseBehaviour, public ILevelGenerate {
  public:
    static constexpr float RAY_LENGTH = 20.f;
    static constexpr float LINE_GAP = 0.01f;   ///< between the highest ball and a moved line
    static constexpr float STEP = 1.f / 50.f;  ///< the host's fixed step

    uint32_t layerRender = engine::Layers::EVERYTHING;
    std::string path;  ///< where a maker keeps the results; the generator itself never reads it
    bool isManualSimulate = true;
    uint32_t layerTube = engine::Layers::EVERYTHING;
    int countLevelGenerate = 0;
    engine::Vector3 leftPoint{0.f}, rightPoint{0.f}, abovePoint{0.f}, behindPoint{0.f};
    GenerateSettings settings;
    ListDataSpawnLevel listDataSpawnLevel;
    /// When given (by ball size, XL first), a source's ball drops as the template of its size
    /// here, as a bonus level's shape set plays it; the level still names the source's ball.
    std::vector<TemplateRef> shapeBalls;
    /// When set, the balls are dropped in this order (template names) instead of drawn: a
    /// witness replayed. Dropping ends when it runs out.
    std::vector<std::string> script;
    /// Called with each finished level (live runs and GenerateLevels).
    std::function<void(const GeneratedLevel&)> onLevel;

    const ListDataSpawnLevel& listLevelData() const { return listDataSpawnLevel; }

    /// Starts a live run of settings.numLevelSpawn levels; StopGenerateLevel ends it.
    void GenerateLevel();
    void StopGenerateLevel();
    bool IsRunning() const { return bool(m_GenerateLevelCorou); }
    /// Levels finished by the current or last live run, and its real duration so far.
    int levelsDone() const { return m_LevelsDone; }
    float timeGenerate() const;

    /// Makes the level of counter countLevelGenerate + 1 at once, stepping the physics itself.
    GeneratedLevel GenerateNext();

    /// Replaces the current tube with the next source's tube.
    void SpawnLevel();
    /// Drops and settles balls until the tube is full (or the script ran out).
    void FillTube();
    /// The seed of the level's random stream (set before SpawnLevel when run by hand).
    void SetSeed(uint32_t seed) { m_Seed = seed; }
    /// One tube by hand, as GenerateNext runs it: DropBall (false once the tube is full),
    /// Settle (the physics stepped, then the checks), and FinishLevel for the result.
    bool DropBall();
    void Settle();
    GeneratedLevel FinishLevel();
    void DestroyBallOut(int index) override;

    /// Inputs of the developer menu: text that does not parse leaves the value as it was.
    bool SetAmountOfLevelGenerate(const std::string& text);
    bool SetCheckTime(const std::string& text);
    bool SetTimeSpawnBall(const std::string& text);

    /// How the balls in the tube end up once at rest (at most `maxSettle` more seconds),
    /// judged as the game judges a win: all in the tube, below the line, none touching it.
    struct Rest {
        bool won = false;
        bool settled = false;
        int balls = 0, outside = 0, above = 0;
        bool touching = false;
        float simulated = 0.f;
        std::string Describe() const;
    };
    Rest JudgeAtRest(float maxSettle);
    /// Every ball of the script was dropped.
    bool scriptDone() const { return m_ScriptAt >= script.size() && m_Error.empty(); }

    /// Balls of the tube being filled that are still in play.
    int ballsInTube() const;
    /// The tube being filled (null between runs).
    Level* currentLevel() const { return m_CurrentLevel.Get(); }

    void VisitRefs(engine::RefVisitor& visitor) override;

  private:
    struct Candidate {
        engine::Ref<engine::GameObject> ball;
        int source = 0;  ///< index in the source's sorted listBall
    };
    struct Dropped {
        engine::Ref<Ball> ball;
        int source = 0;
        int draw = 0;  ///< position in m_Draws
    };

    bool CanGenerate(std::string& error) const;
    void SimulateSettle();
    /// What happens once a ball has settled; false ends the tube.
    void SettleChecks();
    void TakeOutLastBall(bool uncount);
    void MoveCheckerAboveBalls();
    bool GetRayPoint(const engine::Vector3& origin, const engine::Vector3& direction, engine::Vector3& point);
    void Count(int source, int delta);
    bool IsFull() const;
    bool TooMany(int dropped);
    int NextCandidate();  ///< -1 when a witness ran out or names no candidate
    engine::GameObject* DroppedTemplate(const TemplateRef& ball) const;
    engine::Routine IE_GenerateLevel();

    DataSpawnLevel m_DataSpawnLevel;
    engine::Ref<Level> m_CurrentLevel;
    std::vector<std::pair<int, int>> m_DictAmount;  ///< source index -> balls, in insertion order
    std::vector<Candidate> m_ListBallGenerate;
    std::vector<Dropped> m_Dropped;
    std::vector<std::string> m_Draws;
    std::vector<int> m_TakenOut;
    int m_SourceIndex = 0;
    size_t m_ScriptAt = 0;
    uint32_t m_Seed = 0;
    std::mt19937 m_Draw;  ///< the size draws: a stream of their own, so a replay drops alike
    int m_LastBall = -1;  ///< source index of the last dropped ball
    int m_Lost = 0;
    float m_Simulated = 0.f;
    std::optional<float> m_CheckLineY;
    bool m_LineMoved = false;  ///< the tube counts as full once its line was moved
    std::string m_Error;
    engine::Coroutine m_GenerateLevelCorou;
    int m_LevelsDone = 0;
    double m_StartTime = 0, m_EndTime = -1;
    std::array<engine::RaycastHit, 5> m_RaycastHits{};
};
