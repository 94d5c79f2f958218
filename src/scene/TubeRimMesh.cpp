// The tube's lip: a round bead along the top of the glass, so the opening reads as clearly as
// the floor does, whatever the section.
#include <cmath>

#include "engine/render/MeshWriter.h"
#include "scene/TubeGeometry.h"

using engine::Vector2;
using engine::Vector3;

namespace {
constexpr int BEAD_SIDES = 12;      // a multiple of four: the bead reaches its full height
constexpr float BEAD_SCALE = 0.8f;  ///< the bead's radius over the glass's thickness
constexpr float MIN_BEAD = 0.035f;
}  // namespace

engine::MeshPtr TubeGeometry::RimMesh() const {
    engine::MeshWriter w("TubeRim");
    const Ring& top = m_Rings.back();
    const float glass = m_Desc.glassThickness;
    Ring outer = top;
    outer.scale += Vector2(glass);
    const size_t n = m_Section.size();
    const float radius = std::max(glass * BEAD_SCALE, MIN_BEAD);
    std::vector<std::vector<uint32_t>> rings(n);
    for (size_t k = 0; k < n; ++k) {
        const Vector2 in = Point(top, k), out = Point(outer, k);
        const Vector2 centre = 0.5f * (in + out);
        // Outward across the wall: where the inner and outer edges part.
        const Vector2 across = glm::length(out - in) > 1e-5f ? glm::normalize(out - in) : Vector2(1.f, 0.f);
        for (int s = 0; s < BEAD_SIDES; ++s) {
            const float a = 2.f * engine::math::PI * float(s) / float(BEAD_SIDES);
            const Vector3 normal(std::cos(a) * across.x, std::sin(a), std::cos(a) * across.y);
            const Vector3 p = Vector3(centre.x, top.y, centre.y) + radius * normal;
            rings[k].push_back(w.Vertex(p, normal, {float(k) / float(n), float(s) / float(BEAD_SIDES)}));
        }
    }
    for (size_t k = 0; k < n; ++k) {
        const std::vector<uint32_t>&a = rings[k], &b = rings[(k + 1) % n];
        for (int s = 0; s < BEAD_SIDES; ++s) {
            const int t = (s + 1) % BEAD_SIDES;
            w.Quad(a[size_t(s)], b[size_t(s)], b[size_t(t)], a[size_t(t)]);
        }
    }
    return w.Finish();
}
