/*
 * Carries a generated level to and from JSON and keeps its witness in step with its ball amounts.
 * ToJson and FromJson must agree on the key names. The entries of drops are indices into
 * config.ballConfigs, so whatever removes a configuration has to renumber them, as DropLastBall
 * does.
 */
#include "devtools/generator/GeneratedLevel.h"

#include <stdexcept>

#include "engine/platform/Json.h"
#include "util/JsonReader.h"

namespace {

// A member read into T only when T holds it (get<int>() of 1e300 is undefined): an answer
// is whatever a dying worker left on its pipe.
template <class T>
T Member(const nlohmann::json& j, const char* name) {
    T out{};
    // The exception lets FromJson give up from any depth; its catch turns this and the JSON
    // library's own exceptions into nullopt.
    if (engine::Status read = engine::Json::Read(j.at(name), out, name); !read)
        throw std::out_of_range(read.Error());
    return out;
}

}  // namespace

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
    // The key is left out when the line was not moved, so its absence reads back as an empty
    // optional and not as height 0.
    if (checkLineY) j["checkLineY"] = *checkLineY;
    j["proven"] = proven;
    if (!error.empty()) j["error"] = error;
    return j;
}

std::optional<GeneratedLevel> GeneratedLevel::FromJson(const nlohmann::json& j) {
    // Rejects foreign objects before any member is read. The other required keys are checked by
    // at(), which throws when one is missing.
    if (!j.is_object() || !j.contains("level") || !j.contains("witness")) return std::nullopt;
    try {
        GeneratedLevel g;
        g.name = j.at("name").get<std::string>();
        g.counter = Member<int>(j, "counter");
        g.source = Member<int>(j, "source");
        Korvo::JsonReader reader;
        LevelConfig::Fields().FromJson(g.config, j.at("level"), reader);
        g.seed = Member<uint32_t>(j.at("witness"), "seed");
        g.drops = Member<std::vector<int>>(j.at("witness"), "drops");
        g.draws = Member<std::vector<std::string>>(j, "draws");
        g.takenOut = Member<std::vector<int>>(j, "takenOut");
        g.dropped = Member<int>(j, "dropped");
        g.lost = Member<int>(j, "lost");
        g.simulated = Member<float>(j, "simulated");
        if (j.contains("checkLineY")) g.checkLineY = Member<float>(j, "checkLineY");
        // ToJson omits an empty error, so a missing key means success; a missing proven counts as
        // not proven.
        g.error = j.value("error", std::string());
        g.proven = j.value("proven", false);
        return g;
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

// Removes one ball from both the witness and the amounts. With amounts {2, 1, 1} and drops {0, 2,
// 0, 1}, the last drop is 1 and its amount falls to 0, so that configuration is erased and the
// drops left become {0, 1, 0}. The history in draws, takenOut and dropped is not touched.
void GeneratedLevel::DropLastBall() {
    if (drops.empty()) return;
    const size_t config = size_t(drops.back());
    drops.pop_back();
    // The range test comes first, so an index outside the list (a negative one turns huge as
    // size_t) changes no amount. While balls of that size remain, the indices are still right and
    // nothing more is needed.
    if (config >= this->config.ballConfigs.size() || --this->config.ballConfigs[config].amount > 0) return;
    // The last of its size: the configuration goes, the witness's indices above it move down.
    this->config.ballConfigs.erase(this->config.ballConfigs.begin() + long(config));
    for (int& d : drops) d -= d > int(config) ? 1 : 0;
}
