#pragma once
#include "engine/core/Behaviour.h"
#include "engine/routine/Routine.h"

namespace engine {

/// A behaviour that can run routines. Routines end when the object leaves the active
/// hierarchy or is destroyed; switching only this behaviour off keeps them running.
class MonoBehaviour : public Behaviour {
  public:
    MonoBehaviour() = default;
    /// A copy starts with no routines of its own.
    MonoBehaviour(const MonoBehaviour& other) : Behaviour(other) {}
    ~MonoBehaviour() override;

    /// Runs `routine` at once up to its first wait. On an inactive object nothing starts
    /// (logged) and the handle is empty.
    Coroutine StartCoroutine(Routine routine);
    /// Safe with an empty, finished or foreign handle, and from inside the routine itself
    /// (it then ends at its next wait).
    void StopCoroutine(Coroutine handle);
    void StopAllCoroutines();

  protected:
    void OnHierarchyDeactivated() override { StopAllCoroutines(); }
};

}  // namespace engine
