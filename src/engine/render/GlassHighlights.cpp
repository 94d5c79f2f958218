#include "engine/render/GlassHighlights.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

/// The narrowest cone (axis, half angle) found around three unit directions: their mean.
struct Cone {
    Vector3 axis{0, 1, 0};
    float angle = 0.f;
};

float Angle(const Vector3& a, const Vector3& b) {
    return std::acos(std::clamp(glm::dot(a, b), -1.f, 1.f));
}

Cone Around(const Vector3& a, const Vector3& b, const Vector3& c) {
    Cone cone;
    const Vector3 sum = a + b + c;
    const float len = glm::length(sum);
    if (len < 1e-4f) {
        cone.angle = 3.14159265f;  // spread all round: no bound
        return cone;
    }
    cone.axis = sum / len;
    cone.angle = std::max({Angle(cone.axis, a), Angle(cone.axis, b), Angle(cone.axis, c)});
    return cone;
}

/// The cosine below which light `i`'s lobe stays under VISIBLE.
float VisibleCos(const FrameLighting& L, int i) {
    const Vector3& c = L.color[i];
    const float level = 1.4f * (c.x + c.y + c.z) * 0.333f;  // the shader's highlight weight
    if (level <= GlassHighlights::VISIBLE) return 2.f;      // never visible
    return 1.f + std::log2(GlassHighlights::VISIBLE / level) / GlassHighlights::LOBE_K;
}

}  // namespace

bool GlassHighlights::CanShow(const Mesh& mesh, const Matrix4x4& model, const CameraView& view,
                              const FrameLighting& L) {
    if (L.count == 0 || mesh.normals.size() != mesh.positions.size()) return L.count > 0;
    const glm::mat3 toWorld = glm::transpose(glm::inverse(glm::mat3(model)));
    std::vector<Vector3> n(mesh.positions.size()), v(mesh.positions.size());
    for (size_t j = 0; j < n.size(); ++j) {
        n[j] = glm::normalize(toWorld * mesh.normals[j]);
        const Vector3 p = Vector3(model * Vector4(mesh.positions[j], 1.f));
        v[j] = view.orthographic ? -view.forward : glm::normalize(view.position - p);
    }
    for (int i = 0; i < L.count; ++i) {
        const float visible = VisibleCos(L, i);
        if (visible > 1.f) continue;
        const float reach = std::acos(std::clamp(visible, -1.f, 1.f));
        for (size_t t = 0; t + 2 < mesh.indices.size(); t += 3) {
            const uint32_t a = mesh.indices[t], b = mesh.indices[t + 1], c = mesh.indices[t + 2];
            const Cone normals = Around(n[a], n[b], n[c]);
            const Vector3 l = L.direction[i];
            const Cone halves =
                Around(glm::normalize(v[a] - l), glm::normalize(v[b] - l), glm::normalize(v[c] - l));
            // Either side may face the eye (the shader turns the normal towards it).
            const float apart = std::min(Angle(normals.axis, halves.axis), Angle(-normals.axis, halves.axis));
            if (apart - normals.angle - halves.angle < reach) return true;
        }
    }
    return false;
}

}  // namespace engine
