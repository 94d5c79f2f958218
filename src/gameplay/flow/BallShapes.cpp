/*
 * Picks the ball template for a size from the profile's selected shape set, using the size's enum
 * value as the index into the set's lists. The material is put on the template itself, not on a
 * copy, so the change outlasts the call and other users of that template see it too.
 */
#include "gameplay/flow/BallShapes.h"

#include <string>

#include "engine/time/Log.h"
#include "game/_BaseBehaviour.h"
#include "gameplay/AssetLibrary.h"
#include "gameplay/Ball.h"
#include "gameplay/PlayerLinks.h"

const engine::GameObject* BallShapes::ShapeTemplate(BallSize size, TemplateRef* ref) {
    const int indexShape = PlayerLinks::SelectedShape();
    const auto& packages = _BaseBehaviour::Config().sizeBallConfig.pakageBalls;
    const size_t s = size_t(size);
    if (indexShape < 0 || size_t(indexShape) >= packages.size() ||
        s >= packages[size_t(indexShape)].listBall.size()) {
        engine::Log::Error("ball shapes: shape set " + std::to_string(indexShape) + " has no ball of size " +
                           std::to_string(s));
        return nullptr;
    }
    const PakageBall& package = packages[size_t(indexShape)];
    engine::GameObject* templ = AssetLibrary::Template(package.listBall[s]);
    if (!templ) return nullptr;
    // The material list may be shorter than the ball list; the template then keeps the look it
    // has.
    if (auto* ball = templ->GetComponent<Ball>(); ball && s < package.listMaterial.size()) {
        if (engine::MaterialPtr material = AssetLibrary::Material(package.listMaterial[s]))
            ball->SetLook(nullptr, material);
    }
    if (ref) *ref = package.listBall[s];
    return templ;
}
