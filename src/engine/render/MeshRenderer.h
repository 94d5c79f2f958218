#pragma once
#include "engine/render/RenderComponent.h"

namespace engine {

/// Draws the mesh of the object's MeshFilter with its material.
class MeshRenderer final : public RenderComponent {
  public:
    void Collect(DrawCollector& out, const CameraView& view) override;
    Vector3 SortCenter() const override;
};

}  // namespace engine
