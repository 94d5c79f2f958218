/*
 * Writes what decides the look of draw items into a ByteKey, whose Commit then tells whether a
 * stored picture still holds.
 */
#include "engine/render/DrawItemsKey.h"

namespace engine {
namespace {

void PutMaterial(ByteKey& key, const Material& m, const Texture* texture) {
    // The address tells materials apart; the version catches an edit in place.
    key.Put(&m);
    key.Put(m.version());
    key.Put(m.shader);
    const TexturePtr main = m.mainTexture();
    for (const Texture* t : {texture, static_cast<const Texture*>(main.get())}) {
        key.Put(t);
        key.Put(t ? t->version() : 0u);
    }
}

}  // namespace

void PutDrawItems(ByteKey& key, const DrawList& list, const std::vector<DrawItem>& items) {
    // The count keeps lists put one after another distinct when an item moves between them.
    key.Put(items.size());
    for (const DrawItem& it : items) {
        key.Put(it.mesh->id());
        key.Put(it.mesh->version());
        PutMaterial(key, *it.material, it.texture);
        key.Put(it.model);
        key.Put(it.tint);
        key.Put(it.uvRect);
        key.Put(it.lines);
        key.Put(it.receiveShadows);
        key.Put(it.instanceCount);
        // The instances' contents are put, not firstInstance, which can shift without changing the
        // picture.
        for (uint32_t i = 0; i < it.instanceCount; ++i) key.Put(list.instances()[it.firstInstance + i]);
    }
}

bool BlendedItemsKey::Update(const DrawList& list) {
    PutDrawItems(m_key, list, list.transparent());
    PutDrawItems(m_key, list, list.sprites());
    return m_key.Commit();
}

}  // namespace engine
