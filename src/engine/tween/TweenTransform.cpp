// Transform tweens: each reads and writes through a weak reference and targets the
// transform, so a destroyed transform ends its tweens without a callback.
#include "engine/core/Transform.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenFactory.h"

namespace engine {
namespace {

// Getter and Setter switch on the same value, so passing one Property to both keeps a tween
// reading and writing the same vector.
enum class Property { Position, LocalPosition, LocalScale };

// The lambdas capture a weak reference by value, not the Transform reference itself, so they may
// outlive the transform. Once it is gone, the position reads answer zero.
TweenGetter<Vector3> Getter(Transform& transform, Property property) {
    Ref<Transform> t(&transform);
    switch (property) {
        case Property::Position:
            return [t] { return t ? t->position() : Vector3(0.f); };
        case Property::LocalPosition:
            return [t] { return t ? t->localPosition() : Vector3(0.f); };
        case Property::LocalScale:
            break;
    }
    // LocalScale breaks out of the switch to here, which gives the function a return on every
    // path. The fallback is 1, the neutral scale, rather than 0.
    return [t] { return t ? t->localScale() : Vector3(1.f); };
}

// Counterpart of Getter with its own weak reference: a write after the transform is gone is
// dropped.
TweenSetter<Vector3> Setter(Transform& transform, Property property) {
    Ref<Transform> t(&transform);
    switch (property) {
        case Property::Position:
            return [t](const Vector3& v) {
                if (t) t->SetPosition(v);
            };
        case Property::LocalPosition:
            return [t](const Vector3& v) {
                if (t) t->SetLocalPosition(v);
            };
        case Property::LocalScale:
            break;
    }
    return [t](const Vector3& v) {
        if (t) t->SetLocalScale(v);
    };
}

TweenHandle Whole(Transform& transform, Property property, const Vector3& to, float duration) {
    return Tween::To(Getter(transform, property), Setter(transform, property), to, duration)
        .SetTarget(&transform);
}

// Takes one number for the end value, but the getter and setter still carry the full vector; the
// axis tells ToAxis which component is meant.
TweenHandle OneAxis(Transform& transform, Property property, Axis axis, float to, float duration) {
    return Tween::ToAxis(Getter(transform, property), Setter(transform, property), to, axis, duration)
        .SetTarget(&transform);
}

// Works on the local position, so the offsets are in the parent's space and add to the position
// read when the shake starts. With a duration of 0 or less Tween::Shake returns an empty handle,
// and SetTarget is then called on that.
TweenHandle ShakeLocal(Transform& transform, const ShakeSettings& settings) {
    return Tween::Shake(Getter(transform, Property::LocalPosition),
                        Setter(transform, Property::LocalPosition), settings)
        .SetTarget(&transform);
}

}  // namespace

// The DOMove group drives the world position, so the end value does not depend on the parent.
TweenHandle Tween::DOMove(Transform& t, const Vector3& to, float d) {
    return Whole(t, Property::Position, to, d);
}
TweenHandle Tween::DOMoveX(Transform& t, float to, float d) {
    return OneAxis(t, Property::Position, Axis::X, to, d);
}
TweenHandle Tween::DOMoveY(Transform& t, float to, float d) {
    return OneAxis(t, Property::Position, Axis::Y, to, d);
}
TweenHandle Tween::DOMoveZ(Transform& t, float to, float d) {
    return OneAxis(t, Property::Position, Axis::Z, to, d);
}

// The DOLocalMove group measures its end value in the parent's space.
TweenHandle Tween::DOLocalMove(Transform& t, const Vector3& to, float d) {
    return Whole(t, Property::LocalPosition, to, d);
}
TweenHandle Tween::DOLocalMoveX(Transform& t, float to, float d) {
    return OneAxis(t, Property::LocalPosition, Axis::X, to, d);
}
TweenHandle Tween::DOLocalMoveY(Transform& t, float to, float d) {
    return OneAxis(t, Property::LocalPosition, Axis::Y, to, d);
}
TweenHandle Tween::DOLocalMoveZ(Transform& t, float to, float d) {
    return OneAxis(t, Property::LocalPosition, Axis::Z, to, d);
}

TweenHandle Tween::DOScale(Transform& t, const Vector3& to, float d) {
    return Whole(t, Property::LocalScale, to, d);
}
// One factor fills all three components: 2 becomes (2, 2, 2), so a transform that started with
// uneven scale ends up uniform.
TweenHandle Tween::DOScale(Transform& t, float to, float d) {
    return Whole(t, Property::LocalScale, Vector3(to), d);
}
TweenHandle Tween::DOScaleX(Transform& t, float to, float d) {
    return OneAxis(t, Property::LocalScale, Axis::X, to, d);
}
TweenHandle Tween::DOScaleY(Transform& t, float to, float d) {
    return OneAxis(t, Property::LocalScale, Axis::Y, to, d);
}
TweenHandle Tween::DOScaleZ(Transform& t, float to, float d) {
    return OneAxis(t, Property::LocalScale, Axis::Z, to, d);
}

TweenHandle Tween::DOShakePosition(Transform& t, float duration, float strength, int vibrato,
                                   float randomness, bool snapping, bool fadeOut) {
    // The settings are filled by position, so the order must match the fields of ShakeSettings. A
    // single strength of 0.5 becomes (0.5, 0.5, 0.5), and the false after it tells this form from
    // the per-axis one.
    return ShakeLocal(t, {duration, Vector3(strength), false, vibrato, randomness, snapping, fadeOut});
}

TweenHandle Tween::DOShakePosition(Transform& t, float duration, const Vector3& strength, int vibrato,
                                   float randomness, bool snapping, bool fadeOut) {
    // Passes true after the strength, marking it as given per axis.
    return ShakeLocal(t, {duration, strength, true, vibrato, randomness, snapping, fadeOut});
}

}  // namespace engine
