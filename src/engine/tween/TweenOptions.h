#pragma once
#include "engine/tween/TweenRef.h"

namespace engine {

/// The chainable settings shared by tweens and sequences: each returns the handle itself.
/// Settings on a handle whose tween is gone do nothing.
template <class Self>
class TweenOptions : public TweenRef {
  public:
    using TweenRef::TweenRef;
    TweenOptions() = default;
    explicit TweenOptions(const TweenRef& other) : TweenRef(other) {}

    /// Seconds before it starts; the start value is read when the delay is over.
    Self& SetDelay(float seconds) {
        ApplyDelay(seconds);
        return self();
    }
    /// `loops` runs (-1: endless); a yoyo leg counts as one loop.
    Self& SetLoops(int loops, LoopType type = LoopType::Restart) {
        ApplyLoops(loops, type);
        return self();
    }
    Self& SetEase(Ease ease) { return SetEase(ease, EASE_OVERSHOOT, 0.f); }
    /// Back overshoot, or Elastic amplitude.
    Self& SetEase(Ease ease, float overshootOrAmplitude) { return SetEase(ease, overshootOrAmplitude, 0.f); }
    /// Elastic amplitude and period (seconds; 0 = 0.3 of the duration).
    Self& SetEase(Ease ease, float amplitude, float period) {
        ApplyEase(ease, amplitude, period);
        return self();
    }
    /// true: real time, ignoring Time::timeScale (advanced in the unscaled tween phase).
    Self& SetUpdate(bool ignoreTimeScale) {
        ApplyUpdate(ignoreTimeScale);
        return self();
    }
    /// The end value is an offset from the start value.
    Self& SetRelative(bool relative = true) {
        ApplyRelative(relative);
        return self();
    }
    /// A name for Tween::Kill(id).
    Self& SetId(std::string id) {
        ApplyId(std::move(id));
        return self();
    }
    /// Binds the tween to an object (or a component's object): it dies with it, silently.
    Self& SetTarget(Object* target) {
        ApplyTarget(target);
        return self();
    }
    /// Binds the tween to a game object: it dies with it, silently, and is killed or paused
    /// while the object is inactive if `behaviour` says so.
    Self& SetLink(GameObject* object, LinkBehaviour behaviour = LinkBehaviour::KillOnDestroy) {
        ApplyLink(object, behaviour);
        return self();
    }
    /// false keeps a completed tween alive (for Restart) until killed.
    Self& SetAutoKill(bool autoKill) {
        ApplyAutoKill(autoKill);
        return self();
    }

    /// Once, when it first starts playing after its delay.
    Self& OnStart(std::function<void()> callback) { return On(Event::Start, std::move(callback)); }
    /// After every value change.
    Self& OnUpdate(std::function<void()> callback) { return On(Event::Update, std::move(callback)); }
    /// At the end of every loop.
    Self& OnStepComplete(std::function<void()> callback) {
        return On(Event::StepComplete, std::move(callback));
    }
    Self& OnComplete(std::function<void()> callback) { return On(Event::Complete, std::move(callback)); }
    /// When it is killed or removed after completing; never after its target died.
    Self& OnKill(std::function<void()> callback) { return On(Event::Kill, std::move(callback)); }

  private:
    Self& self() { return static_cast<Self&>(*this); }
    Self& On(Event event, std::function<void()> callback) {
        ApplyCallback(event, std::move(callback));
        return self();
    }
};

}  // namespace engine
