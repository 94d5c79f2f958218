// Every generated level can be won: its witness (the order its tube took the balls, and the
// seed of the stream they fell with) is replayed under the game's solver and the balls come to
// rest below the line with none touching it. A level holds what its tube took, so most drop
// orders lose; the witness proves one that wins. Each set's balls fall as the game plays
// the set (the depth held, a bonus set's shapes). Sharded so CTest runs the levels side by side.
#include <fstream>

#include "ContentFixture.h"
#include "devtools/generator/GeneratorWorld.h"
#include "scene/LevelSets.h"

namespace {

using content::Shipped;

constexpr int SHARDS = 16;

struct Witnessed {
    std::string where;
    const LevelSetInfo* set;
    const LevelConfig* level;
    nlohmann::json witness;
    float settleTime;
};

// The generated lists of every set, each level with its witness, in list order.
std::vector<Witnessed> WitnessedLevels() {
    const LevelDatabase& db = Shipped().config->levelDatabase;
    std::vector<Witnessed> out;
    for (const LevelSetInfo& set : LevelSets()) {
        const LevelDatabase::Param& param = db.*(set.param);
        std::ifstream in(content::ASSETS / "levels" / "witness" / (std::string(set.name) + ".json"));
        const nlohmann::json file = nlohmann::json::parse(in, nullptr, false);
        EXPECT_TRUE(file.is_object()) << set.name << ": no witness file";
        if (!file.is_object()) continue;
        const float settleTime = file.value("settleTime", 1.f);
        for (const auto& [list, levels] : {std::pair{"listLevel", &param.listLevel},
                                           std::pair{"listLevelGenerate", &param.listLevelGenerate}}) {
            const nlohmann::json& witnesses = file[list];
            EXPECT_EQ(witnesses.size(), levels->size())
                << set.name << " " << list << ": one witness per level";
            for (size_t i = 0; i < std::min(witnesses.size(), levels->size()); ++i)
                out.push_back({std::string(set.name) + " " + list + "[" + std::to_string(i) + "]", &set,
                               &(*levels)[i], witnesses[i], settleTime});
        }
    }
    return out;
}

// A generator world that drops a set's balls as the game plays the set.
GeneratorWorld WorldFor(const Witnessed& w, const ListDataSpawnLevel& noSources) {
    GenerateSettings settings;
    settings.timeSpawnBall = w.settleTime;
    settings.fixedZ = w.set->fixedZ;
    std::vector<TemplateRef> shapes;
    const auto& packs = Shipped().config->sizeBallConfig.pakageBalls;
    if (w.set->shapeSet >= 0 && size_t(w.set->shapeSet) < packs.size())
        shapes = packs[size_t(w.set->shapeSet)].listBall;
    return GeneratorWorld(noSources, settings, Shipped().config->physicsSolver, shapes);
}

class WitnessReplay : public ::testing::TestWithParam<int> {};

TEST_P(WitnessReplay, EveryGeneratedLevelIsWonByItsWitness) {
    ASSERT_TRUE(Shipped().config);
    const std::vector<Witnessed> levels = WitnessedLevels();
    ASSERT_FALSE(levels.empty());
    const ListDataSpawnLevel noSources;
    for (size_t i = size_t(GetParam()); i < levels.size(); i += SHARDS) {
        const Witnessed& w = levels[i];
        SCOPED_TRACE(w.where);
        const auto drops = w.witness.value("drops", std::vector<int>());
        int total = 0;
        for (const BallConfig& b : w.level->ballConfigs) total += b.amount;
        ASSERT_EQ(int(drops.size()), total) << "the witness drops every ball of the level";
        const LevelGenerate::Rest rest =
            WorldFor(w, noSources).Replay(*w.level, w.witness.value("seed", 0u), drops);
        EXPECT_TRUE(rest.won) << rest.Describe();
    }
}

INSTANTIATE_TEST_SUITE_P(Shards, WitnessReplay, ::testing::Range(0, SHARDS));

}  // namespace
