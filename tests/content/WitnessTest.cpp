// Every generated level can be won: its witness (the order its tube took the balls, and the
// seed of the stream they fell with) is replayed under the game's solver and the balls come to
// rest below the line with none touching it. A level holds what its tube took, so most drop
// orders lose; the witness proves one that wins. Sharded so CTest runs the levels side by side.
#include <fstream>

#include "ContentFixture.h"
#include "devtools/generator/GeneratorWorld.h"

namespace {

using content::Shipped;

constexpr int SHARDS = 8;

struct Witnessed {
    std::string where;
    const LevelConfig* level;
    nlohmann::json witness;
};

// The witnessed lists of every set that has a witness file, in list order.
std::vector<Witnessed> WitnessedLevels(float& settleTime) {
    const LevelDatabase& db = Shipped().config->levelDatabase;
    const std::pair<const char*, const LevelDatabase::Param*> sets[] = {{"normal", &db.levelNormal}};
    std::vector<Witnessed> out;
    for (const auto& [name, param] : sets) {
        std::ifstream in(content::ASSETS / "levels" / "witness" / (std::string(name) + ".json"));
        const nlohmann::json file = nlohmann::json::parse(in, nullptr, false);
        EXPECT_TRUE(file.is_object()) << name << ": no witness file";
        if (!file.is_object()) continue;
        settleTime = file.value("settleTime", 1.f);
        for (const auto& [list, levels] : {std::pair{"listLevel", &param->listLevel},
                                           std::pair{"listLevelGenerate", &param->listLevelGenerate}}) {
            const nlohmann::json& witnesses = file[list];
            EXPECT_EQ(witnesses.size(), levels->size()) << name << " " << list << ": one witness per level";
            for (size_t i = 0; i < std::min(witnesses.size(), levels->size()); ++i)
                out.push_back({std::string(name) + " " + list + "[" + std::to_string(i) + "]", &(*levels)[i],
                               witnesses[i]});
        }
    }
    return out;
}

class WitnessReplay : public ::testing::TestWithParam<int> {};

TEST_P(WitnessReplay, EveryGeneratedLevelIsWonByItsWitness) {
    ASSERT_TRUE(Shipped().config);
    float settleTime = 1.f;
    const std::vector<Witnessed> levels = WitnessedLevels(settleTime);
    ASSERT_FALSE(levels.empty());
    GenerateSettings settings;
    settings.timeSpawnBall = settleTime;
    const ListDataSpawnLevel noSources;
    const GeneratorWorld world(noSources, settings, Shipped().config->physicsSolver);
    for (size_t i = size_t(GetParam()); i < levels.size(); i += SHARDS) {
        const Witnessed& w = levels[i];
        SCOPED_TRACE(w.where);
        const auto drops = w.witness.value("drops", std::vector<int>());
        int total = 0;
        for (const BallConfig& b : w.level->ballConfigs) total += b.amount;
        ASSERT_EQ(int(drops.size()), total) << "the witness drops every ball of the level";
        const LevelGenerate::Rest rest = world.Replay(*w.level, w.witness.value("seed", 0u), drops);
        EXPECT_TRUE(rest.won) << rest.Describe();
    }
}

INSTANTIATE_TEST_SUITE_P(Shards, WitnessReplay, ::testing::Range(0, SHARDS));

}  // namespace
