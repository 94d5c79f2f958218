/*
 * Works out which UI roles a component fills by casting it once, then answers from a table kept
 * per context. Entries of dead components stay until the table reaches its limit and a lookup
 * misses.
 */
#include "engine/ui/ComponentRoles.h"

#include <unordered_map>

#include "engine/context/Context.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutController.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {

struct Roles {
    std::unordered_map<uint64_t, ComponentRole> byId;
    size_t pruneAt = 1024;

    void PruneDead() {
        std::erase_if(
            byId, [](const auto& e) { return !Object::IsAlive(uint32_t(e.first >> 32), uint32_t(e.first)); });
        // Twice the survivors, so a sweep pays for itself: 3000 live entries put the next one at
        // 6000.
        pruneAt = std::max<size_t>(1024, byId.size() * 2);
    }
};

// Keyed by registry slot and generation, which each context counts on its own.
Roles& R() {
    return ContextState<Roles>();
}

}  // namespace

const ComponentRole& RoleOf(Component& c) {
    Roles& r = R();
    const uint64_t id = (uint64_t(c.Slot()) << 32) | c.Generation();
    auto it = r.byId.find(id);
    if (it != r.byId.end()) return it->second;
    // Pruned before the insert, so the reference returned below is not touched by this sweep.
    if (r.byId.size() >= r.pruneAt) r.PruneDead();
    ComponentRole role;
    role.rect = dynamic_cast<RectTransform*>(&c);
    role.graphic = dynamic_cast<Graphic*>(&c);
    role.group = dynamic_cast<CanvasGroup*>(&c);
    role.mask = dynamic_cast<RectMask*>(&c);
    role.layout = dynamic_cast<ILayoutController*>(&c);
    return r.byId.emplace(id, role).first->second;
}

}  // namespace engine
