#pragma once

/// The profile values the balls and the level read. The data controller, which owns the
/// player's profile (`PlayerSecret`), implements it; found with Controllers::FindImplementing.
class IPlayerProfile {
  public:
    virtual ~IPlayerProfile() = default;
    /// `idSelectBall`: the selected ball skin, 0 the default look.
    virtual int SelectedBallSkin() const = 0;
    /// `indexShape`: the ball shape set in use.
    virtual int SelectedShape() const = 0;
    /// `PlayerSecret::Haptic`: one light pulse when vibration is on.
    virtual void Haptic() = 0;
};
