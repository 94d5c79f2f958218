#include "engine/ui/SpriteMeta.h"

#include <unordered_map>

#include "engine/context/Context.h"

namespace engine {
namespace {
struct Entry {
    std::weak_ptr<Sprite> sprite;
    SpriteMeta meta;
};
struct MetaTable {
    std::unordered_map<const Sprite*, Entry> bySprite;
};
std::unordered_map<const Sprite*, Entry>& Table() {
    return ContextState<MetaTable>().bySprite;
}
}  // namespace

void SetSpriteMeta(const SpritePtr& sprite, const SpriteMeta& meta) {
    if (!sprite) return;
    auto& table = Table();
    // Drop entries of sprites that are gone, so a new sprite at a reused address starts clean.
    if (table.size() > 64 && table.size() % 64 == 0)
        std::erase_if(table, [](auto& e) { return e.second.sprite.expired(); });
    table[sprite.get()] = {sprite, meta};
}

SpriteMeta GetSpriteMeta(const Sprite* sprite) {
    if (!sprite) return {};
    auto it = Table().find(sprite);
    if (it == Table().end() || it->second.sprite.expired() || it->second.sprite.lock().get() != sprite)
        return {};
    return it->second.meta;
}

}  // namespace engine
