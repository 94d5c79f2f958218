#pragma once
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/tween/TweenNode.h"

namespace engine {

class Object;

/// Owns every tween: a pool of nodes reused across tweens, the list of top-level tweens and
/// their advancing. Structural changes (removal, adding what was created meanwhile) wait
/// until no update or kill is running, so callbacks may kill and create tweens freely.
class TweenManager {
  public:
    static TweenManager& Instance();

    /// A fresh node; a tween created during an update is first advanced by the next one.
    detail::TweenNode& Spawn(bool isSequence);
    /// The node behind a handle, or null once that tween is gone.
    detail::TweenNode* Resolve(uint32_t slot, uint32_t generation) const;

    /// Game-time tweens by `scaledDelta`, then real-time ones by `unscaledDelta`.
    void Update(float scaledDelta, float unscaledDelta);
    void UpdateScaled(float delta);
    void UpdateUnscaled(float delta);

    void Kill(detail::TweenNode& node, bool complete);
    void Complete(detail::TweenNode& node);
    void Restart(detail::TweenNode& node, bool includeDelay);
    int KillById(std::string_view id, bool complete);
    int KillByTarget(const Object* target, bool complete);
    int KillAll(bool complete);

    /// Top-level tweens alive (playing, paused or waiting for their delay).
    size_t ActiveCount() const;
    /// Nodes allocated so far, in use or free.
    size_t PoolSize() const { return m_nodes.size(); }
    TweenManager() = default;
    /// Every tween goes without a callback.
    ~TweenManager();
    TweenManager(const TweenManager&) = delete;
    TweenManager& operator=(const TweenManager&) = delete;

  private:
    class Busy;
    template <class Match>
    int KillWhere(Match match, bool complete);
    void Pass(bool unscaled, float delta);
    bool KeepsRunning(detail::TweenNode& node);
    void Flush();
    void Despawn(detail::TweenNode& node, bool silent);

    /// A listed top-level tween; stale once the node went back to the pool (its generation
    /// moved on) or into a sequence.
    struct Entry {
        detail::TweenNode* node;
        uint32_t generation;
        bool Current() const { return node->generation == generation && !node->parent; }
    };

    std::vector<std::unique_ptr<detail::TweenNode>> m_nodes;
    std::vector<uint32_t> m_free;
    std::vector<Entry> m_active;
    std::vector<Entry> m_pending;
    int m_busy = 0;
    bool m_flushing = false;
};

}  // namespace engine
