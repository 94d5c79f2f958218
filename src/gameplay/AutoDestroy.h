#pragma once
#include "framework/BaseBehaviour.h"

/// Hands an effect back to its object pool `waitTime` seconds of game time after its wait
/// starts.
class AutoDestroy : public BaseBehaviour {
  public:
    float waitTime = 1.f;

    /// Starts the wait.
    void ActiveAutoDestroy();
    engine::Routine WaitToDestroy();
};
