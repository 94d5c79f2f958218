/*
 * Composes a still scene in which the pile is calculated, not simulated. Build makes the camera,
 * the lights, the table, the glass, the balls and the line in turn, and returns raw pointers to
 * the objects a caller may want to change. For the pile, Layout proposes ball centres for a given
 * radius, and Balls keeps shrinking that radius until the top layer fits below the line. Surfaces
 * and balls get their look from materials made here, while the ball textures are shared between
 * balls.
 */
#include "render/RenderDemo.h"

#include <algorithm>
#include <cmath>
#include <random>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshFactory.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ProceduralTexture.h"
#include "engine/render/SphereImpostorRenderer.h"
#include "engine/render/SpriteRenderer.h"

namespace engine {
namespace {

// BallMaterial wraps its index with a literal 6, so that number must change together with the
// number of colours here.
const Color PALETTE[] = {{1.f, 0.6f, 0.55f},  {0.55f, 0.85f, 0.72f}, {0.55f, 0.72f, 0.98f},
                         {1.f, 0.86f, 0.45f}, {0.78f, 0.66f, 0.95f}, {1.f, 0.72f, 0.5f}};

GameObject* MeshObject(const std::string& name, MeshPtr mesh, MaterialPtr mat) {
    GameObject* go = GameObject::Create(name);
    go->AddComponent<MeshFilter>()->mesh = std::move(mesh);
    go->AddComponent<MeshRenderer>()->SetSharedMaterial(std::move(mat));
    return go;
}

/// The two skins, made once and shared like a game's skin textures.
TexturePtr Skin(bool stripes) {
    // Slot 0 holds the dots and slot 1 the stripes. Each is generated on first use and kept until
    // the program ends, so later balls and later builds reuse it.
    static TexturePtr s_skins[2];
    TexturePtr& skin = s_skins[stripes ? 1 : 0];
    if (!skin) {
        TextureDesc d;
        d.kind = stripes ? "stripes" : "dots";
        d.colors = {Color::White(), Color(0.92f, 0.92f, 0.96f)};
        d.scale = 4;
        d.width = 128;
        d.height = 64;
        skin = ProceduralTexture::Generate(d);
    }
    return skin;
}

MaterialPtr BallMaterial(int index, bool skins) {
    auto m = std::make_shared<Material>(ShaderKind::Lit, "Ball" + std::to_string(index));
    const Color c = PALETTE[index % 6];
    m->SetFloat("_Glossiness", 0.65f);
    m->SetColor("_SpecColor", Color(0.5f, 0.5f, 0.5f));
    // One ball in three gets a skin, and the pattern follows the colour: index 1 or 7 uses colour
    // 1 and is striped, index 4 or 10 uses colour 4 and is dotted.
    if (skins && index % 3 == 1) m->SetMainTexture(Skin(index % 2 == 1));
    m->SetColor(c);
    return m;
}

void Table() {
    auto mat = std::make_shared<Material>(ShaderKind::Lit, "Table");
    TextureDesc d;
    d.kind = "noise";
    d.colors = {Color(0.7f, 0.6f, 0.52f), Color(0.76f, 0.66f, 0.57f)};
    d.scale = 24;
    mat->SetMainTexture(ProceduralTexture::Generate(d));
    mat->SetFloat("_Glossiness", 0.2f);
    GameObject* t = MeshObject("Table", MeshFactory::Box({40, 0.4f, 40}), mat);
    // Lowered by half the box's height of 0.4, which puts the table top at y = 0, the level the
    // pile is measured from.
    t->transform().SetPosition({0, -0.2f, 0});
    t->GetComponent<MeshRenderer>()->castShadows = false;
}

GameObject* Tube(float radius, float height) {
    auto glass = std::make_shared<Material>(ShaderKind::Glass, "Glass");
    glass->SetColor(Color(0.86f, 0.93f, 1.f, 0.1f));
    glass->SetColor("_RimColor", Color(0.93f, 0.97f, 1.f, 0.7f));
    glass->SetFloat("_RimPower", 2.5f);
    // An open glass cylinder: the renderer's transparent pass over the pile.
    GameObject* tube = MeshObject("Tube", MeshFactory::Cylinder(radius, height, 48, false), glass);
    tube->GetComponent<MeshRenderer>()->castShadows = false;
    return tube;
}

/// Hex-packed layers inside a circle of `inner`, offset every other layer.
std::vector<Vector3> Layout(int count, float r, float inner) {
    std::vector<Vector3> out;
    // The farthest a centre may lie from the axis with its ball still inside. For inner 1.21 and r
    // 0.42 that is 0.79. A ball wider than the circle makes this negative, the loops below place
    // nothing, and the result is empty.
    const float reach = inner - r;
    // The cap of 200 layers ends the search when no centre fits; without it an empty layout would
    // loop forever.
    for (int layer = 0; int(out.size()) < count && layer < 200; ++layer) {
        // Layers rise by 1.72 r, less than a diameter, because the sideways offset lets balls sit
        // in the gaps below. With r = 0.42 the first two layers lie at 0.52 and about 1.24.
        const float y = 0.1f + r + float(layer) * 1.72f * r;
        const Vector2 off = (layer % 2) ? Vector2(r, 0.6f * r) : Vector2(0.f);
        int row = 0;
        // Rows are 1.8 r apart and shifted by r, so neighbours in adjacent rows are about 2.06 r
        // apart and do not overlap. The small tolerance keeps rounding from losing the last row.
        for (float z = -reach; z <= reach + 1e-4f; z += 1.8f * r, ++row) {
            for (float x = -reach + ((row % 2) ? r : 0.f); x <= reach + 1e-4f; x += 2.06f * r) {
                const Vector2 p = Vector2(x, z) + off;
                if (glm::dot(p, p) > reach * reach || int(out.size()) >= count) continue;
                out.emplace_back(p.x, y, p.y);
            }
        }
    }
    return out;
}

/// Packs `count` balls in the tube, the radius chosen so the pile stays under `top`.
void Balls(int count, float tubeRadius, float top, bool skins, unsigned seed) {
    std::mt19937 rng(seed);
    std::uniform_real_distribution<float> jitter(-0.015f, 0.015f), angle(0.f, 360.f);
    // Leaves 0.09 to the tube's radius. The jitter moves a ball by at most about 0.021 sideways,
    // so it stays within that gap.
    const float inner = tubeRadius - 0.09f;
    float r = 0.42f;
    std::vector<Vector3> spots = Layout(count, r, inner);
    // Layout adds layers from the bottom up, so the last spot is the highest. Each turn takes 3%
    // off the radius (0.42, then 0.4074) and lays the pile out again. The loop gives up near 0.05,
    // so a huge count can still end above `top`. A count of zero shrinks all the way down and
    // makes no balls.
    while (r > 0.05f && (spots.empty() || spots.back().y + r > top)) {
        r *= 0.97f;
        spots = Layout(count, r, inner);
    }
    for (size_t i = 0; i < spots.size(); ++i) {
        GameObject* b = GameObject::Create("Ball" + std::to_string(i));
        b->transform().SetPosition(spots[i] + Vector3(jitter(rng), 0, jitter(rng)));
        b->transform().SetRotation(math::Euler({angle(rng), angle(rng), 0}));
        auto* br = b->AddComponent<SphereImpostorRenderer>();
        br->radius = r;
        br->SetSharedMaterial(BallMaterial(int(i), skins));
    }
}

}  // namespace

// The target must differ from the position of `t`, since a zero vector has no direction. Yaw 0
// faces +z and a positive pitch looks down: from (0, 5.2, -10.5) to (0, 2.1, 0) the result is yaw
// 0, pitch about 16.4.
void RenderDemo::LookAt(Transform& t, const Vector3& target) {
    const Vector3 d = glm::normalize(target - t.position());
    const float yaw = std::atan2(d.x, d.z) * math::RAD2DEG;
    // Rounding can push a unit vector's y just past 1, where asin would return NaN; the clamp
    // prevents it.
    const float pitch = -std::asin(std::clamp(d.y, -1.f, 1.f)) * math::RAD2DEG;
    t.SetRotation(math::Euler({pitch, yaw, 0}));
}

RenderDemo RenderDemo::Build(const Options& o) {
    RenderDemo demo;
    demo.camera = GameObject::Create("Main Camera");
    demo.camera->tag = "MainCamera";
    auto* cam = demo.camera->AddComponent<Camera>();
    cam->backgroundColor = Color(0.78f, 0.86f, 0.95f);
    cam->fieldOfView = 42.f;
    demo.camera->transform().SetPosition({0, 5.2f, -10.5f});
    // Must follow SetPosition, because LookAt reads the camera's current position.
    LookAt(demo.camera->transform(), {0, 2.1f, 0});

    demo.keyLight = GameObject::Create("Key Light");
    auto* key = demo.keyLight->AddComponent<Light>();
    key->intensity = 0.75f;
    key->color = Color(1.f, 0.97f, 0.92f);
    key->shadows = o.shadows ? LightShadows::Soft : LightShadows::None;
    key->shadowStrength = 0.55f;
    demo.keyLight->transform().SetRotation(math::Euler({52, -35, 0}));
    GameObject* fill = GameObject::Create("Fill Light");
    auto* f = fill->AddComponent<Light>();
    f->intensity = 0.3f;
    f->color = Color(0.8f, 0.88f, 1.f);
    fill->transform().SetRotation(math::Euler({30, 150, 0}));

    Table();
    demo.tube = Tube(demo.tubeRadius, demo.tubeHeight);
    Balls(o.balls, demo.tubeRadius, demo.lineHeight - 0.35f, o.skins, o.seed);

    demo.line = GameObject::Create("Check Line");
    auto* sr = demo.line->AddComponent<SpriteRenderer>();
    sr->sprite = Sprite::Create(Texture::White(), {}, {0.5f, 0.5f}, 1.f);
    sr->color = o.lineColor;
    demo.line->transform().SetPosition({0, demo.lineHeight, 0});
    demo.line->transform().SetLocalScale({2.f * demo.tubeRadius + 0.3f, 0.06f, 1});
    return demo;
}

}  // namespace engine
