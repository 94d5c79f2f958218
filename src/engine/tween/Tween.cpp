/*
 * Forwards the public tween calls to the two places that do the work: MakeValueTween builds value
 * tweens from a getter, a setter and an end value, and the TweenManager instance spawns sequences,
 * kills, counts and updates. Install ties that manager to the frame loop, with separate phases for
 * game time and real time.
 */
#include "engine/tween/Tween.h"

#include "engine/time/FrameLoop.h"
#include "engine/time/Log.h"
#include "engine/time/Time.h"
#include "engine/tween/TweenFactory.h"

namespace engine {

using detail::MakeValueTween;

TweenHandle Tween::To(TweenGetter<float> getter, TweenSetter<float> setter, float endValue, float duration) {
    return MakeValueTween<float>(std::move(getter), std::move(setter), endValue, duration);
}

TweenHandle Tween::To(TweenGetter<Vector2> getter, TweenSetter<Vector2> setter, const Vector2& endValue,
                      float duration) {
    return MakeValueTween<Vector2>(std::move(getter), std::move(setter), endValue, duration);
}

TweenHandle Tween::To(TweenGetter<Vector3> getter, TweenSetter<Vector3> setter, const Vector3& endValue,
                      float duration) {
    return MakeValueTween<Vector3>(std::move(getter), std::move(setter), endValue, duration);
}

TweenHandle Tween::To(TweenGetter<Color> getter, TweenSetter<Color> setter, const Color& endValue,
                      float duration) {
    return MakeValueTween<Color>(std::move(getter), std::move(setter), endValue, duration);
}

TweenHandle Tween::ToAxis(TweenGetter<Vector2> getter, TweenSetter<Vector2> setter, float endValue, Axis axis,
                          float duration) {
    // Axis::Z would index past the two components of `end`, so this has to return before the write
    // below.
    if (axis == Axis::Z) {
        Log::Error("Tween.ToAxis: a 2D value has no z axis");
        return {};
    }
    // Only the chosen component of `end` carries a target; the zero in the other is filler, and
    // the axis index passed along says which one counts.
    Vector2 end(0.f);
    end[int(axis)] = endValue;
    return MakeValueTween<Vector2>(std::move(getter), std::move(setter), end, duration, int(axis));
}

TweenHandle Tween::ToAxis(TweenGetter<Vector3> getter, TweenSetter<Vector3> setter, float endValue, Axis axis,
                          float duration) {
    Vector3 end(0.f);
    end[int(axis)] = endValue;
    return MakeValueTween<Vector3>(std::move(getter), std::move(setter), end, duration, int(axis));
}

TweenHandle Tween::DOFade(TweenGetter<Color> getter, TweenSetter<Color> setter, float endAlpha,
                          float duration) {
    // The getter is copied here and again into `write`, since both closures outlive this call.
    TweenGetter<float> alpha = [getter] { return getter().a; };
    TweenSetter<float> write = [getter, setter](float a) {
        // Reads the colour afresh at every write, so changes made to red, green or blue while the
        // fade runs are kept. Storing the colour once would undo them.
        Color c = getter();
        c.a = a;
        setter(c);
    };
    return MakeValueTween<float>(std::move(alpha), std::move(write), endAlpha, duration);
}

engine::Sequence Tween::Sequence() {
    // The qualification is needed because inside Tween the plain name Sequence means this
    // function, not the class.
    return engine::Sequence(TweenManager::Instance().Spawn(true));
}

int Tween::Kill(std::string_view id, bool complete) {
    return TweenManager::Instance().KillById(id, complete);
}

int Tween::Kill(const Object* target, bool complete) {
    return TweenManager::Instance().KillByTarget(target, complete);
}

int Tween::KillAll(bool complete) {
    return TweenManager::Instance().KillAll(complete);
}

size_t Tween::ActiveCount() {
    return TweenManager::Instance().ActiveCount();
}

void Tween::Install(FrameLoop& loop) {
    // The delta is read inside the lambda, at each update, and not when it is installed. With a
    // time scale of 0 it is 0, so game-time tweens stand still while the real-time ones below go
    // on.
    loop.Add(FramePhase::TweensScaled, [] { TweenManager::Instance().UpdateScaled(Time::deltaTime()); });
    loop.Add(FramePhase::TweensUnscaled,
             [] { TweenManager::Instance().UpdateUnscaled(Time::unscaledDeltaTime()); });
}

}  // namespace engine
