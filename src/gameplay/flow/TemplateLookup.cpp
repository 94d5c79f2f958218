/*
 * Reads a ball's size from the Ball component on the template root of the given name, so the
 * template itself stays the only source of sizes.
 */
#include "gameplay/flow/TemplateLookup.h"

#include "engine/core/Scene.h"
#include "gameplay/Ball.h"

std::optional<BallSize> TemplateLookup::BallSizeOf(const std::string& name) {
    const engine::GameObject* templ =
        name.empty() ? nullptr : engine::SceneManager::Templates().FindRoot(name);
    const Ball* ball = templ ? templ->GetComponent<Ball>() : nullptr;
    if (!ball) return std::nullopt;
    return ball->ballSize;
}
