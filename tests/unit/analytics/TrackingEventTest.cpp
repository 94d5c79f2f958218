/*
 * Checks the names, values and parameters of the analytics events, and the rule that picks
 * milestone levels. The fixture sets a known level and play time on the pooled player and game,
 * which the events read when GetParams is called. A table runs one set of checks over the event
 * classes through their base pointer. Further tests change the pooled data after construction or
 * replace it with SetData, to pin down when and from where the values are read.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "analytics/events/NamedEvents.h"
#include "analytics/events/TrackingEvents.h"
#include "framework/Pool.h"
#include "game/Game.h"
#include "game/profile/PlayerSecret.h"

namespace Korvo::test {
namespace {

namespace TE = TrackingEvent;

struct TrackingEventTest : ::testing::Test {
    PlayerSecret* player = nullptr;
    Korvo::Game* game = nullptr;

    // Runs before each test and writes both fields again, so the level 8 and time 19 that one test
    // leaves in the pooled objects don't reach the next. The two numbers differ, so a level
    // reported as a time would show.
    TrackingEventTest() {
        player = Pool::Get<PlayerSecret>();
        game = Pool::Get<Korvo::Game>();
        player->level = 7;
        game->timePlayLevel = 42;
    }

    // Returns a marker instead of failing: -1000 when the key is missing, -2000 when it holds
    // something other than an int. Neither can be mistaken for the levels and times used here.
    // any_cast on a pointer gives null on a wrong type rather than throwing.
    static int Int(const AnalyticParams& params, const std::string& key) {
        auto it = params.find(key);
        if (it == params.end()) return -1000;
        const int* v = std::any_cast<int>(&it->second);
        return v ? *v : -2000;
    }
};

// Gives each event class a plain function with the same signature, so that the table can hold them
// all. The result is a base pointer, so the checks go through virtual calls.
template <class E>
std::unique_ptr<AnalyticEvent> Make() {
    return std::make_unique<E>();
}

TEST_F(TrackingEventTest, EveryClassNamesItsEventAndCarriesItsBasesParameters) {
    // The enumerators double as the number of parameters expected: None is 0, LevelOnly 1,
    // LevelAndTime 2. The size check casts them and the level check compares with >=, so their
    // order matters.
    enum Params { None, LevelOnly, LevelAndTime };
    struct Case {
        std::function<std::unique_ptr<AnalyticEvent>()> make;
        const char* name;
        Params params;
    };
    const Case kCases[] = {
        {Make<AnalyticEvent>, "EVENT", None},
        {Make<TE::Level>, "LEVEL", LevelOnly},
        {Make<TE::ResultLevel>, "RESULT_LEVEL", LevelAndTime},
        {Make<TE::GameOver>, "game_over", LevelAndTime},
        {Make<TE::PlayLevelFirstTime>, "play_level_first_time", LevelOnly},
        {Make<TE::PlayLevel>, "play_level", LevelOnly},
        {Make<TE::ClickBtnReplay>, "click_btn_replay", LevelOnly},
        {Make<TE::ClickBtnClickTapToPlay>, "click_tap_to_play", LevelOnly},
        {Make<TE::ClickBtnShop>, "click_btn_shop", LevelOnly},
        {Make<TE::ClickBtnVibration>, "click_btn_vibration", LevelOnly},
        {Make<TE::ClickBtnUndo>, "click_btn_undo", LevelOnly},
        {Make<TE::ClickBtnAdsUndo>, "click_btn_ads_undo", LevelOnly},
        {Make<TE::ClickBtnTapBallUndo>, "tap_ball_undo", LevelOnly},
        {Make<TE::ClickBtnRewardShakeTube>, "reward_ad_shake", LevelOnly},
        {Make<TE::ClickBtnRewardRemoveRangeBall>, "reward_ad_range_ball", LevelOnly},
        {Make<TE::ShowRewardAdRaiseChecker>, "show_reward_ad_raise_checker", LevelOnly},
        {Make<TE::ShowRewardAdClickBtnSkip>, "show_reward_ad_click_btn_skip", LevelOnly},
        {Make<TE::ClickBtnRewardAdsXGold>, "reward_ad_x_gold", LevelOnly},
        {Make<TE::ClickBtnNothankEndScreen>, "click_no_thanks_end_screen", LevelOnly},
        {Make<TE::ClickBtnRewardAdsTheme>, "reward_ad_get_theme", LevelOnly},
        {Make<TE::ClickBtnNothankTheme>, "click_no_thanks_theme", LevelOnly},
        {Make<TE::PopupRatingShow>, "popup_rating_show", LevelOnly},
        {Make<TE::PopupRatingLoveIt>, "popup_rating_love_it", LevelOnly},
        {Make<TE::PopupRatingNoThank>, "popup_rating_no_thank", LevelOnly},
        {Make<TE::ClickBtnUnlockBall>, "unlock_random_ball", LevelOnly},
        {Make<TE::ClickBtnRewardShopBall>, "reward_ad_gold_shop_ball", LevelOnly},
        {Make<TE::SelectBall>, "select_ball", LevelOnly},
        {Make<TE::SelectTheme>, "select_theme", LevelOnly},
        {Make<TE::ShowRewardAdClickBtnUndo>, "show_reward_ad_click_btn_undo", LevelOnly},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        const std::unique_ptr<AnalyticEvent> event = c.make();
        EXPECT_EQ(event->Name(), c.name);
        EXPECT_EQ(event->GetValue(), 1.f);
        const AnalyticParams params = event->GetParams();
        EXPECT_EQ(params.size(), std::size_t(c.params));
        EXPECT_EQ(Int(params, "level"), c.params >= LevelOnly ? 7 : -1000);
        // A LevelOnly event must lack the key altogether: Int then gives -1000, where a time sent
        // as 0 would give 0.
        EXPECT_EQ(Int(params, "time"), c.params == LevelAndTime ? 42 : -1000);
    }
}

TEST_F(TrackingEventTest, ParametersAreReadAtThePushNotAtConstruction) {
    TE::GameOver gameOver;
    player->level = 8;  // the win raised the level before the push
    game->timePlayLevel = 19;
    AnalyticParams params = gameOver.GetParams();
    EXPECT_EQ(Int(params, "level"), 8);
    EXPECT_EQ(Int(params, "time"), 19);
    // Adds to the returned copy only; the next GetParams still has just level and time.
    params["count"] = 1;
    EXPECT_EQ(gameOver.GetParams().size(), 2u) << "a new map on every call";
}

TEST_F(TrackingEventTest, DataSetOnTheEventWinsOverTheSharedOnes) {
    PlayerSecret other;
    other.level = 3;
    Korvo::Game otherGame;
    otherGame.timePlayLevel = 5;
    TE::GameOver event;
    // The event is given the addresses of locals, which are declared before it and so outlive it.
    // The pooled objects still hold 7 and 42, so 3 and 5 can only come from these two.
    event.SetData(&otherGame, &other, nullptr);
    EXPECT_EQ(Int(event.GetParams(), "level"), 3);
    EXPECT_EQ(Int(event.GetParams(), "time"), 5);
    EXPECT_EQ(event.DataGamePlay(), nullptr) << "no game-play group in this test";
}

TEST(NamedEventsTest, MilestoneLevelsAreALeadingDigitFollowedByZeros) {
    for (int level : {1, 5, 9, 10, 20, 90, 100, 300, 1000}) {
        SCOPED_TRACE(level);
        EXPECT_TRUE(TrackingEvent::NamedEvents::IsMilestoneLevel(level));
    }
    // Zero and negative numbers are refused, as is a second digit other than zero: 110 fails on
    // its middle 1, while 100 passes.
    for (int level : {0, -10, 11, 15, 99, 101, 110, 250}) {
        SCOPED_TRACE(level);
        EXPECT_FALSE(TrackingEvent::NamedEvents::IsMilestoneLevel(level));
    }
    EXPECT_EQ(TrackingEvent::NamedEvents::PlayLevelMilestone(30), "play_level_30");
}

}  // namespace
}  // namespace Korvo::test
