// Every authored level can be won: its balls, dropped through the spawn point under the game's
// physics, come to rest below the check line and none stays on it. The normal set's tutorial
// must be won in any order a new player tries: it is dropped both ways along the button row
// (big balls first and last) and alternating; its other lists hold what their tubes took and
// are proven by their witnesses (WitnessTest). The levels are split over shards that CTest
// runs side by side.
#include "ContentFixture.h"
#include "scene/LevelFitCheck.h"

namespace {

using content::Shipped;

constexpr int SHARDS = 8;
/// Room above the pile that the first levels keep at least (they must be easy).
constexpr float EARLY_ROOM = 1.f;

struct ListRef {
    const char* name;
    const std::vector<LevelConfig>* levels;
    bool early;  ///< the tutorial must leave plenty of room
};

std::vector<ListRef> NormalLists() {
    const LevelDatabase::Param& p = Shipped().config->levelDatabase.levelNormal;
    return {{"tutorial", &p.listTutorial, true}};
}

class NormalSetFits : public ::testing::TestWithParam<int> {};

TEST_P(NormalSetFits, EveryTutorialLevelIsWonInEveryOrder) {
    ASSERT_TRUE(Shipped().config);
    const LevelFitCheck check(*Shipped().config);
    int index = 0;
    for (const ListRef& list : NormalLists()) {
        for (size_t i = 0; i < list.levels->size(); ++i, ++index) {
            if (index % SHARDS != GetParam()) continue;
            const bool early = list.early;
            for (auto order : {FitOptions::Order::LargestFirst, FitOptions::Order::SmallestFirst,
                               FitOptions::Order::Alternating}) {
                const LevelFitCheck::Outcome out = check.Check((*list.levels)[i], order, false);
                SCOPED_TRACE(testing::Message() << list.name << "[" << i << "] " << out.level << " order "
                                                << int(order) << ": " << out.result.Describe());
                ASSERT_TRUE(out.templatesFound);
                EXPECT_TRUE(out.result.Won());
                EXPECT_TRUE(out.result.settled);
                if (early) {
                    EXPECT_GE(out.result.room, EARLY_ROOM) << "an early level should leave plenty of room";
                }
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Shards, NormalSetFits, ::testing::Range(0, SHARDS));

struct SetRef {
    const char* name;
    const LevelDatabase::Param* param;
    bool fixedZ;  ///< chosen when balls fall with their depth fixed
    int shapeSet;
};

std::vector<SetRef> OtherSets() {
    const LevelDatabase& db = Shipped().config->levelDatabase;
    return {{"fixed_z", &db.levelFixedZ, true, LevelFitCheck::NO_SHAPE_SET},
            {"new_tube", &db.levelNewTube, true, LevelFitCheck::NO_SHAPE_SET},
            {"diagonal_line", &db.levelDiagonalLine, false, LevelFitCheck::NO_SHAPE_SET},
            {"bonus_donut", &db.levelBonusDonut, false, 3},
            {"bonus_animal", &db.levelBonusAnimal, false, 1},
            {"art_fix_tube", &db.levelArtFixTube, false, LevelFitCheck::NO_SHAPE_SET}};
}

class OtherSetsFit : public ::testing::TestWithParam<int> {};

// The other sets' played lists are checked in the button order only, to keep the suite
// quick; the authoring tool checks every list in every order.
TEST_P(OtherSetsFit, EveryLevelIsWonDroppedButtonByButton) {
    ASSERT_TRUE(Shipped().config);
    const LevelFitCheck check(*Shipped().config);
    int index = 0;
    for (const SetRef& set : OtherSets()) {
        for (const auto* list :
             {&set.param->listTutorial, &set.param->listLevel, &set.param->listLevelGenerate}) {
            for (size_t i = 0; i < list->size(); ++i, ++index) {
                if (index % SHARDS != GetParam()) continue;
                const LevelFitCheck::Outcome out =
                    check.Check((*list)[i], FitOptions::Order::LargestFirst, set.fixedZ, set.shapeSet);
                SCOPED_TRACE(testing::Message()
                             << set.name << " " << out.level << ": " << out.result.Describe());
                ASSERT_TRUE(out.templatesFound);
                EXPECT_TRUE(out.result.Won());
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Shards, OtherSetsFit, ::testing::Range(0, SHARDS));

}  // namespace
