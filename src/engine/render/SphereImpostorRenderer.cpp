/*
 * Turns an object's transform into one ball for the draw list, giving no ball when the radius is
 * not positive.
 */
#include "engine/render/SphereImpostorRenderer.h"

#include <algorithm>

#include "engine/core/Transform.h"
#include "engine/render/DrawList.h"

namespace engine {

float SphereImpostorRenderer::worldRadius() const {
    const Vector3 s = glm::abs(transform().lossyScale());
    // Absolute values keep mirrored scales positive: radius 0.5 at scale (1, -2, 1) gives 1.
    return radius * std::max({s.x, s.y, s.z});
}

void SphereImpostorRenderer::Collect(DrawCollector& out, const CameraView&) {
    const float r = worldRadius();
    if (r <= 0.f) return;
    out.AddImpostor(*this, DrawMaterial(DefaultMaterials::Lit()), transform().position(), r,
                    transform().rotation());
}

}  // namespace engine
