#pragma once

/// The analytics the balls report. The services controller implements it (pushing the
/// tracking event ClickBtnTapBallUndo); found with Controllers::FindImplementing.
class IGameplayTracking {
  public:
    virtual ~IGameplayTracking() = default;
    /// The player tapped a ball away.
    virtual void PushTapBallUndo() = 0;
};
