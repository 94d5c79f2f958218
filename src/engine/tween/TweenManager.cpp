/*
 * Advances top-level tweens and removes finished or killed ones through one deferred path. Code
 * that may run callbacks opens a Busy scope, in which tweens are only marked inactive and new ones
 * wait in m_pending. When the outermost scope closes, Flush runs OnKill, returns nodes to the pool
 * and adopts the waiting ones. Raising a node's generation as it returns is what makes old handles
 * and list entries stale.
 */
#include "engine/tween/TweenManager.h"

#include "engine/context/Context.h"
#include "engine/time/Log.h"

namespace engine {

using detail::TweenNode;

/// Holds structural changes back while callbacks may run; the outermost one flushes.
class TweenManager::Busy {
  public:
    explicit Busy(TweenManager& m) : m_manager(m) { ++m_manager.m_busy; }
    ~Busy() {
        if (--m_manager.m_busy == 0) m_manager.Flush();
    }
    Busy(const Busy&) = delete;
    Busy& operator=(const Busy&) = delete;

  private:
    TweenManager& m_manager;
};

TweenManager& TweenManager::Instance() {
    return ContextState<TweenManager>();
}

TweenNode& TweenManager::Spawn(bool isSequence) {
    TweenNode* node = nullptr;
    if (!m_free.empty()) {
        node = m_nodes[m_free.back()].get();
        m_free.pop_back();
    } else {
        // Nodes sit behind unique_ptr, so references to them survive the growth of m_nodes. The
        // slot must stay equal to the index, since Resolve looks nodes up by it.
        m_nodes.push_back(std::make_unique<TweenNode>());
        node = m_nodes.back().get();
        node->slot = uint32_t(m_nodes.size() - 1);
    }
    node->isSequence = isSequence;
    node->active = true;
    if (isSequence) node->ease.ease = Ease::Linear;
    (m_busy > 0 ? m_pending : m_active).push_back({node, node->generation});
    return *node;
}

TweenNode* TweenManager::Resolve(uint32_t slot, uint32_t generation) const {
    if (slot >= m_nodes.size()) return nullptr;
    TweenNode* node = m_nodes[slot].get();
    // A handle to slot 3, generation 1 fails once the node is despawned to generation 2; a killed
    // node fails even before the flush.
    return node->generation == generation && node->active ? node : nullptr;
}

void TweenManager::Update(float scaledDelta, float unscaledDelta) {
    UpdateScaled(scaledDelta);
    UpdateUnscaled(unscaledDelta);
}

void TweenManager::UpdateScaled(float delta) {
    Pass(false, delta);
}
void TweenManager::UpdateUnscaled(float delta) {
    Pass(true, delta);
}

void TweenManager::Pass(bool unscaled, float delta) {
    Busy busy(*this);
    // Nothing is added to or removed from m_active while busy, so indices stay valid.
    for (size_t i = 0; i < m_active.size(); ++i) {
        if (!m_active[i].Current()) continue;
        TweenNode& node = *m_active[i].node;
        if (!node.active || node.unscaled != unscaled) continue;
        // KeepsRunning comes before the isPlaying test so that paused tweens still end with a dead
        // target, and one paused by its link can resume.
        if (!KeepsRunning(node) || !node.isPlaying) continue;
        if (node.Advance(delta)) node.active = false;
    }
}

// The tween's target and link: a dead target ends it without a word; an inactive linked
// object kills or pauses it as asked.
bool TweenManager::KeepsRunning(TweenNode& node) {
    if (!node.Alive()) {
        node.active = false;
        node.silent = true;
        return false;
    }
    GameObject* linked = node.link.Get();
    if (!linked || node.linkBehaviour == LinkBehaviour::KillOnDestroy) return true;
    const bool on = linked->activeInHierarchy();
    if (node.linkBehaviour == LinkBehaviour::KillOnDisable) {
        if (!on) node.active = false;
        return on;
    }
    if (!on) {
        // Remembers only a pause made here, so a tween already paused by other means is not
        // resumed when the object becomes active again.
        if (node.isPlaying) node.pausedByLink = true;
        node.isPlaying = false;
        return false;
    }
    if (node.pausedByLink) node.isPlaying = !node.isComplete;
    node.pausedByLink = false;
    return true;
}

void TweenManager::Kill(TweenNode& node, bool complete) {
    if (!node.active || node.killing) return;
    if (node.parent) {
        Log::Warning(
            "Tween: a tween inside a sequence is controlled by its sequence; kill the sequence instead");
        return;
    }
    Busy busy(*this);
    // Complete() runs callbacks that may call Kill on this node again; the flag stops that
    // re-entry. The node stays active until then because Fire skips inactive nodes.
    node.killing = true;
    if (complete) node.Complete();
    node.active = false;
}

void TweenManager::Complete(TweenNode& node) {
    if (!node.active || node.parent) return;
    Busy busy(*this);
    node.Complete();
}

void TweenManager::Restart(TweenNode& node, bool includeDelay) {
    if (!node.active || node.parent) return;
    Busy busy(*this);
    node.Restart(includeDelay);
}

template <class Match>
int TweenManager::KillWhere(Match match, bool complete) {
    // This outer scope puts off removal until the loop is over, so the inner Kill calls cannot
    // shift the entries being walked.
    Busy busy(*this);
    int killed = 0;
    for (size_t i = 0; i < m_active.size(); ++i) {
        if (!m_active[i].Current()) continue;
        TweenNode& node = *m_active[i].node;
        if (!node.active || !match(node)) continue;
        Kill(node, complete);
        ++killed;
    }
    return killed;
}

int TweenManager::KillById(std::string_view id, bool complete) {
    return KillWhere([id](const TweenNode& n) { return n.id == id; }, complete);
}

int TweenManager::KillByTarget(const Object* target, bool complete) {
    // Null would otherwise match every tween whose raw target is null.
    if (!target) return 0;
    return KillWhere([target](const TweenNode& n) { return n.target.RawTarget() == target; }, complete);
}

int TweenManager::KillAll(bool complete) {
    return KillWhere([](const TweenNode&) { return true; }, complete);
}

size_t TweenManager::ActiveCount() const {
    size_t count = 0;
    for (const auto* list : {&m_active, &m_pending}) {
        for (const Entry& e : *list) count += e.Current() && e.node->active;
    }
    return count;
}

TweenManager::~TweenManager() {
    // Its end runs Flush while the lists and nodes still exist; pending entries are adopted in one
    // round and removed in the next.
    Busy busy(*this);
    for (auto* list : {&m_active, &m_pending}) {
        for (Entry& e : *list) {
            if (!e.Current()) continue;
            e.node->active = false;
            e.node->silent = true;
        }
    }
}

// Removes what was killed (OnKill runs here) and adopts what was created meanwhile, until
// neither is left: an OnKill may kill or create more.
void TweenManager::Flush() {
    if (m_flushing) return;
    m_flushing = true;
    // Keeps scopes opened by OnKill from reaching zero, so their kills are only marked and their
    // new tweens go to m_pending.
    ++m_busy;
    bool changed = true;
    while (changed) {
        changed = false;
        size_t kept = 0;
        for (size_t i = 0; i < m_active.size(); ++i) {
            Entry e = m_active[i];
            if (!e.Current()) continue;  // back in the pool, or now owned by its sequence
            if (!e.node->active) {
                Despawn(*e.node, e.node->silent);
                // OnKill may have killed an entry already kept in this round, so another round is
                // needed.
                changed = true;
                continue;
            }
            m_active[kept++] = e;
        }
        m_active.resize(kept);
        if (!m_pending.empty()) {
            m_active.insert(m_active.end(), m_pending.begin(), m_pending.end());
            m_pending.clear();
            changed = true;
        }
    }
    --m_busy;
    m_flushing = false;
}

void TweenManager::Despawn(TweenNode& node, bool silent) {
    node.active = false;
    if (!silent && node.onKill && node.Alive()) {
        // Fire() refuses inactive nodes; OnKill is the one callback of a dead tween.
        detail::TweenCallback onKill = std::move(node.onKill);
        node.onKill = nullptr;
        onKill();
    }
    for (detail::SequenceItem& item : node.items) {
        // Nested tweens go back after their sequence's OnKill, and must be walked before Reset
        // clears the items.
        if (item.tween) Despawn(*item.tween, silent);
    }
    node.Reset();
    ++node.generation;
    // Freed last, so a Spawn made by OnKill cannot pick this node while it is still being taken
    // apart.
    m_free.push_back(node.slot);
}

}  // namespace engine
