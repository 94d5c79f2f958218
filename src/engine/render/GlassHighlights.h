#pragma once
#include "engine/render/DrawList.h"
#include "engine/render/Lighting.h"
#include "engine/render/Mesh.h"

namespace engine {

/// Whether a glass mesh can show a light's highlight anywhere this frame. Glass highlights
/// are sharp (a mirror-like lobe), so the per-pixel work is wasted when no triangle comes
/// near the mirror angle: each triangle's normals and half vectors are bounded by cones,
/// and the test fails only when even the closest pair stays outside the lobe.
class GlassHighlights {
  public:
    /// The lobe constant the glass shader uses (160 / ln 2) and the level a highlight must
    /// reach to change a pixel (half an 8-bit step).
    static constexpr float LOBE_K = 230.8f;
    static constexpr float VISIBLE = 0.5f / 255.f;

    static bool CanShow(const Mesh& mesh, const Matrix4x4& model, const CameraView& view,
                        const FrameLighting& lights);
};

}  // namespace engine
