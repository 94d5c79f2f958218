/*
 * Builds tweens that have no target object. Float wraps a number range in a plugin that passes
 * each eased value to a callback, while DelayedCall uses an otherwise empty sequence as a timer.
 */
#include "engine/tween/DOVirtual.h"

#include "engine/tween/Tween.h"
#include "engine/tween/TweenFactory.h"

namespace engine {
namespace {

class VirtualFloat final : public detail::TweenPlugin {
  public:
    VirtualFloat(float from, float to, std::function<void(float)> onValue)
        : m_from(from), m_change(to - from), m_onValue(std::move(onValue)) {}

    void Startup(bool relative) override {
        // m_change was to - from, so adding m_from leaves `to` itself as the distance: 2 to 5 made
        // relative runs from 2 to 7.
        if (relative) m_change += m_from;
    }
    void Apply(float position, float duration, const detail::EaseSpec& ease, int loopsDone) override {
        // Each loop in loopsDone adds a whole change: 0 to 10 with loopsDone 2 and ease 0.5 gives
        // 25.
        if (m_onValue) m_onValue(m_from + m_change * (float(loopsDone) + ease.At(position, duration)));
    }

  private:
    float m_from;
    float m_change;
    std::function<void(float)> m_onValue;
};

}  // namespace

TweenHandle DOVirtual::Float(float from, float to, float duration, std::function<void(float)> onValue) {
    return detail::MakeTween(std::make_unique<VirtualFloat>(from, to, std::move(onValue)), duration);
}

TweenHandle DOVirtual::DelayedCall(float delay, std::function<void()> callback, bool ignoreTimeScale) {
    return Tween::Sequence()
        .AppendInterval(delay)
        .OnStepComplete(std::move(callback))
        .SetUpdate(ignoreTimeScale);
}

}  // namespace engine
