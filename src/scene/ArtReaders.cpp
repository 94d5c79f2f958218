/*
 * Turns JSON entries into textures, meshes, render materials, sprites and physics materials. Each
 * reader names its members in a JsonFields, starts from defaults, overwrites those the entry gives
 * and hands the values to an engine factory or object. Materials and sprites take their textures
 * from the ArtLibrary, so a texture must be in the library before an entry that names it is read.
 * Errors go through the JsonReader's Fail, which the code relies on not to return; a Scope opened
 * around a check ties the message to the member at fault.
 */
#include "scene/ArtReaders.h"

#include <algorithm>
#include <cctype>

#include "engine/render/MeshFactory.h"
#include "engine/render/ProceduralTexture.h"
#include "scene/AnimalMesh.h"
#include "scene/ArtLibrary.h"
#include "scene/JsonFields.h"

using engine::Color;

namespace ArtReaders {

engine::TexturePtr ReadTexture(const nlohmann::json& j, Korvo::JsonReader& r) {
    JsonFields f(
        j, r,
        {"name", "kind", "colors", "scale", "angle", "size", "softness", "width", "height", "seed", "shape"});
    engine::TextureDesc desc;
    f.Required("kind", desc.kind);
    f.Optional("colors", desc.colors);
    f.OptionalRange("scale", desc.scale, 0.01f, 1000.f);
    f.Optional("angle", desc.angle);
    f.OptionalRange("size", desc.size, 0.f, 1.f);
    f.OptionalRange("softness", desc.softness, 0.f, 1.f);
    f.Optional("width", desc.width);
    f.Optional("height", desc.height);
    f.Optional("shape", desc.shape);
    // Read as an int and converted below; an entry without a seed gets 1, so it gives the same
    // description each time.
    int seed = 1;
    f.Optional("seed", seed);
    desc.seed = uint32_t(seed);
    std::string error;
    engine::TexturePtr texture = engine::ProceduralTexture::Generate(desc, &error);
    // The generator's own message becomes the reader's error. Fail must not return here, because
    // the next line uses the texture.
    if (!texture) r.Fail(error);
    f.Required("name", texture->name);
    return texture;
}

namespace {

engine::MeshPtr MakeMesh(const std::string& kind, const JsonFields& f) {
    // Read before the kind is looked at, so sphere, cylinder and animal share one default and one
    // range; torus, box and quad do not use it.
    float radius = 0.5f;
    f.OptionalRange("radius", radius, 0.001f, 100.f);
    if (kind == "sphere") {
        int segments = 32, rings = 16;
        f.Optional("segments", segments);
        f.Optional("rings", rings);
        // Counts below the smallest closed shape are raised rather than refused: segments 1 and
        // rings 0 give a sphere of 3 by 2.
        return engine::MeshFactory::Sphere(radius, std::max(segments, 3), std::max(rings, 2));
    }
    if (kind == "torus") {
        float major = 0.35f, minor = 0.15f;
        f.OptionalRange("majorRadius", major, 0.001f, 100.f);
        f.OptionalRange("minorRadius", minor, 0.001f, 100.f);
        return engine::MeshFactory::Torus(major, minor);
    }
    if (kind == "box") {
        engine::Vector3 size(1.f);
        f.Optional("size", size);
        return engine::MeshFactory::Box(size);
    }
    if (kind == "quad") {
        engine::Vector2 size(1.f);
        f.Optional("size", size);
        return engine::MeshFactory::Quad(size.x, size.y);
    }
    if (kind == "cylinder") {
        float height = 1.f;
        f.OptionalRange("height", height, 0.001f, 100.f);
        return engine::MeshFactory::Cylinder(radius, height);
    }
    if (kind == "animal") {
        std::string animal;
        f.Required("animal", animal);
        engine::MeshPtr mesh = AnimalMesh::Build(animal, radius);
        if (!mesh) {
            // Points the error at "animal" instead of the whole entry. The list of names comes
            // from Kinds, so it stays in step with what Build accepts.
            Korvo::JsonReader::Scope scope(f.reader(), "animal");
            std::string known;
            for (const std::string& k : AnimalMesh::Kinds()) known += (known.empty() ? "" : ", ") + k;
            f.reader().Fail("unknown animal \"" + animal + "\" (expected one of " + known + ")");
        }
        return mesh;
    }
    // Reached only when no branch above returned. Fail ends the function, which is why no mesh is
    // returned after it; a new kind needs its branch above and its name in this message.
    Korvo::JsonReader::Scope scope(f.reader(), "kind");
    f.reader().Fail("unknown mesh kind \"" + kind +
                    "\" (expected sphere, torus, box, quad, cylinder or animal)");
}

// The match is exact, including case: "Glass" is found, "glass" fails with the list of names.
engine::ShaderKind ShaderByName(const std::string& name, Korvo::JsonReader& r) {
    static const std::pair<const char*, engine::ShaderKind> kShaders[] = {
        {"Lit", engine::ShaderKind::Lit},           {"Unlit", engine::ShaderKind::Unlit},
        {"Glass", engine::ShaderKind::Glass},       {"Sprite", engine::ShaderKind::Sprite},
        {"Additive", engine::ShaderKind::Additive},
    };
    for (const auto& [n, kind] : kShaders) {
        if (name == n) return kind;
    }
    r.Fail("unknown shader \"" + name + "\" (expected Lit, Unlit, Glass, Sprite or Additive)");
}

}  // namespace

engine::MeshPtr ReadMesh(const nlohmann::json& j, Korvo::JsonReader& r) {
    JsonFields f(j, r,
                 {"name", "kind", "radius", "segments", "rings", "majorRadius", "minorRadius", "size",
                  "height", "animal"});
    std::string kind;
    f.Required("kind", kind);
    engine::MeshPtr mesh = MakeMesh(kind, f);
    // Replaces whatever name the mesh was built with, such as "Animal.cat" for a cat head, by the
    // one the configuration refers to.
    f.Required("name", mesh->name);
    return mesh;
}

engine::MaterialPtr ReadMaterial(const nlohmann::json& j, Korvo::JsonReader& r, const ArtLibrary& library) {
    JsonFields f(j, r,
                 {"name", "shader", "color", "texture", "tiling", "glossiness", "specColor", "rimColor",
                  "rimPower", "emission", "renderQueueOffset"});
    std::string name, shader = "Lit";
    f.Required("name", name);
    engine::ShaderKind kind = engine::ShaderKind::Lit;
    // A missing shader leaves Lit; the lookup and its scope run only when the entry names one.
    if (f.Optional("shader", shader)) {
        Korvo::JsonReader::Scope scope(r, "shader");
        kind = ShaderByName(shader, r);
    }
    auto material = std::make_shared<engine::Material>(kind, name);
    Color color = Color::White();
    f.Optional("color", color);
    // Set even when the entry has no colour, so an untinted material is white.
    material->SetColor(color);
    std::string texture;
    if (f.Optional("texture", texture)) {
        Korvo::JsonReader::Scope scope(r, "texture");
        // An unknown texture name fails here, under the "texture" member, rather than leaving the
        // material without one.
        material->SetMainTexture(library.NeedTexture(texture, r));
    }
    engine::Vector2 tiling(1.f);
    // The first two components are the tiling, the last two the offset, which stays zero: a tiling
    // of 2 by 3 is stored as (2, 3, 0, 0).
    if (f.Optional("tiling", tiling)) material->SetVector("_MainTex_ST", engine::Vector4(tiling, 0.f, 0.f));
    float value = 0.f;
    // Asks for the member first, so that a material without it keeps its own glossiness instead of
    // receiving the 0 in value.
    if (f.Has("glossiness")) {
        f.OptionalRange("glossiness", value, 0.f, 1.f);
        material->SetFloat("_Glossiness", value);
    }
    if (f.Optional("rimPower", value)) material->SetFloat("_RimPower", value);
    // Builds the shader property from the member's name with an underscore and a capital:
    // "specColor" becomes "_SpecColor" and "emission" becomes "_Emission". Colours not given are
    // left as the material has them.
    for (const char* prop : {"specColor", "rimColor", "emission"}) {
        Color c;
        if (f.Optional(prop, c))
            material->SetColor(std::string("_") + char(std::toupper(prop[0])) + (prop + 1), c);
    }
    f.Optional("renderQueueOffset", material->renderQueueOffset);
    return material;
}

engine::SpritePtr ReadSprite(const nlohmann::json& j, Korvo::JsonReader& r, const ArtLibrary& library) {
    JsonFields f(j, r, {"name", "texture", "pixelsPerUnit", "pivot"});
    std::string texture;
    f.Required("texture", texture);
    // Declared outside the block because the scope must close before the other members are read;
    // otherwise their errors would be reported under "texture".
    engine::TexturePtr tex;
    {
        Korvo::JsonReader::Scope scope(r, "texture");
        tex = library.NeedTexture(texture, r);
    }
    float ppu = 100.f;
    // The lower bound keeps the value above zero.
    f.OptionalRange("pixelsPerUnit", ppu, 0.001f, 100000.f);
    engine::Vector2 pivot(0.5f);
    f.Optional("pivot", pivot);
    engine::SpritePtr sprite = engine::Sprite::Create(tex, {}, pivot, ppu);
    f.Required("name", sprite->name);
    return sprite;
}

std::shared_ptr<engine::PhysicMaterial> ReadPhysicMaterial(const nlohmann::json& j, Korvo::JsonReader& r) {
    JsonFields f(j, r,
                 {"name", "dynamicFriction", "staticFriction", "bounciness", "rollingFriction",
                  "spinningFriction", "linearSleepThreshold", "angularSleepThreshold"});
    // The members are read straight into the new material, so an optional one that is missing
    // keeps the value Create gave it. Both frictions have to be stated.
    auto m = engine::PhysicMaterial::Create();
    f.Required("name", m->name);
    f.RequiredRange("dynamicFriction", m->dynamicFriction, 0.f, 10.f);
    f.RequiredRange("staticFriction", m->staticFriction, 0.f, 10.f);
    f.OptionalRange("bounciness", m->bounciness, 0.f, 1.f);
    f.OptionalRange("rollingFriction", m->rollingFriction, 0.f, 10.f);
    f.OptionalRange("spinningFriction", m->spinningFriction, 0.f, 10.f);
    f.OptionalRange("linearSleepThreshold", m->linearSleepThreshold, 0.f, 100.f);
    f.OptionalRange("angularSleepThreshold", m->angularSleepThreshold, 0.f, 100.f);
    return m;
}

}  // namespace ArtReaders
