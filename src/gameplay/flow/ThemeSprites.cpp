/*
 * Keeps theme sprites in one name table held by the engine context; Add fills it, Get reads it and
 * Clear empties it.
 */
#include "gameplay/flow/ThemeSprites.h"

#include <unordered_map>

#include "engine/context/Context.h"
#include "engine/time/Log.h"

namespace {
struct ThemeTable {
    std::unordered_map<std::string, engine::SpritePtr> byName;
};
std::unordered_map<std::string, engine::SpritePtr>& Table() {
    return engine::ContextState<ThemeTable>().byName;
}
}  // namespace

engine::SpritePtr ThemeSprites::Get(const SpriteRef& ref) {
    if (ref.empty()) return nullptr;
    auto it = Table().find(ref.name);
    if (it != Table().end()) return it->second;
    engine::Log::Warning("Missing sprite '" + ref.name + "'");
    return nullptr;
}

void ThemeSprites::Add(const std::string& name, engine::SpritePtr sprite) {
    // A name added twice keeps the later sprite.
    Table()[name] = std::move(sprite);
}

void ThemeSprites::Clear() {
    Table().clear();
}
