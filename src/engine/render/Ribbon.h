#pragma once
#include <vector>

#include "engine/render/Mesh.h"

namespace engine {

struct CameraView;

/// A strip through points that turns its face to the camera (lines and trails).
struct RibbonPoint {
    Vector3 position;
    float width = 0.1f;
    Color color = Color::White();
};

/// Fills `out` with the strip; u runs 0..1 along it. Fewer than two points give nothing.
void BuildRibbon(const std::vector<RibbonPoint>& points, const CameraView& view, Mesh& out);

}  // namespace engine
