/*
 * Tests ABTestController in two ways. The fixture tests launch the services with a config from
 * WithTest, then compare the whole pooled Game, as JSON, with a fixed expectation, so a variant
 * that leaked into a flag would show up. They also follow the variant number through the
 * preference store, from a stored or drawn value to the next launch. The mapping test skips the
 * launch and calls the UpdateAb methods directly on a bare component, checking the flags and the
 * advert delay they write into the same pooled Game.
 */
#include <optional>
#include <set>

#include "framework/EventList.h"
#include "game/Game.h"
#include "unit/analytics/ServicesWorld.h"

namespace Korvo::test {
namespace {

// Names the active test and is also the preference key its variant is stored under, so the tests
// can plant a value before a launch and read it back afterwards.
constexpr const char* KEY = "ab_20240528";

// Puts two tests in the config, the expected one last, so picking the first entry by mistake would
// give "ab_old" and fail. The equal ratios leave each of the three variants open to the draw.
ServicesConfig WithTest(bool withTest = true) {
    ServicesConfig config;
    config.bundleVersion = 5;
    config.IsTestNoAnalytic = true;  // these tests are about the flags, not the sinks
    if (withTest) {
        ABTestConfig first;
        first.KeyName = "ab_old";
        first.ListEventsAB = {"old_v1", "old_v2"};
        first.ListRandomRatio = {1, 1};
        ABTestConfig current;
        current.KeyName = KEY;
        current.IsActive = true;
        current.ListEventsAB = {"ab_v1", "ab_v2", "ab_v3"};
        current.ListRandomRatio = {1, 1, 1};
        config.abTestConfigs = {first, current};
    }
    return config;
}

/// The flags the awake step leaves, whatever variant was drawn.
nlohmann::json ExpectedFlags() {
    // Starts from a default Game, so a flag not listed here is expected to keep its default; a
    // launch that changes one more field fails the comparison too.
    Korvo::Game g;
    g.timeDelayFullAds = 30;
    for (bool* flag : {&g.isBallHighRender, &g.isHaveWatchVideoRaiseChecker, &g.isUIv1, &g.isHaveUndo,
                       &g.isHaveVibration, &g.isHaveUndoEffect, &g.isHaveBallTrail, &g.isHaveCheckLine2D,
                       &g.isHaveShakeTube, &g.isHaveBonusLevelAnimals})
        *flag = true;
    return Korvo::Game::Fields().ToJson(g);
}

nlohmann::json Flags() {
    return Korvo::Game::Fields().ToJson(*Pool::Get<Korvo::Game>());
}

// Counts UI refreshes through a callback that captures this fixture.
struct ABTestControllerTest : ServicesWorld {
    int uiRefreshes = 0;
    ABTestControllerTest() {
        ABTestController::SetUIRefresh([this] { ++uiRefreshes; });
    }
};

TEST_F(ABTestControllerTest, TheFlagsAfterTheAwakeStepAreTheRetainedOutcomesWhateverTheVariant) {
    struct Case {
        const char* what;
        uint32_t seed;
        // Empty means nothing is stored before the launch, so the variant has to be drawn.
        std::optional<int> stored;  ///< a value from an earlier launch (or the developer menu)
        bool withTest = true;
    };
    const Case kCases[] = {
        {"fresh, seed 1", 1, {}}, {"fresh, seed 2", 2, {}}, {"fresh, seed 3", 3, {}},
        {"fresh, seed 4", 4, {}}, {"fresh, seed 5", 5, {}}, {"fresh, seed 6", 6, {}},
        {"stored 0", 1, 0},       {"stored 1", 1, 1},       {"stored 2", 1, 2},
        {"stored 7", 1, 7},       {"stored -1", 1, -1},     {"no test", 1, {}, false},
    };
    std::set<int> drawn;
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        TearDownScene();
        NewProcess();  // each case is a launch of its own
        // The constructor registered the callback before the new process, so it is registered
        // again for this one.
        ABTestController::SetUIRefresh([this] { ++uiRefreshes; });
        // Clears what the previous case stored; otherwise a fresh case would read that variant
        // instead of drawing. It has to come before the planted value is written.
        engine::PreferenceStore::Instance().DeleteAll();
        if (c.stored) engine::PreferenceStore::Instance().SetInt(KEY, *c.stored);
        // Seeded just before the launch, because the draw takes place during it.
        engine::Random::InitState(c.seed);
        uiRefreshes = 0;
        Launch(WithTest(c.withTest));

        EXPECT_EQ(Flags(), ExpectedFlags());
        EXPECT_EQ(Controllers::Get<ABTestController>(), abTest);
        if (!c.withTest) {
            EXPECT_FALSE(abTest->CurrentTest().has_value());
            EXPECT_EQ(uiRefreshes, 1) << "only the 2020-11-04 outcome refreshes; step 8 is skipped";
            continue;
        }
        ASSERT_TRUE(abTest->CurrentTest().has_value());
        EXPECT_EQ(abTest->CurrentTest()->KeyName, KEY) << "the last configured test";
        EXPECT_EQ(abTest->CurrentValue(), services->ABTest()->GetValue(KEY, 0));
        if (c.stored) {
            // A stored value of zero or more wraps around the three variants, so 7 becomes 7 % 3 =
            // 1 and 2 stays 2; a negative one such as -1 is kept as it is.
            EXPECT_EQ(abTest->CurrentValue(), *c.stored >= 0 ? *c.stored % 3 : *c.stored);
        } else {
            // Only the six fresh cases get here, as stored values would make the variants differ
            // without any draw.
            drawn.insert(abTest->CurrentValue());
        }
        EXPECT_EQ(uiRefreshes, 2);
    }
    EXPECT_GT(drawn.size(), 1u) << "the seeds drew different variants";
}

TEST_F(ABTestControllerTest, PickingAVariantStoresItForTheNextLaunchAndChangesNoFlag) {
    Launch(WithTest());
    const nlohmann::json before = Flags();
    // Drops the events heard during the launch, so the comparison below sees only what the pick
    // sends.
    heard->heard.clear();
    abTest->PickCurrentVariant(2);
    // The fallback of -1 differs from the pick, so a missing entry cannot pass for a stored 2.
    EXPECT_EQ(services->DataNormal().GetInt(KEY, -1), 2);
    EXPECT_EQ(heard->heard, std::vector<std::string>{EventList::GamePlay::RESET_CONFIG});
    EXPECT_EQ(Flags(), before);

    Relaunch(WithTest());
    EXPECT_EQ(abTest->CurrentValue(), 2) << "the next launch reads the pick";
    EXPECT_EQ(Flags(), ExpectedFlags());
}

TEST(ABTestMappingTest, MappingsSetTheirFlagsExactlyForTheirVariants) {
    using Field = bool Korvo::Game::*;
    // One mapping call with the flags it must leave true and those it must leave false. Flags in
    // neither list are not checked.
    struct Case {
        const char* what;
        void (ABTestController::*apply)(int);
        int v;
        std::vector<Field> on;
        std::vector<Field> off;
    };
    using G = Korvo::Game;
    const Case kCases[] = {
        {"20201110(4)",
         &ABTestController::UpdateAbValue20201110,
         4,
         {&G::isHaveUndo, &G::isHaveUndoEffect},
         {&G::isHaveShop, &G::isHaveVibration, &G::isHaveAutoIncreaseDelayInter, &G::isHaveTapToRemoveBall}},
        {"20201110(5)",
         &ABTestController::UpdateAbValue20201110,
         5,
         {&G::isHaveUndoEffect, &G::isHaveTapToRemoveBall},
         {&G::isHaveUndo, &G::isHaveShop}},
        {"20201104(1)",
         &ABTestController::UpdateAbValue20201104,
         1,
         {&G::isHaveUndo},
         {&G::isHaveWatchVideoRaiseChecker, &G::isNoTable}},
        {"20201104(3)",
         &ABTestController::UpdateAbValue20201104,
         3,
         {&G::isHaveWatchVideoRaiseChecker, &G::isNoTable},
         {&G::isHaveUndo}},
        {"20201021(2)",
         &ABTestController::UpdateAbValue20201021,
         2,
         {&G::isBallHighRender},
         {&G::isSmallerBallComeForward, &G::isHaveBallFallFixedZ}},
        {"20201029(4)",
         &ABTestController::UpdateAbValue20201029,
         4,
         {&G::isHaveGenerateLevel, &G::isSmallerBallComeForward, &G::isHaveBallFallFixedZ},
         {&G::isHaveWatchVideoRaiseChecker, &G::isUIv1}},
        {"20201113(2)",
         &ABTestController::UpdateAbValue20201113,
         2,
         {&G::isHaveRewardEndScreen, &G::isHaveShop},
         {&G::isHaveNewTube, &G::isHaveChecklineShake, &G::isHaveBallTrail}},
        {"20201120(1)",
         &ABTestController::UpdateAbValue20201120,
         1,
         {},
         {&G::isHaveBallTrail, &G::isHaveShakeTube, &G::isHaveRewardEndScreen}},
        {"20201120(5)",
         &ABTestController::UpdateAbValue20201120,
         5,
         {&G::isHaveRewardEndScreen, &G::isHaveBallTrail, &G::isHaveCoinFlyEffect},
         {&G::isHaveBallShadow}},
        {"20201127(3)",
         &ABTestController::UpdateAbValue20201127,
         3,
         {&G::isHaveLevelBossCheckLineDown},
         {&G::isHaveShakeTube, &G::isHaveBossTimeAttack, &G::isHaveBossBallDrop, &G::isHaveCheckLine2D}},
        {"20201204(5)",
         &ABTestController::UpdateAbValue20201204,
         5,
         {&G::isHaveBossTimeAttack},
         {&G::isHaveBonusLevelAnimals, &G::isHaveLimitedTapToRemoveBall, &G::isHaveBlowUpEndLevel}},
        {"20201216(2)",
         &ABTestController::UpdateAbValue20201216,
         2,
         {&G::isHaveLimitedTapToRemoveBall, &G::isHaveLimitedTapToRemoveBall_V2},
         {&G::isHaveLevelDifficulty_V1, &G::isHaveRemoveRangeBall, &G::isHaveBonusLevelAnimalsInfinite}},
    };
    ::test::TestHost host;
    // Needs no cleanup here: the host's destructor resets the scene.
    engine::GameObject* obj = engine::GameObject::Create("ABTest");
    ABTestController* ab = obj->AddComponent<ABTestController>();
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        // Runs each mapping from both starting states. With start false the flags already hold the
        // expected values and must keep them; with start true each is reversed, so in the first
        // case isHaveUndo begins false and isHaveShop true, and the mapping has to write both. A
        // mapping that only sets flags and never clears them fails the second pass.
        for (bool start : {false, true}) {
            Korvo::Game& g = *Pool::Get<Korvo::Game>();
            for (Field f : c.on) g.*f = !start;
            for (Field f : c.off) g.*f = start;
            (ab->*c.apply)(c.v);
            for (Field f : c.on) EXPECT_TRUE(g.*f);
            for (Field f : c.off) EXPECT_FALSE(g.*f);
        }
    }
    Korvo::Game& g = *Pool::Get<Korvo::Game>();
    struct Delay {
        void (ABTestController::*apply)(int);
        int v;
        float expected;
    };
    // Both methods are tried with a variant giving 60 and one giving 30, so a constant delay would
    // fail.
    for (const Delay& d :
         {Delay{&ABTestController::UpdateAbFullAds, 2, 60}, Delay{&ABTestController::UpdateAbFullAds, 0, 30},
          Delay{&ABTestController::UpdateAbValue20201120, 4, 60},
          Delay{&ABTestController::UpdateAbValue20201120, 3, 30}}) {
        // Zero is neither expected delay, so a call that writes nothing cannot pass on the value
        // left by the previous one.
        g.timeDelayFullAds = 0;
        (ab->*d.apply)(d.v);
        EXPECT_EQ(g.timeDelayFullAds, d.expected);
    }
}

}  // namespace
}  // namespace Korvo::test
