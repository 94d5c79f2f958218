/*
 * Writes what shapes the opaque picture into a byte key, in a fixed order, and lets Commit report
 * a change.
 */
#include "engine/render/OpaqueLayerKey.h"

#include "engine/render/DrawItemsKey.h"

namespace engine {

bool OpaqueLayerKey::Update(const DrawList& list, const FrameLighting& L, int width, int height) {
    const CameraView& v = list.view();
    m_key.Put(width);
    m_key.Put(height);
    m_key.Put(v.viewProj);
    m_key.Put(v.position);
    m_key.Put(v.viewport);
    m_key.Put(v.background);
    // The count limits the loop, so leftover values in unused light slots cannot change the key.
    m_key.Put(L.count);
    for (int i = 0; i < L.count; ++i) {
        m_key.Put(L.direction[i]);
        m_key.Put(L.color[i]);
    }
    m_key.Put(L.ambientSky);
    m_key.Put(L.ambientGround);
    m_key.Put(L.shadowLight);
    PutDrawItems(m_key, list, list.opaque());
    return m_key.Commit();
}

}  // namespace engine
