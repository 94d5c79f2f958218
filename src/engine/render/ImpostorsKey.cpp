/*
 * Feeds the shadow settings and each ball's look into one key and returns what its commit reports.
 */
#include "engine/render/ImpostorsKey.h"

namespace engine {

bool ImpostorsKey::Update(const DrawList& list, const FrameLighting& L) {
    m_key.Put(L.shadowStrength);
    m_key.Put(L.softShadows);
    for (const BallEntry& b : list.balls()) {
        m_key.Put(b.material);
        m_key.Put(b.material->version());
        const TexturePtr skin = b.material->mainTexture();
        m_key.Put(skin.get());
        // A ball without a skin still puts a version, 0, so each ball puts the same fields.
        m_key.Put(skin ? skin->version() : 0u);
        m_key.Put(b.instance);
        m_key.Put(b.receiveShadows);
    }
    return m_key.Commit();
}

}  // namespace engine
