/*
 * Sizes and places one sprite so that it spans a camera's view at a set depth. A fit copies the
 * image's current sprite, so a changed picture appears at the next call.
 */
#include "scene/assembly/ThemeBackdrop.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"

void ThemeBackdrop::Fit(const engine::Camera& camera) {
    engine::SpriteRenderer* out = picture.Get();
    if (!out) return;
    out->sprite = image ? image->sprite : nullptr;
    out->SetEnabled(out->sprite != nullptr);
    if (!out->sprite) return;
    // A perspective view grows with depth: at distance 60 and a 60 degree field it is 2 * 60 *
    // tan(30) = 69.3 units high.
    const float height = camera.orthographic
                             ? 2.f * camera.orthographicSize
                             : 2.f * distance * std::tan(0.5f * camera.fieldOfView * engine::math::DEG2RAD);
    const float width = height * camera.aspect();
    // Covers the view whatever the picture's shape: the larger of the two scales wins.
    const engine::Vector2 size = glm::max(out->sprite->worldSize(), engine::Vector2(1e-4f));
    // A 40 x 70 view over a 20 x 20 sprite gives 2 and 3.5; 3.5 wins and the sides run over.
    const float scale = std::max(width / size.x, height / size.y);
    transform().SetLocalPositionAndRotation(engine::Vector3(0.f, 0.f, distance), engine::math::Identity());
    transform().SetLocalScale(engine::Vector3(scale, scale, 1.f));
}

void ThemeBackdrop::VisitRefs(engine::RefVisitor& visitor) {
    engine::Behaviour::VisitRefs(visitor);
    visitor(image)(picture);
}
