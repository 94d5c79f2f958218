#pragma once
#include <array>
#include <string_view>

/// The name of every event. Names are "<area>.<NAME>" and compared as plain strings.
struct EventList {
    static constexpr const char* NONE = "NONE";

    struct GamePlay {
        static constexpr const char* RESET_CONFIG = "GamePlay.RESET_CONFIG";
        static constexpr const char* GAME_INIT = "GamePlay.GAME_INIT";
        static constexpr const char* START_LEVEL = "GamePlay.START_LEVEL";
        /// sender = the ball.
        static constexpr const char* DESTROY_BALL = "GamePlay.DESTROY_BALL";
        static constexpr const char* SHOW_RAISE_CHECKER = "GamePlay.SHOW_RAISE_CHECKER";
        static constexpr const char* STOP_COROUTINE = "GamePlay.STOP_COROUTINE";
        static constexpr const char* GAME_UNDO_LAST_BALL = "GamePlay.GAME_UNDO_LAST_BALL";
        /// p0 = amount (int, negative to spend).
        static constexpr const char* GAME_ADD_GOLD = "GamePlay.GAME_ADD_GOLD";
        /// p0 = price (int), p1 = action when affordable, p2 = action when not, p3 = flag (bool).
        static constexpr const char* CHECK_USE_MONEY = "GamePlay.CHECK_USE_MONEY";
        /// p0 = TypeItemShop (Ball or Theme).
        static constexpr const char* RESET_MODEL = "GamePlay.RESET_MODEL";
        /// p0 from the coin effect = the amount shown so far (int64_t); the handler ignores it.
        static constexpr const char* UPDATE_MONEY_TEXT = "GamePlay.UPDATE_MONEY_TEXT";
        static constexpr const char* ON_LIMITED_TAP_REMOVE_BALL = "GamePlay.ON_LIMITED_TAP_REMOVE_BALL";
    };

    struct Service {
        static constexpr const char* LOAD_SCENE = "Service.LOAD_SCENE";
        static constexpr const char* INIT_DONE = "Service.INIT_DONE";
        static constexpr const char* LOGIN_DONE = "Service.LOGIN_DONE";
        /// sender = the services controller (likewise for the service events below).
        static constexpr const char* FIREBASE_LOADED = "Service.FIREBASE_LOADED";
        static constexpr const char* FACEBOOK_LOADED = "Service.FACEBOOK_LOADED";
        static constexpr const char* INIT_AD_DONE = "Service.INIT_AD_DONE";
        static constexpr const char* COUNT_ONE_SEC = "Service.COUNT_ONE_SEC";
        static constexpr const char* REMOTE_CONFIG_LOADED = "Service.REMOTE_CONFIG_LOADED";
        static constexpr const char* UPDATE_TIME_SERVER = "Service.UPDATE_TIME_SERVER";
    };

    /// Every name above, for tools that list or check events (developer menu, scenarios).
    static constexpr std::array<std::string_view, 22> ALL = {
        NONE,
        GamePlay::RESET_CONFIG,
        GamePlay::GAME_INIT,
        GamePlay::START_LEVEL,
        GamePlay::DESTROY_BALL,
        GamePlay::SHOW_RAISE_CHECKER,
        GamePlay::STOP_COROUTINE,
        GamePlay::GAME_UNDO_LAST_BALL,
        GamePlay::GAME_ADD_GOLD,
        GamePlay::CHECK_USE_MONEY,
        GamePlay::RESET_MODEL,
        GamePlay::UPDATE_MONEY_TEXT,
        GamePlay::ON_LIMITED_TAP_REMOVE_BALL,
        Service::LOAD_SCENE,
        Service::INIT_DONE,
        Service::LOGIN_DONE,
        Service::FIREBASE_LOADED,
        Service::FACEBOOK_LOADED,
        Service::INIT_AD_DONE,
        Service::COUNT_ONE_SEC,
        Service::REMOTE_CONFIG_LOADED,
        Service::UPDATE_TIME_SERVER,
    };
};
