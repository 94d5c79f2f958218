#pragma once
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/physics/PhysicMaterial.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "util/JsonReader.h"

/// The named art of the templates and the configuration: procedural textures, generated
/// meshes, render materials, sprites and physics materials, read from the "textures",
/// "meshes", "materials", "sprites" and "physicMaterials" lists of the template files.
/// Configuration records name these (a ball skin's texture, a default ball material).
class ArtLibrary {
  public:
    /// Reads one kind's list from a template file; names must be new.
    void ReadTextures(const nlohmann::json& list, Korvo::JsonReader& reader);
    void ReadMeshes(const nlohmann::json& list, Korvo::JsonReader& reader);
    void ReadMaterials(const nlohmann::json& list, Korvo::JsonReader& reader);
    void ReadSprites(const nlohmann::json& list, Korvo::JsonReader& reader);
    void ReadPhysicMaterials(const nlohmann::json& list, Korvo::JsonReader& reader);

    /// Null when the name is unknown.
    engine::TexturePtr Texture(const std::string& name) const { return Find(m_Textures, name); }
    engine::MeshPtr Mesh(const std::string& name) const { return Find(m_Meshes, name); }
    engine::MaterialPtr Material(const std::string& name) const { return Find(m_Materials, name); }
    engine::SpritePtr Sprite(const std::string& name) const { return Find(m_Sprites, name); }
    std::shared_ptr<engine::PhysicMaterial> PhysicMaterial(const std::string& name) const {
        return Find(m_PhysicMaterials, name);
    }

    /// The same, failing through `reader` (at its current member) when the name is unknown.
    engine::TexturePtr NeedTexture(const std::string& name, Korvo::JsonReader& reader) const;
    engine::MeshPtr NeedMesh(const std::string& name, Korvo::JsonReader& reader) const;
    engine::MaterialPtr NeedMaterial(const std::string& name, Korvo::JsonReader& reader) const;
    engine::SpritePtr NeedSprite(const std::string& name, Korvo::JsonReader& reader) const;
    std::shared_ptr<engine::PhysicMaterial> NeedPhysicMaterial(const std::string& name,
                                                               Korvo::JsonReader& reader) const;

    const std::map<std::string, engine::TexturePtr>& textures() const { return m_Textures; }
    const std::map<std::string, engine::MeshPtr>& meshes() const { return m_Meshes; }
    const std::map<std::string, engine::MaterialPtr>& materials() const { return m_Materials; }
    const std::map<std::string, engine::SpritePtr>& sprites() const { return m_Sprites; }

    /// Whether an asset of the configuration's kind ("material", "texture", "sprite",
    /// "mesh") has this name.
    bool Has(std::string_view kind, const std::string& name) const;

  private:
    template <class T>
    static std::shared_ptr<T> Find(const std::map<std::string, std::shared_ptr<T>>& map,
                                   const std::string& name) {
        auto it = map.find(name);
        return it == map.end() ? nullptr : it->second;
    }
    template <class T, class F>
    void ReadList(std::map<std::string, std::shared_ptr<T>>& into, const char* kind,
                  const nlohmann::json& list, Korvo::JsonReader& reader, F&& readOne);

    std::map<std::string, engine::TexturePtr> m_Textures;
    std::map<std::string, engine::MeshPtr> m_Meshes;
    std::map<std::string, engine::MaterialPtr> m_Materials;
    std::map<std::string, engine::SpritePtr> m_Sprites;
    std::map<std::string, std::shared_ptr<engine::PhysicMaterial>> m_PhysicMaterials;
};
