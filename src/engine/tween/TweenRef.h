#pragma once
#include <cstdint>
#include <functional>
#include <string>

#include "engine/tween/Ease.h"
#include "engine/tween/TweenTypes.h"

namespace engine {

class Object;
class GameObject;
class Sequence;
namespace detail {
struct TweenNode;
}

/// A safe handle to a tween or sequence: it counts the pool slot's generation, so once the
/// tween is finished or killed every call on it is a no-op and the queries answer "not
/// active" — it never reaches a newer tween in the same slot.
class TweenRef {
  public:
    TweenRef() = default;
    explicit TweenRef(const detail::TweenNode& node);

    bool IsActive() const;
    bool IsPlaying() const;
    /// False once the tween is gone (a completed tween is usually gone at once).
    bool IsComplete() const;
    /// Seconds played: with loops, the whole run so far; without, inside the current loop.
    float Elapsed(bool includeLoops = true) const;
    /// One loop, or with loops the whole run (infinite when endless); 0 once gone.
    float Duration(bool includeLoops = true) const;
    int CompletedLoops() const;

    /// Ends the tween. With `complete` it first jumps to the end (end values, OnUpdate,
    /// OnComplete; no OnStart, OnStepComplete or sequence callbacks) unless it loops without
    /// end. OnKill runs last. From inside an update the removal waits until the update is done.
    void Kill(bool complete = false) const;
    /// Jumps to the end like Kill(true) and ends the tween unless SetAutoKill(false).
    void Complete() const;
    void Pause() const;
    void Play() const;
    /// Back to the start values and playing; includes the delay unless told otherwise.
    void Restart(bool includeDelay = true) const;

    explicit operator bool() const { return IsActive(); }
    bool operator==(const TweenRef&) const = default;

  protected:
    enum class Event { Start, Update, StepComplete, Complete, Kill };

    detail::TweenNode* Node() const;
    void ApplyDelay(float seconds) const;
    void ApplyLoops(int loops, LoopType type) const;
    void ApplyEase(Ease ease, float overshootOrAmplitude, float period) const;
    void ApplyUpdate(bool ignoreTimeScale) const;
    void ApplyRelative(bool relative) const;
    void ApplyId(std::string id) const;
    void ApplyTarget(Object* target) const;
    void ApplyLink(GameObject* object, LinkBehaviour behaviour) const;
    void ApplyAutoKill(bool autoKill) const;
    void ApplyCallback(Event event, std::function<void()> callback) const;

  private:
    friend class Sequence;
    uint32_t m_slot = 0;
    uint32_t m_generation = 0;  // nodes start at 1: a default handle is inert
};

}  // namespace engine
