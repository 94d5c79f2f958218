#pragma once
#include <utility>
#include <vector>
#include "devtools/generator/GenerateSettings.h"
#include "devtools/generator/GeneratedLevel.h"
#include "devtools/generator/LevelGenerate.h"

#include "engine/physics/PhysicsTypes.h"
#include "game/config/DataSpawnLevel.h"

/// A fresh world for each generated level: the scene emptied, a new physics world under the
/// game's solver, the table, a generator. A level depends only on its sources, the settings
/// and its counter, so any worker can make any level and get the same result.
class GeneratorWorld {
  public:
    GeneratorWorld(const ListDataSpawnLevel& sources, const GenerateSettings& settings,
                   const engine::SolverSettings& solver, std::vector<TemplateRef> shapeBalls = {})
        : m_Sources(sources), m_Settings(settings), m_Solver(solver), m_ShapeBalls(std::move(shapeBalls)) {}

    /// The level of generation counter `counter`; the scene is left empty afterwards.
    GeneratedLevel Make(int counter) const;
    /// Replays a witness: the level's balls dropped in `drops` order (indices into its ball
    /// configurations) from the stream of `seed`, each given the settle time, then judged at
    /// rest after at most `maxSettle` seconds. The solver and settle time are this world's.
    LevelGenerate::Rest Replay(const LevelConfig& level, uint32_t seed, const std::vector<int>& drops,
                               float maxSettle = MAX_SETTLE) const;
    static constexpr float MAX_SETTLE = 15.f;
    /// `level` lowered until its witness wins at rest: the witness's last ball taken off (and
    /// out of the level) while its replay loses, at most `tries` times. `proven` says whether
    /// the result's witness wins.
    GeneratedLevel Prove(GeneratedLevel level, int tries = 8) const;

    /// The fresh world with its generator, for a tube run by hand.
    LevelGenerate& Prepare() const;
    static void Empty();

  private:
    const ListDataSpawnLevel& m_Sources;
    GenerateSettings m_Settings;
    engine::SolverSettings m_Solver;
    std::vector<TemplateRef> m_ShapeBalls;  ///< a bonus set's balls by size (LevelGenerate::shapeBalls)
};
