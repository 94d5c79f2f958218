#pragma once
#include <cstdint>
#include <vector>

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
    /// A stretch of a mesh's index list, in its own order, and whether any of its
    /// triangles can show a highlight.
    struct Run {
        uint32_t first = 0;  ///< index (not triangle) where it starts
        uint32_t count = 0;  ///< indices
        bool highlights = false;
    };
    /// Plain runs shorter than this (triangles) between lit ones join them.
    static constexpr uint32_t MIN_PLAIN_RUN = 8;

    /// The mesh cut into runs, so only triangles that can show a highlight pay for the
    /// per-pixel lobe while the triangles keep their order (blending depends on it).
    static void Runs(const Mesh& mesh, const Matrix4x4& model, const CameraView& view,
                     const FrameLighting& lights, std::vector<Run>& runs);

  private:
    /// World normals and directions to the eye of a mesh's vertices.
    struct Eye {
        std::vector<Vector3> normals, toEye;
    };
    /// Fills `e` (its room kept: a per-thread one serves every frame).
    static void Prepare(const Mesh& mesh, const Matrix4x4& model, const CameraView& view, Eye& e);
    static bool Shows(const Eye& eye, const uint32_t* triangle, const FrameLighting& lights);
};

}  // namespace engine
