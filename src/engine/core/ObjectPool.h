#pragma once
#include <unordered_map>
#include <vector>

#include "engine/core/GameObject.h"

namespace engine {

/// Pools of template instances: prepare a pool for a template, take a kept free instance
/// (or a new one) and recycle instances back instead of destroying them.
class ObjectPool {
  public:
    /// Makes `count` instances ready (inactive, under the pool's holder).
    static void Prepare(const GameObject& templ, int count);
    /// A free instance placed at the template's position and rotation, active, under
    /// `parent`; a new copy when none is free.
    static GameObject* Take(const GameObject& templ, Transform* parent = nullptr);
    /// Deactivates the instance and keeps it for the next Take. An object that did not
    /// come from a pool is destroyed instead.
    static void Recycle(GameObject* instance);
    static int FreeCount(const GameObject& templ);
    static void Clear();
};

}  // namespace engine
