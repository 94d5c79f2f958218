/*
 * Keeps a material's shader inputs as a short list of named values, each holding one of four
 * types, and supplies the default materials. Typed setters all go through Put, which raises the
 * version and then overwrites or appends. Getters search the same list and return a neutral value
 * when the name is absent or holds a type they cannot read. The defaults come from per-context
 * state.
 */
#include "engine/render/Material.h"

#include "engine/context/Context.h"

namespace engine {

Material::Material(ShaderKind shader_, std::string name_) : name(std::move(name_)), shader(shader_) {
    SetColor("_Color", Color::White());
}

// The version is deliberately absent from this list: a copy starts again at 1, so equal versions
// on two materials do not mean equal content. A new member must be added here by hand. Textures
// are shared with the source, not duplicated.
Material::Material(const Material& other)
    : name(other.name),
      shader(other.shader),
      renderQueueOffset(other.renderQueueOffset),
      m_props(other.m_props) {}

std::shared_ptr<Material> Material::Clone() const {
    auto m = std::make_shared<Material>(*this);
    const std::string suffix = " (Instance)";
    // Cloning a clone keeps a single suffix. The length test must come first, since the
    // subtraction below would wrap around for a name shorter than the suffix.
    if (m->name.size() < suffix.size() ||
        m->name.compare(m->name.size() - suffix.size(), suffix.size(), suffix) != 0)
        m->name += suffix;
    return m;
}

Material::Property* Material::Find(const std::string& prop) {
    for (Property& p : m_props) {
        if (p.name == prop) return &p;
    }
    return nullptr;
}

const Material::Property* Material::Find(const std::string& prop) const {
    return const_cast<Material*>(this)->Find(prop);
}

// The version rises even when the new value equals the old one. An existing entry takes on the
// type of the new value, so a name never appears twice.
void Material::Put(const std::string& prop, Value v) {
    ++m_version;
    if (Property* p = Find(prop)) {
        p->value = std::move(v);
        return;
    }
    m_props.push_back({prop, std::move(v)});
}

void Material::SetColor(const std::string& prop, const Color& c) {
    Put(prop, c);
}
void Material::SetFloat(const std::string& prop, float v) {
    Put(prop, v);
}
void Material::SetVector(const std::string& prop, const Vector4& v) {
    Put(prop, v);
}
void Material::SetTexture(const std::string& prop, TexturePtr t) {
    Put(prop, std::move(t));
}

Color Material::GetColor(const std::string& prop) const {
    const Property* p = Find(prop);
    if (!p) return Color::White();
    if (auto* c = std::get_if<Color>(&p->value)) return *c;
    // Colours and vectors read as each other, component by component; a float stored under this
    // name still gives white.
    if (auto* v = std::get_if<Vector4>(&p->value)) return {v->x, v->y, v->z, v->w};
    return Color::White();
}

// 0 can mean unset, of another type, or really 0; HasProperty tells only whether the name exists.
float Material::GetFloat(const std::string& prop) const {
    const Property* p = Find(prop);
    if (!p) return 0.f;
    if (auto* f = std::get_if<float>(&p->value)) return *f;
    return 0.f;
}

Vector4 Material::GetVector(const std::string& prop) const {
    const Property* p = Find(prop);
    if (!p) return Vector4(0.f);
    if (auto* v = std::get_if<Vector4>(&p->value)) return *v;
    if (auto* c = std::get_if<Color>(&p->value)) return {c->r, c->g, c->b, c->a};
    return Vector4(0.f);
}

TexturePtr Material::GetTexture(const std::string& prop) const {
    const Property* p = Find(prop);
    if (!p) return nullptr;
    if (auto* t = std::get_if<TexturePtr>(&p->value)) return *t;
    return nullptr;
}

bool Material::HasProperty(const std::string& prop) const {
    return Find(prop) != nullptr;
}

namespace {

MaterialPtr MakeParticle() {
    auto p = std::make_shared<Material>(ShaderKind::Sprite, "Default-Particle");
    p->SetFloat("_SoftDisc", 1.f);
    return p;
}

// Each game's own: a game that tints a stand-by material changes no other game's.
struct StandByMaterials {
    MaterialPtr lit = std::make_shared<Material>(ShaderKind::Lit, "Default-Lit");
    MaterialPtr sprite = std::make_shared<Material>(ShaderKind::Sprite, "Default-Sprite");
    MaterialPtr particle = MakeParticle();
    MaterialPtr line = std::make_shared<Material>(ShaderKind::Sprite, "Default-Line");
};

StandByMaterials& StandBy() {
    return ContextState<StandByMaterials>();
}

}  // namespace

const MaterialPtr& DefaultMaterials::Lit() {
    return StandBy().lit;
}

const MaterialPtr& DefaultMaterials::Sprite() {
    return StandBy().sprite;
}

const MaterialPtr& DefaultMaterials::Particle() {
    return StandBy().particle;
}

const MaterialPtr& DefaultMaterials::Line() {
    return StandBy().line;
}

}  // namespace engine
