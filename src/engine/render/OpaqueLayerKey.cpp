/*
 * Feeds the view, lights and every opaque item into one byte key and returns the result of its
 * Commit. The picture is reused while the key holds, so a new field that affects it has to be put
 * here too.
 */
#include "engine/render/OpaqueLayerKey.h"

namespace engine {

void OpaqueLayerKey::PutMaterial(const Material& m, const Texture* texture) {
    // The pointer tells materials apart; the version shows edits made to the same one.
    m_key.Put(&m);
    m_key.Put(m.version());
    m_key.Put(m.shader);
    const TexturePtr main = m.mainTexture();
    for (const Texture* t : {texture, static_cast<const Texture*>(main.get())}) {
        m_key.Put(t);
        m_key.Put(t ? t->version() : 0u);
    }
}

bool OpaqueLayerKey::Update(const DrawList& list, const FrameLighting& L, int width, int height) {
    const CameraView& v = list.view();
    m_key.Put(width);
    m_key.Put(height);
    m_key.Put(v.viewProj);
    m_key.Put(v.position);
    m_key.Put(v.viewport);
    m_key.Put(v.background);
    m_key.Put(L.count);
    for (int i = 0; i < L.count; ++i) {
        m_key.Put(L.direction[i]);
        m_key.Put(L.color[i]);
    }
    m_key.Put(L.ambientSky);
    m_key.Put(L.ambientGround);
    m_key.Put(L.shadowLight);
    for (const DrawItem& it : list.opaque()) {
        m_key.Put(it.mesh->id());
        m_key.Put(it.mesh->version());
        PutMaterial(*it.material, it.texture);
        m_key.Put(it.model);
        m_key.Put(it.tint);
        m_key.Put(it.uvRect);
        m_key.Put(it.lines);
        m_key.Put(it.receiveShadows);
        m_key.Put(it.instanceCount);
        // Instance data goes in by value; firstInstance is left out, since it is just a position
        // in the shared array.
        for (uint32_t i = 0; i < it.instanceCount; ++i) m_key.Put(list.instances()[it.firstInstance + i]);
    }
    return m_key.Commit();
}

}  // namespace engine
