#pragma once
#include "engine/render/RenderComponent.h"

namespace engine {

enum class ParticleRenderMode { Billboard, Mesh };

/// Draws the ParticleSystem on the same object: camera-facing quads (the material's
/// texture, or a soft disc by default) or a given mesh per particle.
class ParticleSystemRenderer final : public RenderComponent {
  public:
    ParticleSystemRenderer() {
        castShadows = false;
        receiveShadows = false;
    }

    ParticleRenderMode renderMode = ParticleRenderMode::Billboard;
    MeshPtr mesh;

    void Collect(DrawCollector& out, const CameraView& view) override;

  private:
    void CollectBillboards(DrawCollector& out, const CameraView& view, const class ParticleSystem& ps,
                           const Matrix4x4& toWorld);
    void CollectMeshes(DrawCollector& out, const ParticleSystem& ps, const Matrix4x4& toWorld);
};

}  // namespace engine
