#pragma once
#include <cstddef>
#include <string_view>

#include "engine/core/Math.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/ShakePath.h"
#include "engine/tween/TweenHandle.h"
#include "engine/tween/TweenTypes.h"

namespace engine {

class FrameLoop;
class Object;
class Transform;

/// Creates and controls tweens. A tween plays at once (after its delay) in game time unless
/// SetUpdate(true); its ease defaults to OutQuad. Transform tweens are bound to their
/// transform: they die with it and never call back afterwards.
class Tween {
  public:
    // Any value through a getter and a setter (UI and material properties bind here).
    static TweenHandle To(TweenGetter<float> getter, TweenSetter<float> setter, float endValue,
                          float duration);
    static TweenHandle To(TweenGetter<Vector2> getter, TweenSetter<Vector2> setter, const Vector2& endValue,
                          float duration);
    static TweenHandle To(TweenGetter<Vector3> getter, TweenSetter<Vector3> setter, const Vector3& endValue,
                          float duration);
    static TweenHandle To(TweenGetter<Color> getter, TweenSetter<Color> setter, const Color& endValue,
                          float duration);
    /// One component; the others are read back at every write and left as they are.
    static TweenHandle ToAxis(TweenGetter<Vector2> getter, TweenSetter<Vector2> setter, float endValue,
                              Axis axis, float duration);
    static TweenHandle ToAxis(TweenGetter<Vector3> getter, TweenSetter<Vector3> setter, float endValue,
                              Axis axis, float duration);
    static TweenHandle DOColor(TweenGetter<Color> getter, TweenSetter<Color> setter, const Color& endValue,
                               float duration) {
        return To(std::move(getter), std::move(setter), endValue, duration);
    }
    /// The alpha alone.
    static TweenHandle DOFade(TweenGetter<Color> getter, TweenSetter<Color> setter, float endAlpha,
                              float duration);
    /// Shakes a position around where it is when the shake starts and ends exactly there.
    /// An inert handle (with a warning) for a duration of 0 or less.
    static TweenHandle Shake(TweenGetter<Vector3> getter, TweenSetter<Vector3> setter,
                             const ShakeSettings& settings);

    // Transforms.
    static TweenHandle DOMove(Transform& transform, const Vector3& to, float duration);
    static TweenHandle DOMoveX(Transform& transform, float to, float duration);
    static TweenHandle DOMoveY(Transform& transform, float to, float duration);
    static TweenHandle DOMoveZ(Transform& transform, float to, float duration);
    static TweenHandle DOLocalMove(Transform& transform, const Vector3& to, float duration);
    static TweenHandle DOLocalMoveX(Transform& transform, float to, float duration);
    static TweenHandle DOLocalMoveY(Transform& transform, float to, float duration);
    static TweenHandle DOLocalMoveZ(Transform& transform, float to, float duration);
    /// Local scale.
    static TweenHandle DOScale(Transform& transform, const Vector3& to, float duration);
    static TweenHandle DOScale(Transform& transform, float to, float duration);
    static TweenHandle DOScaleX(Transform& transform, float to, float duration);
    static TweenHandle DOScaleY(Transform& transform, float to, float duration);
    static TweenHandle DOScaleZ(Transform& transform, float to, float duration);
    /// Shakes the local position; `strength` is the largest offset.
    static TweenHandle DOShakePosition(Transform& transform, float duration, float strength = 1.f,
                                       int vibrato = 10, float randomness = 90.f, bool snapping = false,
                                       bool fadeOut = true);
    /// Each axis bounded by its own strength (0 keeps that axis still).
    static TweenHandle DOShakePosition(Transform& transform, float duration, const Vector3& strength,
                                       int vibrato = 10, float randomness = 90.f, bool snapping = false,
                                       bool fadeOut = true);

    static engine::Sequence Sequence();

    /// Kills every top-level tween with this id / target; returns how many.
    static int Kill(std::string_view id, bool complete = false);
    static int Kill(const Object* target, bool complete = false);
    static int KillAll(bool complete = false);
    /// Top-level tweens alive (playing, paused or in their delay).
    static size_t ActiveCount();

    /// Advances game-time tweens in FramePhase::TweensScaled by Time::deltaTime() and real-time
    /// ones in FramePhase::TweensUnscaled by Time::unscaledDeltaTime().
    static void Install(FrameLoop& loop);
};

}  // namespace engine
