/*
 * Checks the game's switch object: its defaults, the table through which its fields are read and
 * set by name, and the values it computes from them. The first test reads the pooled instance, so
 * it expects that nothing has changed that instance before; the others work on local Game objects.
 * The interstitial delay also depends on the pooled GameConfig, so that test overwrites the
 * thresholds there before each call.
 */
#include <gtest/gtest.h>

#include <set>

#include "framework/Pool.h"
#include "game/_BaseBehaviour.h"

using Korvo::Game;

namespace {

struct GameTest : ::testing::Test {};

TEST_F(GameTest, OneInstanceWithItsDefaults) {
    Game* game = Pool::Get<Game>();
    EXPECT_EQ(Pool::Get<Game>(), game);
    EXPECT_EQ(&_BaseBehaviour::Game(), game);
    const nlohmann::json fields = Game::Fields().ToJson(*game);
    for (const auto& [name, value] : fields.items()) {
        SCOPED_TRACE(name);
        if (name == "spawnBallInterval") {
            // The field is a float and JSON holds numbers as doubles, so the value is narrowed
            // back before it is compared with 0.2f.
            EXPECT_FLOAT_EQ(value.get<float>(), 0.2f);
        } else if (name == "isHaveNotification") {
            EXPECT_EQ(value, true);
        } else {
            // JSON does not treat false and 0 as equal, so both are tried: switches must be false,
            // numbers and enums zero. A new field with another default fails here and needs its
            // own branch.
            EXPECT_TRUE(value == false || value == 0) << value;
        }
    }
}

TEST_F(GameTest, TheFieldTableListsEveryFieldOnceInOrder) {
    const auto& fields = Game::Fields().Fields();
    ASSERT_EQ(fields.size(), 54u);
    std::set<std::string> names;
    for (const auto& f : fields) names.insert(f.name);
    // A set drops duplicates, so equal sizes prove that no name is listed twice.
    EXPECT_EQ(names.size(), fields.size());
    EXPECT_EQ(fields.front().name, "isDebugReset");
    EXPECT_EQ(fields[9].name, "bossType");
    EXPECT_EQ(fields[9].kind, Korvo::FieldKind::Enum);
    EXPECT_EQ(fields.back().name, "isHaveLevelDifficulty_V1");

    Game game;
    Game::Fields().Set(game, "isHaveShop", true);
    Game::Fields().Set(game, "bossType", 2);
    Game::Fields().Set(game, "timeDelayFullAds", 12.5);
    EXPECT_TRUE(game.isHaveShop);
    EXPECT_EQ(game.bossType, BossType::TimeAttack);
    EXPECT_EQ(game.timeDelayFullAds, 12.5f);
    EXPECT_EQ(Game::Fields().Get(game, "bossType"), 2) << "enums are dumped as their numbers";
}

TEST_F(GameTest, DelayInterstitial) {
    struct Case {
        const char* what;
        bool growing;
        float timeDelayFullAds;
        InterDelayConfig thresholds;  // 30, 45, 60, 90, 120
        int shownToday;
        float expected;
    };
    // A threshold of 0 switches its step off; otherwise the step applies from that many shown.
    // With {0, 2, 4, 0, 0}, 3 shown has reached 2 but not 4, which gives 45.
    const Case kCases[] = {
        {"growing delay off: the fixed delay", false, 20, {0, 2, 4, 0, 0}, 9, 20},
        {"growing delay off, fixed delay 0", false, 0, {0, 2, 4, 0, 0}, 9, 0},
        {"all thresholds off: 30 whatever the count", true, 20, {5, 0, 0, 0, 0}, 100, 30},
        {"below the first threshold", true, 20, {0, 2, 4, 0, 0}, 1, 30},
        {"from 2 shown: 45", true, 20, {0, 2, 4, 0, 0}, 3, 45},
        {"from 4 shown: 60", true, 20, {0, 2, 4, 0, 0}, 4, 60},
        {"the highest reached step wins", true, 20, {0, 1, 2, 3, 4}, 4, 120},
        {"90 without 120", true, 20, {0, 1, 2, 3, 0}, 50, 90},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        Pool::Get<GameConfig>()->interDelayConfigV3 = c.thresholds;
        Game game;
        game.isHaveAutoIncreaseDelayInter = c.growing;
        game.timeDelayFullAds = c.timeDelayFullAds;
        EXPECT_EQ(game.DelayInterstitial(c.shownToday), c.expected);
    }
}

TEST_F(GameTest, ComputedFlags) {
    Game game;
    EXPECT_FALSE(game.IsLevelBoss(5)) << "no boss mode on";
    EXPECT_EQ(game.maxBallRemove(), 5);
    EXPECT_FALSE(game.IsHaveTapToRemoveBall());
    bool Game::*bossFlags[] = {&Game::isHaveLevelBossCheckLineDown, &Game::isHaveBossTimeAttack,
                               &Game::isHaveBossBallDrop};
    // Each flag is set alone on a fresh Game, which proves that one boss mode is enough for levels
    // 5, 10 and 15.
    for (bool Game::*flag : bossFlags) {
        Game g;
        g.*flag = true;
        for (int level : {5, 10, 15}) EXPECT_TRUE(g.IsLevelBoss(level)) << level;
        for (int level : {1, 4, 11}) EXPECT_FALSE(g.IsLevelBoss(level)) << level;
    }
    game.isHaveLimitedTapToRemoveBall_V2 = true;
    EXPECT_EQ(game.maxBallRemove(), 2);
    game.isHaveLimitedTapToRemoveBall = true;
    EXPECT_TRUE(game.IsHaveTapToRemoveBall());
}

}  // namespace
