#pragma once
#include <vector>

#include "engine/core/Behaviour.h"

namespace engine {

class GameObject;
class FrameLoop;

/// Runs the host's callbacks: activation and deactivation of subtrees, the per-frame walks
/// over the behaviours that implement each callback, and deferred destruction.
class Lifecycle {
  public:
    /// After `root` became active in the hierarchy (or was placed active): Awake once, then
    /// OnEnable, on every component of the subtree that is now active.
    static void Activate(GameObject& root);
    /// Before `root` stops being active in the hierarchy: OnDisable on live components.
    static void Deactivate(GameObject& root);
    /// A component was added to a live object, or switched on or off.
    static void ComponentAdded(Component& c);
    static void ComponentEnabledChanged(Component& c);

    // Frame walks (the host wires these into the frame loop).
    static void RunFixedUpdate();
    static void RunUpdate();
    static void RunLateUpdate();
    static void SendPause(bool paused);
    static void SendQuit();

    static void QueueDestroy(GameObject& object);
    static void QueueDestroy(Component& component);
    /// End of frame: destroys everything queued (and what their OnDestroy queues).
    static void FlushDestroyed();
    /// Destroys an object now, with its callbacks.
    static void DestroyNow(GameObject& object);

    /// Behaviours currently walked for `callback` (tests, benchmarks).
    /// Adds the object walks to the frame loop (FixedUpdate, Update, LateUpdate, end-of-frame
    /// destruction and scene loads) and routes the application's pause and quit notices.
    static void Install(FrameLoop& loop);
    /// Routes the current context's pause and quit notices to its behaviours (Install does
    /// this too).
    static void InstallNotices();

    static size_t WalkSize(Callback callback);

  private:
    static void Enable(Component& c);
    static void Disable(Component& c);
    static void RunStarts();
    static void DestroyComponentNow(Component& c);
};

}  // namespace engine
