/*
 * Generates the tracking event classes with a macro, so each entry is just a class name, a base
 * and the name that is sent. The generated class overrides Name alone; its parameters come from
 * the base's GetParams, which reads the game state when called. Choosing the base therefore
 * chooses the data: Level supplies "level", and ResultLevel supplies "level" and "time". The macro
 * is undefined at the end so that it does not leak into files that include this one.
 */
#pragma once
#include "analytics/events/TrackingLevel.h"

// The catalogue of the game's tracking events: one class per occurrence, which only names it.
// Create one where the occurrence happens and hand it to ServicesController::PushEvent.

#define PX_TRACKING_EVENT(Class, Base, eventName)               \
    class Class : public Base {                                 \
      public:                                                   \
        std::string Name() const override { return eventName; } \
    };

namespace Korvo::TrackingEvent {

// The one entry based on ResultLevel: finishing level 12 in 40 seconds gives "level" 12 and "time"
// 40. The entries below carry "level" only. The sent name is a separate string, so renaming a
// class does not change what is reported, as with ClickBtnTapBallUndo, which sends
// "tap_ball_undo".
PX_TRACKING_EVENT(GameOver, ResultLevel, "game_over")

PX_TRACKING_EVENT(PlayLevelFirstTime, Level, "play_level_first_time")
PX_TRACKING_EVENT(PlayLevel, Level, "play_level")
PX_TRACKING_EVENT(ClickBtnReplay, Level, "click_btn_replay")
PX_TRACKING_EVENT(ClickBtnClickTapToPlay, Level, "click_tap_to_play")
PX_TRACKING_EVENT(ClickBtnShop, Level, "click_btn_shop")
PX_TRACKING_EVENT(ClickBtnVibration, Level, "click_btn_vibration")
PX_TRACKING_EVENT(ClickBtnUndo, Level, "click_btn_undo")
PX_TRACKING_EVENT(ClickBtnAdsUndo, Level, "click_btn_ads_undo")
PX_TRACKING_EVENT(ClickBtnTapBallUndo, Level, "tap_ball_undo")
PX_TRACKING_EVENT(ClickBtnRewardShakeTube, Level, "reward_ad_shake")
PX_TRACKING_EVENT(ClickBtnRewardRemoveRangeBall, Level, "reward_ad_range_ball")
PX_TRACKING_EVENT(ShowRewardAdRaiseChecker, Level, "show_reward_ad_raise_checker")
PX_TRACKING_EVENT(ShowRewardAdClickBtnSkip, Level, "show_reward_ad_click_btn_skip")
PX_TRACKING_EVENT(ClickBtnRewardAdsXGold, Level, "reward_ad_x_gold")
PX_TRACKING_EVENT(ClickBtnNothankEndScreen, Level, "click_no_thanks_end_screen")
PX_TRACKING_EVENT(ClickBtnRewardAdsTheme, Level, "reward_ad_get_theme")
PX_TRACKING_EVENT(ClickBtnNothankTheme, Level, "click_no_thanks_theme")
PX_TRACKING_EVENT(PopupRatingShow, Level, "popup_rating_show")
PX_TRACKING_EVENT(PopupRatingLoveIt, Level, "popup_rating_love_it")
PX_TRACKING_EVENT(PopupRatingNoThank, Level, "popup_rating_no_thank")
PX_TRACKING_EVENT(ClickBtnUnlockBall, Level, "unlock_random_ball")
PX_TRACKING_EVENT(ClickBtnRewardShopBall, Level, "reward_ad_gold_shop_ball")
PX_TRACKING_EVENT(SelectBall, Level, "select_ball")
PX_TRACKING_EVENT(SelectTheme, Level, "select_theme")
PX_TRACKING_EVENT(ShowRewardAdClickBtnUndo, Level, "show_reward_ad_click_btn_undo")

}  // namespace Korvo::TrackingEvent

#undef PX_TRACKING_EVENT
