#pragma once

/// What the level's pieces read from the player's profile (`PlayerSecret`) and ask of it.
namespace PlayerLinks {
/// The selected ball skin (`idSelectBall`, 0 the default look).
int SelectedBallSkin();
/// The ball shape set in use (`indexShape`).
int SelectedShape();
/// One light haptic pulse when the player and the game have vibration on.
void Haptic();
}  // namespace PlayerLinks
