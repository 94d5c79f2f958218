#pragma once
#include <functional>

#include "engine/core/Math.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenTypes.h"

namespace engine::detail {

struct EaseSpec {
    Ease ease = Ease::OutQuad;
    float overshootOrAmplitude = EASE_OVERSHOOT;
    float period = 0.f;

    float At(float position, float duration) const {
        return EaseEvaluate(ease, position, duration, overshootOrAmplitude, period);
    }
};

/// What a tween drives: reads its start, writes the value for a position.
class TweenPlugin {
  public:
    virtual ~TweenPlugin() = default;
    /// Reads the start value (unless From() fixed it) and works out the change; with
    /// `relative` the end value is an offset from the start.
    virtual void Startup(bool relative) = 0;
    /// Writes the value at `position` of `duration`, `loopsDone` whole changes further on
    /// (incremental loops).
    virtual void Apply(float position, float duration, const EaseSpec& ease, int loopsDone) = 0;
    /// From(): the current value becomes the end and the target jumps to the given value now.
    /// False when the plugin has no meaningful reverse.
    virtual bool MakeFrom(bool relative) {
        (void)relative;
        return false;
    }
};

// Component-wise arithmetic over every value type a tween drives.
template <class T>
T AddScaled(const T& a, const T& b, float k) {
    return a + b * k;
}
inline Color AddScaled(const Color& a, const Color& b, float k) {
    return {a.r + b.r * k, a.g + b.g * k, a.b + b.b * k, a.a + b.a * k};
}
template <class T>
T Minus(const T& a, const T& b) {
    return a - b;
}
inline Color Minus(const Color& a, const Color& b) {
    return {a.r - b.r, a.g - b.g, a.b - b.b, a.a - b.a};
}

/// A value read and written through a getter and a setter: the whole value, or one component
/// of a vector (the other components are read back live on every write).
template <class T>
class ValuePlugin final : public TweenPlugin {
  public:
    using Getter = TweenGetter<T>;
    using Setter = TweenSetter<T>;

    ValuePlugin(Getter getter, Setter setter, const T& end, int axis = -1)
        : m_getter(std::move(getter)), m_setter(std::move(setter)), m_end(end), m_axis(axis) {}

    void Startup(bool relative) override {
        if (!m_startFixed) m_start = m_getter();
        if (relative && !m_isFrom) m_end = AddScaled(m_start, m_end, 1.f);
        m_change = Minus(m_end, m_start);
    }

    void Apply(float position, float duration, const EaseSpec& ease, int loopsDone) override {
        Write(AddScaled(m_start, m_change, float(loopsDone) + ease.At(position, duration)));
    }

    bool MakeFrom(bool relative) override {
        T current = m_getter();
        m_start = relative ? AddScaled(current, m_end, 1.f) : m_end;
        m_end = current;
        m_startFixed = m_isFrom = true;
        Write(m_start);
        return true;
    }

  private:
    void Write(const T& value) {
        if constexpr (requires(T v) { v[0]; }) {
            if (m_axis >= 0) {
                T current = m_getter();
                current[m_axis] = value[m_axis];
                m_setter(current);
                return;
            }
        }
        m_setter(value);
    }

    Getter m_getter;
    Setter m_setter;
    T m_start{};
    T m_end{};
    T m_change{};
    int m_axis;
    bool m_startFixed = false;
    bool m_isFrom = false;
};

}  // namespace engine::detail
