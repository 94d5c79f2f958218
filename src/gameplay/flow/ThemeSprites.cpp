/*
 * Keeps one table of sprites by name for the whole program, filled through Add and read when a
 * theme is applied.
 */
#include "gameplay/flow/ThemeSprites.h"

#include <unordered_map>

#include "engine/time/Log.h"

namespace {
// Created on first use, so it is ready even for a call made during static initialisation.
std::unordered_map<std::string, engine::SpritePtr>& Table() {
    static std::unordered_map<std::string, engine::SpritePtr> s_Table;
    return s_Table;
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
