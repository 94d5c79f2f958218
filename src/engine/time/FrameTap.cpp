/*
 * Stores one tap per engine context with a flag saying whether it holds a callback. Current
 * returns null unless that flag is set, so installing an empty tap acts as removal.
 */
#include "engine/time/FrameTap.h"

#include "engine/context/Context.h"

namespace engine {
namespace {
struct InstalledTap {
    bool active = false;
    FrameTap tap;
};
}  // namespace

FrameTap* FrameTap::Current() {
    const Context* context = Context::Current();
    InstalledTap* installed = context ? context->Find<InstalledTap>() : nullptr;
    return installed && installed->active ? &installed->tap : nullptr;
}

void FrameTap::Install(FrameTap tap) {
    InstalledTap& installed = ContextState<InstalledTap>();
    // Worked out before the move below, which may empty the callbacks of `tap`.
    installed.active = tap.poll || tap.input || tap.notice;
    installed.tap = std::move(tap);
}

void FrameTap::Remove() {
    Install({});
}

}  // namespace engine
