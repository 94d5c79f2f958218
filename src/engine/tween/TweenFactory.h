/*
 * Builds a tween node for the creation functions: takes it from TweenManager already active, fills
 * in its duration and plugin, then returns a handle to it.
 */
#pragma once
// Engine-internal: how the creation functions build their nodes.
#include <algorithm>
#include <memory>

#include "engine/tween/TweenHandle.h"
#include "engine/tween/TweenManager.h"

namespace engine::detail {

inline TweenHandle MakeTween(std::unique_ptr<TweenPlugin> plugin, float duration) {
    TweenNode& node = TweenManager::Instance().Spawn(false);
    // A negative duration becomes 0, which Advance treats as finishing all finite loops at once.
    node.duration = std::max(0.f, duration);
    node.plugin = std::move(plugin);
    return TweenHandle(node);
}

template <class T>
TweenHandle MakeValueTween(TweenGetter<T> getter, TweenSetter<T> setter, const T& end, float duration,
                           int axis = -1) {
    return MakeTween(std::make_unique<ValuePlugin<T>>(std::move(getter), std::move(setter), end, axis),
                     duration);
}

}  // namespace engine::detail
