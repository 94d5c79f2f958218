/*
 * Resolves asset names through one table per asset type, held in the engine's context state. The
 * Add calls fill the tables, a repeated name replacing the earlier entry, and Lookup serves
 * materials, textures and meshes alike. Templates are searched among the root objects of the
 * template scene instead, so Clear leaves them alone.
 */
#include "gameplay/AssetLibrary.h"

#include <unordered_map>

#include "engine/context/Context.h"
#include "engine/core/Scene.h"
#include "engine/time/Log.h"

namespace {

template <class T>
struct AssetTable {
    std::unordered_map<std::string, std::shared_ptr<T>> byName;
};

template <class T>
std::unordered_map<std::string, std::shared_ptr<T>>& Table() {
    return engine::ContextState<AssetTable<T>>().byName;
}

template <class T, AssetKind K>
std::shared_ptr<T> Lookup(const AssetRef<K>& ref) {
    // An empty reference answers null without a warning; only a name that was given and not found
    // is logged.
    if (ref.empty()) return nullptr;
    auto& table = Table<T>();
    auto it = table.find(ref.name);
    // Presence decides, not the value: a null registered under a name is returned without a
    // warning.
    if (it != table.end()) return it->second;
    engine::Log::Warning(std::string("Missing ") + AssetKindName(K) + " '" + ref.name + "'");
    return nullptr;
}

}  // namespace

engine::GameObject* AssetLibrary::Template(const TemplateRef& ref) {
    if (ref.empty()) return nullptr;
    if (engine::GameObject* found = engine::SceneManager::Templates().FindRoot(ref.name)) return found;
    engine::Log::Warning("Missing template '" + ref.name + "'");
    return nullptr;
}

engine::MaterialPtr AssetLibrary::Material(const MaterialRef& ref) {
    return Lookup<engine::Material>(ref);
}
engine::TexturePtr AssetLibrary::Texture(const TextureRef& ref) {
    return Lookup<engine::Texture>(ref);
}
engine::MeshPtr AssetLibrary::Mesh(const MeshRef& ref) {
    return Lookup<engine::Mesh>(ref);
}

void AssetLibrary::AddMaterial(const std::string& name, engine::MaterialPtr material) {
    Table<engine::Material>()[name] = std::move(material);
}
void AssetLibrary::AddTexture(const std::string& name, engine::TexturePtr texture) {
    Table<engine::Texture>()[name] = std::move(texture);
}
void AssetLibrary::AddMesh(const std::string& name, engine::MeshPtr mesh) {
    Table<engine::Mesh>()[name] = std::move(mesh);
}

// Drops only the tables' shares; an asset still held elsewhere lives on.
void AssetLibrary::Clear() {
    Table<engine::Material>().clear();
    Table<engine::Texture>().clear();
    Table<engine::Mesh>().clear();
}
