#pragma once
#include "engine/tween/TweenOptions.h"

namespace engine {

/// A handle to any tween or sequence, kept across frames by game code.
class TweenHandle : public TweenOptions<TweenHandle> {
  public:
    using TweenOptions::TweenOptions;
    TweenHandle() = default;
    /// Any handle, a sequence's included.
    TweenHandle(const TweenRef& other) : TweenOptions(other) {}

    /// Plays from `value` to the current value instead; the target jumps to `value` now.
    /// With `relative`, `value` is an offset from the current value.
    TweenHandle& From(bool relative = false);
};

}  // namespace engine
