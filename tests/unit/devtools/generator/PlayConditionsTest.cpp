// A set plays under its own conditions and the generator fills its tubes under them: a bonus
// set's shaped balls drop in place of the plain ones (the level still names the plain ones,
// as the game swaps them at its spawn), and the fixed-depth variant holds the balls on the
// tube's middle plane with slipperier balls, put back once the tube is done.
#include <set>

#include "GeneratorFixture.h"
#include "devtools/generator/LevelGenerate.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicMaterial.h"
#include "gameplay/Ball.h"

namespace devtools_test {
namespace {

class PlayConditions : public GeneratorFixture {
  public:
    void SetUp() override {
        GeneratorFixture::SetUp();
        // Shaped balls the size of the plain ones, told apart by their names.
        balls["balls"].push_back(Plain("Shape XL", "XL", 0.8));
        balls["balls"].push_back(Plain("Shape S", "S", 0.28));
        sources.listDataSpawnLevel = {Source("Tube A", {"Ball XL", "Ball S"})};
    }

    // The names and depths of the balls of a tube filled by hand under `world`.
    struct Filled {
        std::set<std::string> dropped;
        std::set<float> depths;
        GeneratedLevel level;
    };
    Filled Fill(const GeneratorWorld& world) {
        Filled out;
        LevelGenerate& generate = world.Prepare();
        generate.SpawnLevel();
        for (int i = 0; i < 12 && generate.DropBall(); ++i) generate.Settle();
        for (Ball* b : generate.currentLevel()->gameObject().GetComponentsInChildren<Ball>()) {
            out.dropped.insert(b->gameObject().name);
            out.depths.insert(b->transform().position().z);
        }
        out.level = generate.FinishLevel();
        GeneratorWorld::Empty();
        return out;
    }
    static float BallFriction() {
        const engine::GameObject* ball = AssetLibrary::Template(TemplateRef{"Ball S"});
        return ball->GetComponentInChildren<engine::Collider>()->sharedMaterial()->dynamicFriction;
    }
};

TEST_F(PlayConditions, AShapeSetDropsItsBallsAndTheLevelNamesThePlainOnes) {
    ASSERT_EQ(Load(), "");
    const struct {
        std::vector<TemplateRef> shapes;
        const char* expectedPrefix;
    } kCases[] = {
        {{}, "Ball"},
        {{TemplateRef{"Shape XL"}, TemplateRef{"Shape L"}, TemplateRef{"Shape M"}, TemplateRef{"Shape S"}},
         "Shape"}};
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.expectedPrefix);
        const Filled filled = Fill(GeneratorWorld(sources, settings, solver, c.shapes));
        ASSERT_FALSE(filled.dropped.empty());
        for (const std::string& name : filled.dropped) EXPECT_EQ(name.rfind(c.expectedPrefix, 0), 0u) << name;
        for (const BallConfig& b : filled.level.config.ballConfigs)
            EXPECT_TRUE(b.ballPrefab.name == "Ball XL" || b.ballPrefab.name == "Ball S") << b.ballPrefab.name;
    }
}

TEST_F(PlayConditions, FixedDepthHoldsTheBallsOnOnePlaneAndPutsTheFrictionBack) {
    ASSERT_EQ(Load(), "");
    const float friction = BallFriction();
    for (const bool fixedZ : {false, true}) {
        SCOPED_TRACE(fixedZ);
        settings.fixedZ = fixedZ;
        const Filled filled = Fill(GeneratorWorld(sources, settings, solver));
        ASSERT_GT(filled.depths.size(), 0u);
        if (fixedZ) {
            EXPECT_LT(*filled.depths.rbegin() - *filled.depths.begin(), 1e-4f) << "every ball at one depth";
        } else {
            EXPECT_GT(*filled.depths.rbegin() - *filled.depths.begin(), 1e-3f)
                << "a round tube's pile spreads";
        }
        // The made level and a replay, each with the friction the game gives the variant,
        // leave the shared material as it was.
        const GeneratorWorld world(sources, settings, solver);
        const GeneratedLevel level = world.Make(1);
        ASSERT_EQ(level.error, "");
        world.Replay(level.config, level.seed, level.drops);
        EXPECT_FLOAT_EQ(BallFriction(), friction);
    }
}

}  // namespace
}  // namespace devtools_test
