/*
 * Turns an authored level into one simulated drop of its balls into its tube. Check looks up the
 * tube, gets the balls from Drops and the timing and solver from Options, then hands them to
 * FitSimulation. Nothing is cached: the configuration is held by reference and read again on each
 * call, so it must outlive the checker.
 */
#include "scene/LevelFitCheck.h"

#include "gameplay/AssetLibrary.h"
#include "gameplay/Ball.h"
#include "gameplay/flow/WorkingLevelConfig.h"

// All or nothing: one ball that can't be resolved empties the whole list, so Check never runs a
// level with part of its balls.
std::vector<FitDrop> LevelFitCheck::Drops(const LevelConfig& level, int shapeSet) const {
    std::vector<FitDrop> drops;
    for (const BallConfig& b : BuildWorkingLevelConfig(level).ballConfigs) {
        const engine::GameObject* ball = AssetLibrary::Template(b.ballPrefab);
        const Ball* info = ball ? ball->GetComponent<Ball>() : nullptr;
        if (!info) return {};
        if (shapeSet != NO_SHAPE_SET) {
            const auto& packs = m_Config.sizeBallConfig.pakageBalls;
            // The level's own ball gives the size, which then indexes the shape set: set 2 and
            // size value 3 pick packs[2].listBall[3].
            const size_t size = size_t(info->ballSize);
            // A negative set other than NO_SHAPE_SET becomes a huge size_t and fails this test
            // too.
            if (size_t(shapeSet) >= packs.size() || size >= packs[size_t(shapeSet)].listBall.size())
                return {};
            ball = AssetLibrary::Template(packs[size_t(shapeSet)].listBall[size]);
            if (!ball || !ball->GetComponent<Ball>()) return {};
        }
        drops.push_back({ball, b.amount});
    }
    return drops;
}

FitOptions LevelFitCheck::Options(FitOptions::Order order, bool fixedZ) const {
    FitOptions o;
    o.order = order;
    o.fixedZ = fixedZ;
    o.solver = m_Config.physicsSolver;
    // Sizes without a usable entry below keep this default.
    for (float& t : o.dropInterval) t = BallTimeConfig::DEFAULT_TIME;
    // The first entry of a size wins, as in the game.
    std::array<bool, BALL_SIZE_COUNT> set{};
    for (const BallTime& bt : m_Config.ballTimeConfig.ballTimes) {
        const engine::GameObject* ball = AssetLibrary::Template(bt.ball);
        const Ball* info = ball ? ball->GetComponent<Ball>() : nullptr;
        if (!info || set[size_t(info->ballSize)]) continue;
        set[size_t(info->ballSize)] = true;
        o.dropInterval[size_t(info->ballSize)] = bt.time;
    }
    return o;
}

LevelFitCheck::Outcome LevelFitCheck::Check(const LevelConfig& level, FitOptions::Order order, bool fixedZ,
                                            int shapeSet, uint32_t seed) const {
    Outcome out;
    out.level = Describe(level);
    const engine::GameObject* tube = AssetLibrary::Template(level.levelPrefab);
    const std::vector<FitDrop> drops = Drops(level, shapeSet);
    if (!tube || drops.empty()) {
        out.templatesFound = false;
        return out;
    }
    FitOptions options = Options(order, fixedZ);
    options.seed = seed;
    out.result = FitSimulation::Run(*tube, drops, options);
    return out;
}

// Keeps the authored order of the balls, not the working order Drops uses: "Level 3: XL x4 M x9".
std::string LevelFitCheck::Describe(const LevelConfig& level) {
    std::string text = level.levelPrefab.name + ":";
    for (const BallConfig& b : level.ballConfigs)
        text += " " + b.ballPrefab.name + " x" + std::to_string(b.amount);
    return text;
}
