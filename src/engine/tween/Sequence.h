#pragma once
#include <functional>

#include "engine/tween/TweenOptions.h"

namespace engine {

/// A timeline of tweens and callbacks played as one tween (Tween::Sequence()). It is built
/// before it first updates; a tween placed in it is driven by it from then on (its own delay
/// moves its place, endless loops become one). An ease on a sequence eases the whole timeline;
/// its callbacks fire only during normal updates, never when it is completed or killed.
class Sequence : public TweenOptions<Sequence> {
  public:
    using TweenOptions::TweenOptions;
    Sequence() = default;

    /// At the current end.
    Sequence& Append(const TweenRef& tween);
    /// At the start time of the entry added last.
    Sequence& Join(const TweenRef& tween);
    /// At `atPosition` seconds (plus the tween's own delay).
    Sequence& Insert(float atPosition, const TweenRef& tween);
    /// Makes the sequence longer; nothing is placed.
    Sequence& AppendInterval(float seconds);
    /// Moves everything later by `seconds`.
    Sequence& PrependInterval(float seconds);
    Sequence& AppendCallback(std::function<void()> callback);
    Sequence& InsertCallback(float atPosition, std::function<void()> callback);

  private:
    detail::TweenNode* Editable(const char* operation) const;
    detail::TweenNode* Placeable(const TweenRef& tween, const char* operation) const;
};

}  // namespace engine
