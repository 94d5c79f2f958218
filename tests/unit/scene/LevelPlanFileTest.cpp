/*
 * Writes small plan files into a temp folder and checks what LevelPlanFile reads from them, or the
 * error it throws. The last test needs no file: it gives AmountProposer a plan built in memory and
 * checks the ball counts it works out.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "scene/LevelPlanFile.h"
#include "unit/engine/platform/TempDir.h"
#include "util/FieldError.h"

namespace {

// Gives the message of the field error that reading the text raises, or "" if it reads without
// one. Other kinds of exception pass through and fail the test.
std::string ReadError(const std::string& text) {
    plumbix::test::TempDir dir;
    // The unnamed stream closes at the end of this statement, so the whole text is on disk before
    // Read opens it.
    std::ofstream(dir / "plan.json") << text;
    try {
        LevelPlanFile::Read(dir / "plan.json");
    } catch (const Korvo::FieldError& e) {
        return e.what();
    }
    return "";
}

TEST(LevelPlanFileTest, ReadsEachListWithTheFileDefaults) {
    plumbix::test::TempDir dir;
    // The limit of 40 and the shape set stand at file level. Only the second entry has a limit of
    // its own, 12, which must win over the 40.
    std::ofstream(dir / "plan.json") << R"({"set": "bonus_donut", "shapeSet": 3, "maxBalls": 40,
        "listTutorial": [{"level": "Level 1", "mix": {"Ball L": 2, "Ball S": 1}, "fill": 0.4}],
        "listLevel": [{"level": "Level 2", "mix": {"Ball XL": 1}, "fill": 0.9, "maxBalls": 12}]})";
    const LevelPlanFile plan = LevelPlanFile::Read(dir / "plan.json");
    EXPECT_EQ(plan.set, "bonus_donut");
    ASSERT_EQ(plan.tutorial.size(), 1u);
    ASSERT_EQ(plan.main.size(), 1u);
    // A list that the file leaves out is empty, not an error.
    EXPECT_TRUE(plan.generated.empty());
    EXPECT_EQ(plan.tutorial[0].shapeSet, 3);
    EXPECT_EQ(plan.tutorial[0].maxBalls, 40) << "the file's limit";
    EXPECT_EQ(plan.main[0].maxBalls, 12) << "the entry's own limit";
    EXPECT_EQ(plan.tutorial[0].mix.size(), 2u);
}

TEST(LevelPlanFileTest, ErrorsNameTheMember) {
    struct Case {
        const char* text;
        const char* expected;
    };
    const Case kCases[] = {
        {R"({"listLevel": []})", "plan.json: set: is missing"},
        {R"({"set": "normal", "listLevel": [{"level": "Level 1", "mix": {}, "fill": 0.5}]})",
         "plan.json: listLevel[0].mix: expected the share"},
        {R"({"set": "normal", "listLevel": [{"level": "Level 1", "mix": {"Ball L": 0}, "fill": 0.5}]})",
         "plan.json: listLevel[0].mix.Ball L: a share must be a positive number"},
        {R"({"set": "normal", "listLevel": [{"level": "Level 1", "mix": {"Ball L": 1}, "fill": 1.5}]})",
         "plan.json: listLevel[0].fill: must lie between"},
        {R"({"set": "normal", "maxBalls": 0})", "plan.json: maxBalls: must be at least 1"},
        {R"({"set": "normal", "lists": []})", "plan.json: lists: unknown member"},
        {R"({"set": )", "plan.json: is not valid JSON"},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.text);
        const std::string error = ReadError(c.text);
        // The expected text is only the start of some messages, so it is searched for rather than
        // compared whole.
        EXPECT_NE(error.find(c.expected), std::string::npos) << error;
    }
}

TEST(AmountProposerTest, AmountsFollowTheSharesAndKeepEveryKind) {
    AmountPlan plan;
    plan.level = "Level 1";
    plan.mix = {{"Ball XL", 1.f}, {"Ball M", 2.f}, {"Ball S", 0.1f}};
    // The shares add up to 3.1, so 30 balls split into 9.68, 19.35 and 0.97, which become 10, 19
    // and 1 and still total 30.
    const LevelConfig level = AmountProposer::Amounts(plan, 30);
    EXPECT_EQ(level.levelPrefab.name, "Level 1");
    ASSERT_EQ(level.ballConfigs.size(), 3u);
    EXPECT_EQ(level.ballConfigs[0].amount, 10);
    EXPECT_EQ(level.ballConfigs[1].amount, 19);
    EXPECT_EQ(level.ballConfigs[2].amount, 1) << "a small share still gives one ball";
    EXPECT_EQ(level.ballConfigs[1].ballPrefab.name, "Ball M");
}

}  // namespace
