/*
 * Forwards From() to the tween's plugin, which must swap start and end before startup computes the
 * change between them; a dead handle does nothing and is returned for chaining.
 */
#include "engine/tween/TweenHandle.h"

#include "engine/time/Log.h"
#include "engine/tween/TweenManager.h"

namespace engine {

TweenHandle& TweenHandle::From(bool relative) {
    detail::TweenNode* n = Node();
    if (!n) return *this;
    if (n->startupDone) {
        Log::Warning("Tween.From: ignored on a tween that has already started");
    } else if (!n->plugin || !n->plugin->MakeFrom(relative)) {
        Log::Warning("Tween.From: this kind of tween has no From (sequences, shakes and value tweens)");
    }
    return *this;
}

}  // namespace engine
