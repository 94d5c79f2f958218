#include "engine/render/ShadowCasterKey.h"

#include <cstring>

namespace engine {

template <typename T>
void ShadowCasterKey::Put(const T& value) {
    const size_t at = m_next.size();
    m_next.resize(at + sizeof(T));
    std::memcpy(&m_next[at], &value, sizeof(T));
}

bool ShadowCasterKey::Update(const FrameLighting& lighting, const DrawList& casters, int mapSize) {
    m_next.clear();
    Put(mapSize);
    Put(lighting.shadowView.viewProj);
    for (const DrawItem& it : casters.opaque()) {
        if (!it.castShadows) continue;
        Put(it.mesh->id());
        Put(it.mesh->version());
        Put(it.lines);
        Put(it.instanceCount);
        if (it.instanceCount == 0) Put(it.model);
        for (uint32_t i = 0; i < it.instanceCount; ++i) Put(casters.instances()[it.firstInstance + i].model);
    }
    for (const BallEntry& b : casters.balls()) {
        if (b.castShadows) Put(b.instance.centreRadius);
    }
    const bool changed = m_next != m_last;
    m_last.swap(m_next);
    return changed;
}

}  // namespace engine
