#pragma once
#include "engine/render/RenderComponent.h"

namespace engine {

/// A ball drawn as a sphere impostor: one quad, the sphere ray-cast per pixel with its
/// skin (the material's _MainTex) turning with the object. Every visible ball with the
/// same look goes into one instanced draw.
class SphereImpostorRenderer final : public RenderComponent {
  public:
    /// In object space; the world radius follows the largest axis of the world scale.
    float radius = 0.5f;

    float worldRadius() const;
    void Collect(DrawCollector& out, const CameraView& view) override;
};

}  // namespace engine
