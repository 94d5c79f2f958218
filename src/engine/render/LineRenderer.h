#pragma once
#include <vector>

#include "engine/render/Gradient.h"
#include "engine/render/RenderComponent.h"

namespace engine {

/// A camera-facing line through points (the 3D check line).
class LineRenderer final : public RenderComponent {
  public:
    LineRenderer() {
        castShadows = false;
        receiveShadows = false;
    }

    std::vector<Vector3> positions;
    /// Points are in world space; else in the object's space.
    bool useWorldSpace = true;
    float startWidth = 0.05f;
    float endWidth = 0.05f;
    Color startColor = Color::White();
    Color endColor = Color::White();

    void SetPosition(int index, const Vector3& p);
    void Collect(DrawCollector& out, const CameraView& view) override;
};

}  // namespace engine
