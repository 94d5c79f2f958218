/*
 * Turns described looks and picture files into sprites placed on the shared UI atlas, and
 * remembers them by a text key so a repeated request gets the same sprite. A described look is
 * only measured here; its pixels come later, through a callback given to the atlas that asks the
 * sprite cache. A picture file is decoded at once and added directly. Both paths end in
 * MakeSprite, which keeps the meta beside the sprite.
 */
#include "engine/ui/SpriteLibrary.h"

#include <stb_image.h>

#include <map>
#include <nlohmann/json.hpp>

#include "engine/context/Context.h"
#include "engine/ui/SpriteCache.h"
#include "engine/ui/SpriteMeta.h"
#include "engine/ui/SpriteRaster.h"
#include "engine/ui/UIAtlas.h"

namespace engine {
namespace {

struct MadeSprites {
    std::map<std::string, SpritePtr> byKey;
    uint64_t generation = 0;
};

// Empties the map whenever the atlas's generation differs from the remembered one, since the made
// sprites point at regions of the earlier atlas. Look entries up afresh instead of holding an
// iterator across a generation change.
std::map<std::string, SpritePtr>& Cache() {
    MadeSprites& c = ContextState<MadeSprites>();
    if (c.generation != UIAtlas::Shared().generation()) {
        c.byKey.clear();
        c.generation = UIAtlas::Shared().generation();
    }
    return c.byKey;
}

SpritePtr MakeSprite(const AtlasRegion& region, const std::string& name, const SpriteMeta& meta) {
    auto sprite = Sprite::Create(
        region.texture, Rect(float(region.x), float(region.y), float(region.width), float(region.height)));
    sprite->name = name;
    SetSpriteMeta(sprite, meta);
    return sprite;
}

}  // namespace

SpritePtr SpriteLibrary::Get(const SpriteDesc& desc) {
    const std::string key = desc.Key();
    auto it = Cache().find(key);
    if (it != Cache().end()) return it->second;
    // Sized now, drawn when its atlas page is first needed (on the atlas's threads: the
    // game's cache is found here, on the game's own).
    const SpriteImage img = MeasureSprite(desc);
    SpriteCache* drawn = &SpriteCache::Shared();
    // The callback owns a copy of desc because it can run after this call has returned.
    const AtlasRegion region =
        UIAtlas::Shared().AddDrawn(img.width, img.height, [desc, drawn] { return drawn->Pixels(desc); });
    SpritePtr sprite = MakeSprite(region, desc.icon.empty() ? desc.shape : desc.icon, img.meta);
    Cache()[key] = sprite;
    return sprite;
}

SpritePtr SpriteLibrary::FromJson(const nlohmann::json& json, std::string* error) {
    SpriteDesc desc;
    if (!ParseSpriteDesc(json, desc, error)) return nullptr;
    return Get(desc);
}

SpritePtr SpriteLibrary::Load(const std::string& path, std::string* error, const Vector4& border) {
    // The prefix keeps paths apart from look keys, which share the map.
    const std::string key = "file:" + path;
    auto it = Cache().find(key);
    if (it != Cache().end()) return it->second;
    int w = 0, h = 0, n = 0;
    stbi_set_flip_vertically_on_load(1);  // rows bottom-up like every texture here
    unsigned char* data = stbi_load(path.c_str(), &w, &h, &n, 4);
    if (!data) {
        if (error)
            *error = path + ": " + (stbi_failure_reason() ? stbi_failure_reason() : "unreadable picture");
        return nullptr;
    }
    const AtlasRegion region = UIAtlas::Shared().Add(w, h, data);
    stbi_image_free(data);
    SpriteMeta meta;
    meta.border = border;
    SpritePtr sprite = MakeSprite(region, path, meta);
    Cache()[key] = sprite;
    return sprite;
}

size_t SpriteLibrary::cachedCount() {
    return Cache().size();
}

}  // namespace engine
