#pragma once
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/physics/PhysicsTypes.h"
#include "game/GameEnums.h"

/// How balls are dropped into a tube when checking that they fit.
struct FitOptions {
    enum class Order {
        LargestFirst,   ///< button by button, as the row is laid out
        SmallestFirst,  ///< the row from its other end: large balls end up on top
        Alternating,    ///< one ball from each button in turn
        Shuffled,       ///< every ball in a uniformly random order (from `seed`), one at a time
    };
    Order order = Order::LargestFirst;
    /// Balls fall with their depth fixed (the fixed-depth feature) and slide on less friction.
    bool fixedZ = false;
    /// Seconds between two drops while a button is held, by ball size.
    std::array<float, BALL_SIZE_COUNT> dropInterval{0.35f, 0.25f, 0.18f, 0.12f};
    float buttonChange = 0.4f;  ///< seconds between releasing one button and pressing the next
    float oneAtATime = 0.7f;    ///< seconds between two taps in the shuffled order
    float maxSettle = 15.f;     ///< seconds to wait for the pile to sleep after the last drop
    uint32_t seed = 1;
    /// The game's solver (LevelFitCheck takes it from the configuration); put back afterwards.
    engine::SolverSettings solver;
};

/// One spawn button: a ball template and how many it drops.
struct FitDrop {
    const engine::GameObject* ball = nullptr;
    int amount = 0;
};

/// How a level's balls ended up.
struct FitResult {
    int dropped = 0;
    int outside = 0;    ///< left the tube (the game removes them)
    int above = 0;      ///< rest at or above the line's height
    int touching = 0;   ///< rest on the line
    int notPassed = 0;  ///< never went through the line
    bool settled = false;
    float room = 0.f;       ///< from the highest ball's top to the line's underside
    float line = 0.f;       ///< the line's height
    float simulated = 0.f;  ///< seconds of physics
    int steps = 0;

    /// Every ball came to rest below the line and none touches it: the level can be won.
    bool Won() const { return dropped > 0 && outside == 0 && above == 0 && touching == 0 && notPassed == 0; }
    std::string Describe() const;
};

/// Drops a level's balls through its spawn point under the game's physics (the push, the
/// sideways spread, the drop timing) and reports how they settle, judged as the game judges
/// a win. Runs in the active scene, which it empties before and after: use it where nothing
/// else plays (tools, tests).
class FitSimulation {
  public:
    static constexpr float STEP = 1.f / 50.f;

    /// `settled`, when given, sees the level copy (behaviours off) once the balls are at
    /// rest, before the scene is emptied (pictures, inspection).
    static FitResult Run(const engine::GameObject& levelTemplate, const std::vector<FitDrop>& drops,
                         const FitOptions& options,
                         const std::function<void(engine::GameObject& level)>& settled = nullptr);
    /// The order in which the balls of `drops` are dropped (indices into `drops`); the
    /// shuffled order draws from `seed`.
    static std::vector<size_t> Sequence(const std::vector<FitDrop>& drops, FitOptions::Order order,
                                        uint32_t seed = 1);
};
