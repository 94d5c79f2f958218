#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/config/LevelConfig.h"

/// One tube filled by the generator: the level it makes and how it got there.
struct GeneratedLevel {
    std::string name;  ///< the tube template's name, "_" and the counter: "Level 3_4"
    int counter = 0;
    int source = 0;  ///< index of the source in the generator's list
    LevelConfig config;
    /// The witness: the drop order of the balls the level holds (indices into
    /// config.ballConfigs) and the seed of the random stream they fell with.
    std::vector<int> drops;
    uint32_t seed = 0;
    /// Every ball drawn, in order (template names), and the draws whose ball was taken out
    /// of the tube again (their positions in `draws`).
    std::vector<std::string> draws;
    std::vector<int> takenOut;
    int dropped = 0;                  ///< balls dropped in all, counting the ones taken out or lost
    int lost = 0;                     ///< balls that fell outside the tube
    float simulated = 0.f;            ///< seconds of physics
    std::optional<float> checkLineY;  ///< where the line was moved to, when it was
    std::string error;                ///< why the tube could not be filled ("" when it was)
    bool proven = false;              ///< the witness was replayed and won at rest

    /// Takes the witness's last ball off the level (a level one ball lighter).
    void DropLastBall();

    int TotalBalls() const;
    nlohmann::json ToJson() const;
    /// Reads what ToJson wrote; nullopt when `j` is not such an object.
    static std::optional<GeneratedLevel> FromJson(const nlohmann::json& j);
};
