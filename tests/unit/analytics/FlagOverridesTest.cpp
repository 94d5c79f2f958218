/*
 * Checks how settings whose keys start with "flags." reach the fields of a Game. Check lists the
 * settings that can't be applied, while Apply writes the fitting ones into the game and logs an
 * error for each of the others. The fixture puts settings into the process-wide store through Set
 * and erases the remembered keys in its destructor, so one test's flags don't reach the next.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "analytics/abtest/FlagOverrides.h"
#include "engine/time/Log.h"
#include "engine/time/Settings.h"

namespace {

using Korvo::FlagOverrides;

struct FlagOverridesTest : ::testing::Test {
    std::vector<std::string> keys;
    void Set(const std::string& key, const std::string& value) {
        engine::Settings::Set(key, value);
        keys.push_back(key);
    }
    ~FlagOverridesTest() override {
        for (const std::string& key : keys) engine::Settings::Erase(key);
    }
};

TEST_F(FlagOverridesTest, FittingSettingsApplyAndTheOthersAreNamedAndLeftOut) {
    engine::Log::SetEcho(false);
    Set("flags.isHaveShop", "true");
    Set("flags.timeDelayFullAds", "45");
    Set("flags.isHaveUndo", "7");            // a number for a switch
    Set("flags.isHaveShopp", "true");        // a typo
    Set("flagsisHaveBossBallDrop", "true");  // not a flag setting at all
    const std::vector<std::string> problems = FlagOverrides::Check();
    // The typo is listed first although it was set after isHaveUndo, so the order isn't that of
    // the Set calls. The key without the dot gives no entry.
    ASSERT_EQ(problems.size(), 2u);
    EXPECT_NE(problems[0].find("flags.isHaveShopp=true"), std::string::npos) << problems[0];
    EXPECT_NE(problems[0].find("no such field"), std::string::npos) << problems[0];
    EXPECT_NE(problems[1].find("flags.isHaveUndo=7"), std::string::npos) << problems[1];

    Korvo::Game game;
    game.isHaveUndo = true;  // as the A/B step left it
    engine::Log::Capture log;
    FlagOverrides::Apply(game);
    EXPECT_TRUE(game.isHaveShop);
    EXPECT_EQ(game.timeDelayFullAds, 45);
    EXPECT_TRUE(game.isHaveUndo) << "a value that does not fit changes nothing";
    EXPECT_FALSE(game.isHaveBossBallDrop);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 2);
    engine::Log::SetEcho(true);
}

TEST_F(FlagOverridesTest, NoSettingsNoChange) {
    Korvo::Game game, untouched;
    // Both games get the same value, so a difference in the JSON could only come from Apply.
    game.isHaveShop = untouched.isHaveShop = true;
    FlagOverrides::Apply(game);
    EXPECT_EQ(Korvo::Game::Fields().ToJson(game), Korvo::Game::Fields().ToJson(untouched));
    EXPECT_TRUE(FlagOverrides::Check().empty());
}

}  // namespace
