#pragma once
#include <functional>
#include <type_traits>

namespace engine {

/// How tweens read and write what they drive (numbers by value, vectors and colours by
/// reference).
template <class T>
using TweenGetter = std::function<T()>;
template <class T>
using TweenSetter = std::function<void(std::conditional_t<std::is_arithmetic_v<T>, T, const T&>)>;

/// How a tween with several loops starts each new loop.
enum class LoopType {
    Restart,      ///< from the start value again
    Yoyo,         ///< back and forth; each leg counts as one loop
    Incremental,  ///< each loop continues from where the previous one ended
};

/// What happens to a tween linked to a game object besides dying with it.
enum class LinkBehaviour {
    KillOnDestroy,   ///< only destruction ends it
    KillOnDisable,   ///< also killed once the object is inactive in the hierarchy
    PauseOnDisable,  ///< paused while the object is inactive, playing again once it is active
};

/// One component of a vector target.
enum class Axis { X = 0, Y = 1, Z = 2 };

}  // namespace engine
