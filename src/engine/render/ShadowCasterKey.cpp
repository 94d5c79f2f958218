/*
 * Feeds the map size, the light's matrix and each shadow caster's mesh, placement and ball into a
 * byte key, then reports whether the whole sequence changed since the last call.
 */
#include "engine/render/ShadowCasterKey.h"

namespace engine {

bool ShadowCasterKey::Update(const FrameLighting& lighting, const DrawList& casters, int mapSize) {
    m_key.Put(mapSize);
    m_key.Put(lighting.shadowView.viewProj);
    for (const DrawItem& it : casters.opaque()) {
        if (!it.castShadows) continue;
        m_key.Put(it.mesh->id());
        m_key.Put(it.mesh->version());
        m_key.Put(it.lines);
        m_key.Put(it.instanceCount);
        // An instanced item is keyed by its instances' matrices below, not by its own model.
        if (it.instanceCount == 0) m_key.Put(it.model);
        for (uint32_t i = 0; i < it.instanceCount; ++i)
            m_key.Put(casters.instances()[it.firstInstance + i].model);
    }
    for (const BallEntry& b : casters.balls()) {
        if (b.castShadows) m_key.Put(b.instance.centreRadius);
    }
    return m_key.Commit();
}

}  // namespace engine
