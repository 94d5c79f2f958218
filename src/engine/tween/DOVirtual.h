#pragma once
#include <functional>

#include "engine/tween/TweenHandle.h"

namespace engine {

/// Tweens that drive no target of their own.
class DOVirtual {
  public:
    /// A number eased from `from` to `to`; `onValue` receives every new value (before
    /// OnUpdate).
    static TweenHandle Float(float from, float to, float duration, std::function<void(float)> onValue);
    /// Calls `callback` once `delay` seconds have passed, at the earliest on the next tween
    /// update; real time by default, like the library the game was written for. The callback
    /// runs as the step completes, so Kill(true) does not run it.
    static TweenHandle DelayedCall(float delay, std::function<void()> callback, bool ignoreTimeScale = true);
};

}  // namespace engine
