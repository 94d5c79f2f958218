/*
 * Multiplies local z by world x over world z, leaving x and y alone.
 */
#include "scene/assembly/UniformWorldScale.h"

#include <cmath>

#include "engine/core/Transform.h"

void UniformWorldScale::Apply() {
    const engine::Vector3 world = transform().lossyScale();
    if (world.z == 0.f || world.x == world.z) return;
    engine::Vector3 local = transform().localScale();
    // World (0.5, 0.5, 1) halves local z.
    local.z *= world.x / world.z;
    if (std::isfinite(local.z)) transform().SetLocalScale(local);
}
