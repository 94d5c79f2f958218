#pragma once
#include <string>

#include "engine/core/GameObject.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/Texture.h"
#include "game/config/AssetRef.h"

/// Turns the names a configuration holds into the assets themselves: object templates from
/// the host's template library (by root name), materials, textures and meshes from the tables
/// the scene builder fills. A name that resolves to nothing is logged as a warning naming it
/// and answers null; callers skip what they cannot find.
class AssetLibrary {
  public:
    static engine::GameObject* Template(const TemplateRef& ref);
    static engine::MaterialPtr Material(const MaterialRef& ref);
    static engine::TexturePtr Texture(const TextureRef& ref);
    static engine::MeshPtr Mesh(const MeshRef& ref);

    static void AddMaterial(const std::string& name, engine::MaterialPtr material);
    static void AddTexture(const std::string& name, engine::TexturePtr texture);
    static void AddMesh(const std::string& name, engine::MeshPtr mesh);
    /// Forgets every registered material, texture and mesh.
    static void Clear();
};
