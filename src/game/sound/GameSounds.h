#pragma once
#include "game/GameEnums.h"

/// The game's sound effects, made in code and played through the engine's audio. Each one
/// sounds only while the profile's sound switch is on.
namespace GameSounds {

inline constexpr const char* DROP = "drop";
inline constexpr const char* LINE_TOUCH = "line_touch";
inline constexpr const char* WIN = "win";
inline constexpr const char* COIN = "coin";
inline constexpr const char* CLICK = "click";
inline constexpr const char* SHAKE = "shake";

/// Makes every effect (once; later calls do nothing) and gives every button its click.
void Install();
/// Follows the profile's sound switch: turning it off cuts what is sounding.
void ApplySetting();

/// A ball leaves the spawn point: larger balls drop a deeper note.
void Drop(BallSize size);
void LineTouch();
void Win();
void Coin();
void Click();
void Shake();

}  // namespace GameSounds
