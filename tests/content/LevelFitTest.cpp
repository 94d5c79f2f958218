// Every set's tutorial must be won in any order a new player tries: it is dropped both ways
// along the button row (big balls first and last) and alternating, under the game's physics
// as the set is played (the depth held, a bonus set's shapes), and must leave room above the
// pile. The other lists hold what their tubes took and are proven by their witnesses
// (WitnessTest). The levels are split over shards that CTest runs side by side.
#include "ContentFixture.h"
#include "scene/LevelFitCheck.h"
#include "scene/LevelSets.h"

namespace {

using content::Shipped;

constexpr int SHARDS = 8;
/// Room above the pile that the first levels keep at least (they must be easy).
constexpr float EARLY_ROOM = 1.f;

class TutorialFits : public ::testing::TestWithParam<int> {};

TEST_P(TutorialFits, EveryTutorialLevelIsWonInEveryOrder) {
    ASSERT_TRUE(Shipped().config);
    const LevelFitCheck check(*Shipped().config);
    const LevelDatabase& db = Shipped().config->levelDatabase;
    int index = 0;
    for (const LevelSetInfo& set : LevelSets()) {
        const std::vector<LevelConfig>& tutorial = (db.*(set.param)).listTutorial;
        EXPECT_FALSE(tutorial.empty()) << set.name << " has no tutorial";
        for (size_t i = 0; i < tutorial.size(); ++i, ++index) {
            if (index % SHARDS != GetParam()) continue;
            for (auto order : {FitOptions::Order::LargestFirst, FitOptions::Order::SmallestFirst,
                               FitOptions::Order::Alternating}) {
                const LevelFitCheck::Outcome out = check.Check(tutorial[i], order, set.fixedZ, set.shapeSet);
                SCOPED_TRACE(testing::Message() << set.name << " tutorial[" << i << "] " << out.level
                                                << " order " << int(order) << ": " << out.result.Describe());
                ASSERT_TRUE(out.templatesFound);
                EXPECT_TRUE(out.result.Won());
                EXPECT_TRUE(out.result.settled);
                EXPECT_GE(out.result.room, EARLY_ROOM) << "an early level should leave plenty of room";
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Shards, TutorialFits, ::testing::Range(0, SHARDS));

}  // namespace
