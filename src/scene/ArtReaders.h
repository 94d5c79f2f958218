#pragma once
#include <memory>

#include <nlohmann/json.hpp>

#include "engine/physics/PhysicMaterial.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "util/JsonReader.h"

class ArtLibrary;

/// Builds one named art asset from its JSON description (the reader is at the entry).
namespace ArtReaders {

/// {"name", "kind": solid|stripes|dots|checks|gradient|noise, "colors", "scale", "angle",
///  "size", "softness", "width", "height", "seed"}
engine::TexturePtr ReadTexture(const nlohmann::json& j, Korvo::JsonReader& r);
/// {"name", "kind": sphere|torus|box|quad|cylinder|animal, sizes by kind, "animal"}
engine::MeshPtr ReadMesh(const nlohmann::json& j, Korvo::JsonReader& r);
/// {"name", "shader": Lit|Unlit|Glass|Sprite|Additive, "color", "texture", "tiling",
///  "glossiness", "specColor", "rimColor", "rimPower", "emission", "renderQueueOffset"}
engine::MaterialPtr ReadMaterial(const nlohmann::json& j, Korvo::JsonReader& r, const ArtLibrary& library);
/// {"name", "texture", "pixelsPerUnit", "pivot"}
engine::SpritePtr ReadSprite(const nlohmann::json& j, Korvo::JsonReader& r, const ArtLibrary& library);
/// {"name", "dynamicFriction", "staticFriction", "bounciness", "rollingFriction",
///  "spinningFriction", "linearSleepThreshold", "angularSleepThreshold"}
std::shared_ptr<engine::PhysicMaterial> ReadPhysicMaterial(const nlohmann::json& j, Korvo::JsonReader& r);

}  // namespace ArtReaders
