/*
 * Runs the level generator with its physics and checks the records of a level against each other
 * instead of against fixed ball counts. Make turns a counter into a level, and ExpectConsistent
 * ties together its draws, the balls taken out or lost, the drop list and the configuration. Other
 * tests replay and prove a level, or change and read back its JSON without a simulation. The
 * generator tests call Load first and then fill in the sources and settings that decide the
 * result.
 */
#include <algorithm>
#include <map>

#include "GeneratorFixture.h"
#include "devtools/generator/LevelGenerate.h"
#include "devtools/generator/WorkerPool.h"
#include "engine/physics/Physics.h"

namespace devtools_test {
namespace {

// What the level holds is what stayed in the tube: every ball drawn but the one that reached
// the line, those taken out again and those lost over the rim; the witness lists them in order.
void ExpectConsistent(const GeneratedLevel& level) {
    // Leaves this function only; the calling test goes on. After an error the counts below would
    // have no meaning.
    ASSERT_EQ(level.error, "");
    EXPECT_EQ(level.dropped, int(level.draws.size()));
    // With a moved line the ball that filled the tube is the last one taken out.
    const int atLine = level.checkLineY ? 0 : 1;
    // With 30 draws, an unmoved line, none taken out and one lost, 30 - 1 - 0 - 1 = 28 balls are
    // left in the tube.
    EXPECT_EQ(level.TotalBalls(), level.dropped - atLine - int(level.takenOut.size()) - level.lost);
    EXPECT_EQ(int(level.drops.size()), level.TotalBalls());
    std::map<int, int> byConfig;
    // Each drop is an index into ballConfigs, so counting the indexes must give back the amounts.
    // A configuration that no drop names counts as 0.
    for (int d : level.drops) ++byConfig[d];
    for (size_t i = 0; i < level.config.ballConfigs.size(); ++i)
        EXPECT_EQ(byConfig[int(i)], level.config.ballConfigs[i].amount)
            << level.config.ballConfigs[i].ballPrefab.name;
}

TEST_F(GeneratorFixture, TheCounterPicksTheSourceAndNamesTheLevel) {
    ASSERT_EQ(Load(), "");
    sources.listDataSpawnLevel = {Source("Tube A", {"Ball XL", "Ball S"}),
                                  Source("Tube B", {"Ball M", "Ball L"})};
    settings.indexStart = 3;
    settings.numLevelSpawn = 2;
    const GeneratedLevel first = Make(3), second = Make(4);
    // Fits the counter modulo the number of sources, 3 % 2 = 1 and 4 % 2 = 0. Counting from
    // indexStart would have given 0 and then 1.
    EXPECT_EQ(first.source, 1);
    EXPECT_EQ(first.name, "Tube B_3");
    EXPECT_EQ(first.config.levelPrefab.name, "Tube B");
    EXPECT_EQ(second.source, 0);
    EXPECT_EQ(second.name, "Tube A_4");
    ExpectConsistent(first);
    ExpectConsistent(second);
    EXPECT_GT(first.TotalBalls(), 5) << "a tube at its capacity";
    EXPECT_EQ(engine::SceneManager::ActiveScene().objectCount(), 0u) << "each level leaves the scene empty";
}

// Candidates are sorted smallest first whatever their authored order; a larger ball that
// fills the tube is taken out and its size never drawn again, while the smallest ends the tube.
TEST_F(GeneratorFixture, FullLevelTakesOutTheLargerSizesOneByOne) {
    ASSERT_EQ(Load(), "");
    sources.listDataSpawnLevel = {Source("Tube B", {"Ball L", "Ball S", "Ball M"})};
    settings.isFullLevel = true;
    int takenOut = 0;
    // Several seeds, since a single tube may happen to be filled by the smallest size at once and
    // take nothing out.
    for (uint32_t seed = 1; seed <= 4; ++seed) {
        SCOPED_TRACE(seed);
        settings.seed = seed;
        const GeneratedLevel level = Make(1);
        ExpectConsistent(level);
        EXPECT_EQ(level.draws.back(), "Ball S") << "only the smallest size ends the tube";
        // at is a position in draws, so the search for the same size begins one behind it, after
        // the ball that was taken out.
        for (int at : level.takenOut) {
            const std::string size = level.draws[size_t(at)];
            EXPECT_NE(size, "Ball S");
            EXPECT_EQ(std::count(level.draws.begin() + at + 1, level.draws.end(), size), 0)
                << size << " drawn again after it was taken out";
            ++takenOut;
        }
    }
    // Without this the checks in the inner loop could pass by never running.
    EXPECT_GT(takenOut, 0) << "the fixture must make a larger ball fill the tube";
}

TEST_F(GeneratorFixture, WithoutFullLevelAnySizeEndsTheTubeAndNothingIsTakenOut) {
    ASSERT_EQ(Load(), "");
    sources.listDataSpawnLevel = {Source("Tube B", {"Ball L", "Ball S", "Ball M"})};
    // isFullLevel and isChangeChecker are left at their defaults, so the ball that reaches the
    // line ends the tube whatever its size, and the line stays put.
    const GeneratedLevel level = Make(1);
    ExpectConsistent(level);
    EXPECT_TRUE(level.takenOut.empty());
    EXPECT_FALSE(level.checkLineY.has_value());
}

// A ball that leaves the tube and lands on the table lowers its size's count.
TEST_F(GeneratorFixture, ABallLostOutsideTheTubeDoesNotCount) {
    ASSERT_EQ(Load(), "");
    sources.listDataSpawnLevel = {Source("Tube A", {"Ball XL", "Ball S"})};
    GeneratedLevel level;
    {
        // Goes through the steps of a level by hand, so that the test can reach in between a drop
        // and its settling: SpawnLevel once, DropBall and Settle in turn, then FinishLevel.
        LevelGenerate* generate = &GeneratorWorld(sources, settings, solver).Prepare();
        generate->SpawnLevel();
        int thrown = 0;
        while (generate->DropBall()) {
            if (thrown < 2) {  // the first two balls are knocked out over the rim
                std::vector<Ball*> balls =
                    generate->currentLevel()->gameObject().GetComponentsInChildren<Ball>();
                // The last ball in the list is taken as the one just dropped. x = 4 is far outside
                // a tube 1.6 wide, and the heights 1 and 2 keep the two balls apart.
                balls.back()->transform().SetPosition(engine::Vector3(4.f, 1.f + float(thrown), 0.f));
                ++thrown;
            }
            // Runs after the move, so the ball lands on the table in this round and is counted as
            // lost.
            generate->Settle();
        }
        level = generate->FinishLevel();
        // The result has been taken out by now; emptying the scene ends the objects that generate
        // works on.
        GeneratorWorld::Empty();
    }
    ExpectConsistent(level);
    EXPECT_EQ(level.lost, 2);
    // The two lost balls and the one that reached the line are missing from the total.
    EXPECT_EQ(level.TotalBalls(), level.dropped - 3);
}

TEST_F(GeneratorFixture, ChangeCheckerMovesTheLineJustAboveTheBallsLeft) {
    ASSERT_EQ(Load(), "");
    sources.listDataSpawnLevel = {Source("Tube B", {"Ball M", "Ball S"})};
    settings.isChangeChecker = true;
    const GeneratedLevel level = Make(1);
    ExpectConsistent(level);
    ASSERT_TRUE(level.checkLineY.has_value()) << "the line moved when the tube first filled";
    // 2.0 is the height the fixture gives the check line, so the bound lies a little above where
    // the line began.
    EXPECT_LT(*level.checkLineY, 0.15f + 2.0f + 0.1f)
        << "just above the balls left, below the first line's top";
    // This is the ball that filled the tube. It is already in takenOut, which is why
    // ExpectConsistent subtracts no further one when the line has moved.
    EXPECT_EQ(level.takenOut.size(), 1u);
}

TEST_F(GeneratorFixture, NoSourcesOrNoCandidatesCannotGenerate) {
    ASSERT_EQ(Load(), "");
    // In the second list counter 1 picks index 1 % 2 = 1, the source without balls, so the good
    // first source does not help.
    const std::vector<ListDataSpawnLevel> kCases = {
        {},                                                      // no sources at all
        {{Source("Tube A", {"Ball S"}), Source("Tube B", {})}},  // one source without balls
    };
    for (const ListDataSpawnLevel& c : kCases) {
        sources = c;
        const GeneratedLevel level = Make(1);
        EXPECT_NE(level.error, "");
        EXPECT_TRUE(level.config.ballConfigs.empty());
    }
}

// The same seed gives the same levels whichever worker makes which level.
TEST_F(GeneratorFixture, SerialAndParallelRunsGiveTheSameLevels) {
    ASSERT_EQ(Load(), "");
    sources.listDataSpawnLevel = {Source("Tube A", {"Ball XL", "Ball M", "Ball S"}),
                                  Source("Tube B", {"Ball L", "Ball S"})};
    // The result at i belongs to counter i + 1 whichever worker made it, and as text it compares
    // everything the level writes to JSON.
    auto run = [&](int jobs) {
        return WorkerPool::Map(4, jobs, [&](size_t i) { return Make(int(i) + 1).ToJson().dump(); });
    };
    const std::vector<std::string> serial = run(1), parallel = run(3);
    EXPECT_EQ(serial, parallel);
    // Indexes 0 and 2 are counters 1 and 3, which both pick the second source, so only the counter
    // sets them apart.
    EXPECT_NE(serial[0], serial[2]) << "levels of one source differ by their counter";
}

// The witness drops the same balls from the same stream: the tube fills as it did.
TEST_F(GeneratorFixture, AWitnessReplaysTheTubeAsItWasFilled) {
    ASSERT_EQ(Load(), "");
    sources.listDataSpawnLevel = {Source("Tube A", {"Ball XL", "Ball M", "Ball S"})};
    const GeneratorWorld world(sources, settings, solver);
    const GeneratedLevel level = world.Make(2);
    ExpectConsistent(level);
    // drops leaves out the ball that reached the line, so the replay should come to rest with
    // exactly the level's total in the tube.
    const LevelGenerate::Rest rest = world.Replay(level.config, level.seed, level.drops);
    EXPECT_EQ(rest.balls, level.TotalBalls()) << rest.Describe();
    EXPECT_EQ(rest.outside, 0);

    // Proving may leave the level with fewer balls. The replay below therefore takes the
    // configuration, seed and drops of proven and not those of level.
    const GeneratedLevel proven = world.Prove(level);
    EXPECT_TRUE(proven.proven);
    EXPECT_LE(proven.TotalBalls(), level.TotalBalls());
    EXPECT_TRUE(world.Replay(proven.config, proven.seed, proven.drops).won);
    // Valid drops run from 0 to size() - 1, so size() is the first index that names no
    // configuration.
    EXPECT_FALSE(world.Replay(proven.config, proven.seed, {int(proven.config.ballConfigs.size())}).won)
        << "a witness naming no ball of the level proves nothing";
}

TEST(GeneratedLevelTest, DroppingTheLastBallOfASizeRemovesItsConfiguration) {
    GeneratedLevel level;
    level.config.ballConfigs = {
        {2, TemplateRef{"Ball S"}}, {1, TemplateRef{"Ball XL"}}, {1, TemplateRef{"Ball M"}}};
    level.config.levelPrefab.name = "Level 1";
    // The last drop is 1, the single "Ball XL". Its configuration goes, "Ball M" moves from index
    // 2 to 1, and the remaining 0, 2, 0 must be rewritten as 0, 1, 0.
    level.drops = {0, 2, 0, 1};
    level.DropLastBall();
    EXPECT_EQ(level.drops, (std::vector<int>{0, 1, 0}));
    ASSERT_EQ(level.config.ballConfigs.size(), 2u);
    EXPECT_EQ(level.config.ballConfigs[1].ballPrefab.name, "Ball M");
    level.DropLastBall();
    // The last drop was 0, and one of the two "Ball S" is left, so this time the configuration
    // stays and the indexes keep their meaning.
    EXPECT_EQ(level.config.ballConfigs[0].amount, 1);
    // The level read back is compared as JSON, after the renumbering, so the shifted indexes have
    // to survive the round trip too.
    const auto back = GeneratedLevel::FromJson(level.ToJson());
    ASSERT_TRUE(back);
    EXPECT_EQ(back->ToJson(), level.ToJson());
}

// A worker's answer is read back only when every number fits its field.
TEST(GeneratedLevelTest, AnAnswerWithANumberOutsideItsFieldDoesNotRead) {
    GeneratedLevel level;
    level.config.ballConfigs = {{2, TemplateRef{"Ball S"}}};
    level.config.levelPrefab.name = "Level 1";
    level.drops = {0, 0};
    // Known to read before anything is changed, so each failure below comes from the one value
    // that was replaced.
    const nlohmann::json good = level.ToJson();
    ASSERT_TRUE(GeneratedLevel::FromJson(good));
    struct Case {
        const char* what;
        nlohmann::json::json_pointer at;
        nlohmann::json value;
    };
    // 4294967296 is one more than 32 unsigned bits hold, 3000000000 is past the int limit of
    // 2147483647, and 1e300 is far beyond the largest float, about 3.4e38.
    const Case kCases[] = {
        {"counter past int", "/counter"_json_pointer, 1e20},
        {"counter a fraction", "/counter"_json_pointer, 2.5},
        {"seed below 0", "/witness/seed"_json_pointer, -1},
        {"seed past 32 bits", "/witness/seed"_json_pointer, 4294967296LL},
        {"a drop past int", "/witness/drops/0"_json_pointer, 3000000000LL},
        {"drops not a list", "/witness/drops"_json_pointer, 3},
        {"seconds past float", "/simulated"_json_pointer, 1e300},
        {"dropped a text", "/dropped"_json_pointer, "12"},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        // A fresh copy per case, so that bad values do not add up.
        nlohmann::json answer = good;
        answer[c.at] = c.value;
        EXPECT_FALSE(GeneratedLevel::FromJson(answer));
    }
}

TEST(LevelGenerateInputsTest, TextThatDoesNotParseLeavesTheValue) {
    struct Case {
        const char* text;
        bool parses;
    };
    // parses is about the amount, a whole number that is not negative. "0.5" is the one text here
    // that the amount refuses and the spawn time accepts.
    const Case kCases[] = {{"12", true}, {"0.5", false}, {"abc", false},
                           {"", false},  {"-3", false},  {"7x", false}};
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.text);
        LevelGenerate g;
        // Differs from the 12 in the table, so a value that was kept can be told from one that was
        // set.
        g.settings.numLevelSpawn = 4;
        EXPECT_EQ(g.SetAmountOfLevelGenerate(c.text), c.parses);
        EXPECT_EQ(g.settings.numLevelSpawn, c.parses ? std::atoi(c.text) : 4);
        EXPECT_EQ(g.SetTimeSpawnBall(c.text), c.parses || std::string(c.text) == "0.5");
    }
    LevelGenerate g;
    EXPECT_TRUE(g.SetCheckTime("0.25"));
    EXPECT_FLOAT_EQ(g.settings.checkTimeCorou, 0.25f);
}

}  // namespace
}  // namespace devtools_test
