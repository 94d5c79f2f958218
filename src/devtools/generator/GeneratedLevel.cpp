#include "devtools/generator/GeneratedLevel.h"

#include "util/JsonReader.h"

int GeneratedLevel::TotalBalls() const {
    int total = 0;
    for (const BallConfig& b : config.ballConfigs) total += b.amount;
    return total;
}

nlohmann::json GeneratedLevel::ToJson() const {
    nlohmann::json j = {{"name", name},
                        {"counter", counter},
                        {"source", source},
                        {"level", LevelConfig::Fields().ToJson(config)},
                        {"witness", {{"seed", seed}, {"drops", drops}}},
                        {"draws", draws},
                        {"takenOut", takenOut},
                        {"dropped", dropped},
                        {"lost", lost},
                        {"simulated", simulated}};
    if (checkLineY) j["checkLineY"] = *checkLineY;
    j["proven"] = proven;
    if (!error.empty()) j["error"] = error;
    return j;
}

std::optional<GeneratedLevel> GeneratedLevel::FromJson(const nlohmann::json& j) {
    if (!j.is_object() || !j.contains("level") || !j.contains("witness")) return std::nullopt;
    try {
        GeneratedLevel g;
        g.name = j.at("name").get<std::string>();
        g.counter = j.at("counter").get<int>();
        g.source = j.at("source").get<int>();
        Korvo::JsonReader reader;
        LevelConfig::Fields().FromJson(g.config, j.at("level"), reader);
        g.seed = j.at("witness").at("seed").get<uint32_t>();
        g.drops = j.at("witness").at("drops").get<std::vector<int>>();
        g.draws = j.at("draws").get<std::vector<std::string>>();
        g.takenOut = j.at("takenOut").get<std::vector<int>>();
        g.dropped = j.at("dropped").get<int>();
        g.lost = j.at("lost").get<int>();
        g.simulated = j.at("simulated").get<float>();
        if (j.contains("checkLineY")) g.checkLineY = j["checkLineY"].get<float>();
        g.error = j.value("error", std::string());
        g.proven = j.value("proven", false);
        return g;
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

void GeneratedLevel::DropLastBall() {
    if (drops.empty()) return;
    const size_t config = size_t(drops.back());
    drops.pop_back();
    if (config >= this->config.ballConfigs.size() || --this->config.ballConfigs[config].amount > 0) return;
    // The last of its size: the configuration goes, the witness's indices above it move down.
    this->config.ballConfigs.erase(this->config.ballConfigs.begin() + long(config));
    for (int& d : drops) d -= d > int(config) ? 1 : 0;
}
