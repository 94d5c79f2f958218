/*
 * Turns a line of points into a flat strip that faces the camera. Each point gives two vertices,
 * half a width to either side, and neighbouring points are joined by two triangles.
 */
#include "engine/render/Ribbon.h"

#include "engine/render/DrawList.h"

namespace engine {
namespace {

Vector3 Side(const Vector3& tangent, const Vector3& toCamera) {
    Vector3 s = glm::cross(tangent, toCamera);
    const float len = glm::length(s);
    // When the line points at the camera the cross product vanishes. The small z keeps this
    // fallback usable for a vertical line too: (0, 1, 0) gives (1, 0, 0) after normalizing.
    if (len < 1e-6f) s = glm::cross(tangent, Vector3(0, 1, 0.001f));
    return glm::normalize(s);
}

}  // namespace

void BuildRibbon(const std::vector<RibbonPoint>& pts, const CameraView& view, Mesh& out) {
    const size_t n = pts.size();
    if (n < 2) return;
    float total = 0.f;
    for (size_t i = 1; i < n; ++i) total += glm::length(pts[i].position - pts[i - 1].position);
    float run = 0.f;
    for (size_t i = 0; i < n; ++i) {
        if (i > 0) run += glm::length(pts[i].position - pts[i - 1].position);
        // The direction runs from the previous to the next point, which smooths bends; the ends
        // use themselves for the missing neighbour.
        const Vector3 prev = pts[i > 0 ? i - 1 : i].position, next = pts[i + 1 < n ? i + 1 : i].position;
        Vector3 tangent = next - prev;
        if (glm::length(tangent) < 1e-7f) tangent = Vector3(1, 0, 0);
        tangent = glm::normalize(tangent);
        const Vector3 toCam =
            view.orthographic ? -view.forward : glm::normalize(view.position - pts[i].position);
        const Vector3 side = Side(tangent, toCam) * (0.5f * pts[i].width);
        // Follows distance, not point count: points at 0, 1 and 4 get u = 0, 0.25 and 1.
        const float u = total > 0.f ? run / total : 0.f;
        for (float s : {-1.f, 1.f}) {
            out.positions.push_back(pts[i].position + side * s);
            out.normals.push_back(toCam);
            out.uvs.emplace_back(u, s < 0 ? 0.f : 1.f);
            out.colors.push_back(pts[i].color);
        }
        if (i + 1 < n) {
            // Indices count from zero, so `out` must arrive without vertices. Point 1 gives
            // triangles 2, 4, 5 and 2, 5, 3.
            const uint32_t a = uint32_t(2 * i);
            out.indices.insert(out.indices.end(), {a, a + 2, a + 3, a, a + 3, a + 1});
        }
    }
    out.RecalculateBounds();
    out.MarkChanged();
}

}  // namespace engine
