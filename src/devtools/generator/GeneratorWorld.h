#pragma once
#include "devtools/generator/GenerateSettings.h"
#include "devtools/generator/GeneratedLevel.h"
#include "engine/physics/PhysicsTypes.h"
#include "game/config/DataSpawnLevel.h"

class LevelGenerate;

/// A fresh world for each generated level: the scene emptied, a new physics world under the
/// game's solver, the table, a generator. A level depends only on its sources, the settings
/// and its counter, so any worker can make any level and get the same result.
class GeneratorWorld {
  public:
    GeneratorWorld(const ListDataSpawnLevel& sources, const GenerateSettings& settings,
                   const engine::SolverSettings& solver)
        : m_Sources(sources), m_Settings(settings), m_Solver(solver) {}

    /// The level of generation counter `counter`; the scene is left empty afterwards.
    GeneratedLevel Make(int counter) const;
    /// The fresh world with its generator, for a tube run by hand.
    LevelGenerate& Prepare() const;
    static void Empty();

  private:

    const ListDataSpawnLevel& m_Sources;
    GenerateSettings m_Settings;
    engine::SolverSettings m_Solver;
};
