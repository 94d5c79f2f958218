/*
 * Turns the points into one ribbon facing the camera, rebuilt on each Collect because its shape
 * depends on the view.
 */
#include "engine/render/LineRenderer.h"

#include "engine/core/Transform.h"
#include "engine/render/DrawList.h"
#include "engine/render/Ribbon.h"

namespace engine {

void LineRenderer::SetPosition(int index, const Vector3& p) {
    if (index < 0) return;
    // Growing fills the gap with `p` too: index 4 on two points sets 2, 3 and 4.
    if (size_t(index) >= positions.size()) positions.resize(size_t(index) + 1, p);
    positions[size_t(index)] = p;
}

void LineRenderer::Collect(DrawCollector& out, const CameraView& view) {
    if (positions.size() < 2) return;
    std::vector<RibbonPoint> pts;
    pts.reserve(positions.size());
    // At least 1 after the check above, so the division below is sound.
    const float last = float(positions.size() - 1);
    for (size_t i = 0; i < positions.size(); ++i) {
        const float t = float(i) / last;
        const Vector3 p = useWorldSpace ? positions[i] : transform().TransformPoint(positions[i]);
        pts.push_back({p, startWidth + (endWidth - startWidth) * t, Lerp(startColor, endColor, t)});
    }
    Mesh& mesh = out.TransientMesh();
    BuildRibbon(pts, view, mesh);
    // The points are already in world space, hence the identity matrix.
    out.AddMesh(*this, mesh, DrawMaterial(DefaultMaterials::Line()), Matrix4x4(1.f));
}

}  // namespace engine
