/*
 * Defines enumerations and gives each one a specialisation of Korvo::EnumNames that holds its
 * names as text. The values count up from 0 without gaps, so a value is also the index of its
 * name. Adding a value therefore means changing both the enumeration and its name list below.
 */
#pragma once
#include <array>

#include "util/EnumNames.h"

// Enumerations shared by several parts of the game. Values are stored and dumped as their
// numbers; configuration files may also use the names.

enum class BallSize { XL = 0, L = 1, M = 2, S = 3 };
// Must equal the number of BallSize values; BallRemoveRage::Validate measures its list against it.
constexpr int BALL_SIZE_COUNT = 4;
enum class BossType { None = 0, BallDrop = 1, TimeAttack = 2, LineDown = 3 };
enum class StateGame { Play = 0, GameOver = 1, GameEnd = 2 };
enum class StateItemSuport { None = 0, RemoveBall = 1, Done = 2 };
enum class TypeItemShop { Theme = 0, Ball = 1 };
// Not interchangeable with TypeItemShop: Ball is 0 here and 1 there.
enum class ShopItemType { Ball = 0, Tube = 1, Theme = 2, NoAds = 3, GoldPack = 4 };
enum class StateObject { Active = 0, UnActive = 1 };
enum class TypeGameOver { V1 = 0, V2 = 1 };
enum class TypeShape { Default = 0, Special = 1 };
enum class AdsEnum { BANNER_TOP = 0, BANNER_BOTTOM = 1, INTERSTITIAL = 2, REWARD = 3 };
enum class TimeCheckType { AllOffline = 0, AllOnline = 1, Mix = 2 };
enum class SdkState { NotInit = 0, Initializing = 1, Initialized = 2, FailInit = 3 };

// N must be the number of values: too many names do not compile, but too few leave null pointers
// at the end of the array.
#define PLUMBIX_ENUM_NAMES(E, N, ...)                                   \
    template <>                                                         \
    struct Korvo::EnumNames<E> {                                        \
        static constexpr std::array<const char*, N> names{__VA_ARGS__}; \
    }

PLUMBIX_ENUM_NAMES(BallSize, 4, "XL", "L", "M", "S");
// The order must follow the enumeration, as BossType 2 finds "TimeAttack" at index 2.
PLUMBIX_ENUM_NAMES(BossType, 4, "None", "BallDrop", "TimeAttack", "LineDown");
PLUMBIX_ENUM_NAMES(StateGame, 3, "Play", "GameOver", "GameEnd");
PLUMBIX_ENUM_NAMES(StateItemSuport, 3, "None", "RemoveBall", "Done");
PLUMBIX_ENUM_NAMES(TypeItemShop, 2, "Theme", "Ball");
PLUMBIX_ENUM_NAMES(ShopItemType, 5, "Ball", "Tube", "Theme", "NoAds", "GoldPack");
PLUMBIX_ENUM_NAMES(StateObject, 2, "Active", "UnActive");
PLUMBIX_ENUM_NAMES(TypeGameOver, 2, "V1", "V2");
PLUMBIX_ENUM_NAMES(TypeShape, 2, "Default", "Special");
PLUMBIX_ENUM_NAMES(AdsEnum, 4, "BANNER_TOP", "BANNER_BOTTOM", "INTERSTITIAL", "REWARD");
PLUMBIX_ENUM_NAMES(TimeCheckType, 3, "AllOffline", "AllOnline", "Mix");
PLUMBIX_ENUM_NAMES(SdkState, 4, "NotInit", "Initializing", "Initialized", "FailInit");

#undef PLUMBIX_ENUM_NAMES
