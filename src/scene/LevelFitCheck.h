#pragma once
#include <string>
#include <vector>

#include "game/config/GameConfig.h"
#include "scene/FitSimulation.h"

/// Checks authored levels the way the game builds them: the working configuration (balls
/// largest first), the shape set's templates on bonus levels, the configured drop timing and
/// physics solver.
class LevelFitCheck {
  public:
    static constexpr int NO_SHAPE_SET = -1;

    explicit LevelFitCheck(const GameConfig& config) : m_Config(config) {}

    /// The spawn buttons of `level`: template and amount each, in button order. Ball
    /// templates are taken from `shapeSet` of the size configuration when one is given.
    /// Empty when a template is missing.
    std::vector<FitDrop> Drops(const LevelConfig& level, int shapeSet = NO_SHAPE_SET) const;
    /// The drop timing and the physics solver of the configuration.
    FitOptions Options(FitOptions::Order order, bool fixedZ) const;

    struct Outcome {
        std::string level;  ///< "Level 3: XL 4, M 9"
        FitResult result;
        bool templatesFound = true;
    };
    /// One fit run of `level`.
    Outcome Check(const LevelConfig& level, FitOptions::Order order, bool fixedZ, int shapeSet = NO_SHAPE_SET,
                  uint32_t seed = 1) const;

    static std::string Describe(const LevelConfig& level);

  private:
    const GameConfig& m_Config;
};
