// How a ball looks: shop skin, default colour per size or shape pack, its trail and the
// motion blur of ghost balls.
#include "engine/render/ParticleSystem.h"
#include "engine/render/ParticleSystemRenderer.h"
#include "engine/render/TrailRenderer.h"
#include "engine/time/Log.h"
#include "gameplay/AssetLibrary.h"
#include "gameplay/Ball.h"
#include "gameplay/PlayerLinks.h"

namespace {

// Null for a negative or too large index: a list of 3 answers 0 to 2. The pointer leads into the
// list, so it must not outlive it.
template <class T>
const T* At(const std::vector<T>& list, int index) {
    return index >= 0 && size_t(index) < list.size() ? &list[size_t(index)] : nullptr;
}

const ItemShop* SelectedSkin(const DataShop& shop, int skin) {
    const ItemShop* item = At(shop.balls, skin);
    if (!item) engine::Log::Warning("No ball skin " + std::to_string(skin) + " in the shop");
    return item;
}

engine::TexturePtr SkinTexture(const ItemShop& item, BallSize size) {
    const TextureRef* ref = At(item.listTexture, int(size));
    return ref ? AssetLibrary::Texture(*ref) : nullptr;
}

}  // namespace

// Builds the look in layers, later ones winning: the shape's mesh, then the skin or the default
// material for the size, then the shape pack's material. Whatever stays null reaches SetLook as
// "keep what is shown", for example the material of a chosen skin while shop and shapes are both
// off.
void Ball::ChangeTexture() {
    FindLookParts();
    const DataShop& shop = Config().dataShop;
    const int skin = PlayerLinks::SelectedBallSkin();
    engine::MeshPtr mesh = shapeMesh;
    engine::MaterialPtr material;
    if (Game().isHaveShop && skin != 0) {
        engine::Log::Info("index:" + std::to_string(id));
        const ItemShop* item = SelectedSkin(shop, skin);
        engine::MaterialPtr base = AssetLibrary::Material(shop.materialBall);
        if (item && base) {
            material = base->Clone();  // this ball's own: the shared base keeps no skin
            material->SetMainTexture(SkinTexture(*item, ballSize));
            if (engine::MeshPtr skinMesh = AssetLibrary::Mesh(item->meshModel)) mesh = skinMesh;
        }
    } else if (skin == 0) {
        if (const MaterialRef* ref = At(shop.materialBallDefault, int(ballSize)))
            material = AssetLibrary::Material(*ref);
    }
    // The pack replaces only the material, so a skin's mesh survives. A missing pack or size entry
    // leaves the earlier material in place.
    if (Game().isHaveShape) {
        const PakageBall* pack = At(Config().sizeBallConfig.pakageBalls, PlayerLinks::SelectedShape());
        const MaterialRef* ref = pack ? At(pack->listMaterial, int(ballSize)) : nullptr;
        if (engine::MaterialPtr packMaterial = ref ? AssetLibrary::Material(*ref) : nullptr)
            material = packMaterial;
    }
    SetLook(mesh, material);
    ChangeSkinBlur();
}

// The default skin leaves the blur's material as it is, and so does a missing renderer, shop item
// or base material.
void Ball::ChangeSkinBlur() {
    if (!blurMotion || !Game().isHaveShop) return;
    const int skin = PlayerLinks::SelectedBallSkin();
    if (skin == 0) return;
    const DataShop& shop = Config().dataShop;
    auto* renderer = blurMotion->GetComponent<engine::ParticleSystemRenderer>();
    const ItemShop* item = SelectedSkin(shop, skin);
    engine::MaterialPtr base = AssetLibrary::Material(shop.blurMaterialBall);
    if (!renderer || !item || !base) return;
    renderer->SetMaterial(base);
    renderer->material().SetMainTexture(SkinTexture(*item, ballSize));
}

void Ball::SetActiveTrail(bool isActive) {
    if (!Game().isHaveBallTrail || !ballTrail) return;
    ballTrail->gameObject().SetActive(isActive);
    // The width is taken from the scale at this moment; later scale changes need another call.
    if (isActive && trailUsedScaleObj) ballTrail->startWidth = transform().localScale().x;
}

void Ball::ActiveBlurMotion(bool isActive) {
    if (!blurMotion) return;
    blurMotion->gameObject().SetActive(isActive);
    if (!isActive) return;
    // Starting the blur ends the trail; switching the blur off does not bring the trail back.
    SetActiveTrail(false);
    blurMotion->startLifetime = engine::ParticleRange(0.1f);
    blurMotion->startSize = engine::ParticleRange(transform().lossyScale().x);
    blurMotion->rateOverDistance = 0.25f;
    if (Game().isHaveShape) {
        engine::Log::Info("change mesh");
        auto* renderer = blurMotion->GetComponent<engine::ParticleSystemRenderer>();
        // Takes the look as it is now, so the skin must be applied before; its material replaces
        // the one set by ChangeSkinBlur.
        engine::MeshPtr mesh = lookMesh();
        if (renderer && mesh) {
            renderer->renderMode = engine::ParticleRenderMode::Mesh;
            renderer->mesh = mesh;
            renderer->SetSharedMaterial(lookMaterial());
        }
    }
}

// Changes made through the transform alone would leave the blur at its old size, because
// ActiveBlurMotion reads the scale just once.
void Ball::SetScaleWithBlur(const engine::Vector3& scale) {
    transform().SetLocalScale(scale);
    if (blurMotion) blurMotion->startSize = engine::ParticleRange(scale.x);
}
