#pragma once
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Texture.h"

namespace engine {

/// How a material is drawn; decides its pass.
enum class ShaderKind {
    Lit,       ///< opaque, lit, shadowed (table, balls, animals)
    Unlit,     ///< opaque, colour/texture only
    Glass,     ///< transparent and lit: back faces then front faces, fresnel rim, no depth writes
    Sprite,    ///< unlit, alpha blended (2D line, backgrounds, particles)
    Additive,  ///< unlit, added onto what is there (glows, sparkles)
};

/// Shader properties by name, as the game's materials use them. Properties the shaders read:
///  _Color (tint, alpha for Glass/Sprite), _MainTex (+ _MainTex_ST: tiling xy, offset zw),
///  _Glossiness (0..1 highlight sharpness), _SpecColor, _RimColor and _RimPower (Glass fresnel),
///  _Emission (added colour). Anything else is kept for game code to read.
class Material {
  public:
    explicit Material(ShaderKind shader = ShaderKind::Lit, std::string name = "Material");
    Material(const Material& other);

    std::string name;
    ShaderKind shader;
    /// Draws before (lower) or after others of the same pass; sprites sort by it first.
    int renderQueueOffset = 0;

    /// An independent copy (named "<name> (Instance)"); what Renderer::material() makes.
    std::shared_ptr<Material> Clone() const;

    void SetColor(const std::string& prop, const Color& c);
    Color GetColor(const std::string& prop) const;
    void SetFloat(const std::string& prop, float v);
    float GetFloat(const std::string& prop) const;
    void SetVector(const std::string& prop, const Vector4& v);
    Vector4 GetVector(const std::string& prop) const;
    void SetTexture(const std::string& prop, TexturePtr t);
    TexturePtr GetTexture(const std::string& prop) const;
    bool HasProperty(const std::string& prop) const;

    Color color() const { return GetColor("_Color"); }
    void SetColor(const Color& c) { SetColor("_Color", c); }
    TexturePtr mainTexture() const { return GetTexture("_MainTex"); }
    void SetMainTexture(TexturePtr t) { SetTexture("_MainTex", std::move(t)); }

    /// Changes on every property write; batches compare materials by content through it.
    uint64_t version() const { return m_version; }
    bool transparent() const {
        return shader == ShaderKind::Glass || shader == ShaderKind::Sprite || shader == ShaderKind::Additive;
    }

  private:
    using Value = std::variant<float, Color, Vector4, TexturePtr>;
    struct Property {
        std::string name;
        Value value;
    };
    Property* Find(const std::string& prop);
    const Property* Find(const std::string& prop) const;
    void Put(const std::string& prop, Value v);

    std::vector<Property> m_props;
    uint64_t m_version = 1;
};

using MaterialPtr = std::shared_ptr<Material>;

/// The stand-by materials a renderer without one uses, one set per engine context.
class DefaultMaterials {
  public:
    static const MaterialPtr& Lit();
    static const MaterialPtr& Sprite();
    static const MaterialPtr& Particle();
    static const MaterialPtr& Line();
};

}  // namespace engine
