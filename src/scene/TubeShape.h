#pragma once
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Mesh.h"

/// A plain glass tube: a closed 2D cross-section (x, z, either winding: it is detected)
/// extruded along +y from y = 0 to `height`. The shop's preview tube is one.
struct TubeShape {
    std::vector<engine::Vector2> section;
    float height = 4.f;
    float wallThickness = 0.08f;
    bool floor = true;
    float floorThickness = 0.08f;

    /// Walls of `wallThickness` around the section, an open top with a rim, and a floor when
    /// asked. Sharp corners of the section stay sharp, gentle ones are smoothed.
    engine::MeshPtr Mesh() const;
};
