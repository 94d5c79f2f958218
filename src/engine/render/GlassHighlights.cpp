/*
 * Tells which triangles of a glass mesh could show a light's highlight this frame. Prepare turns
 * the vertices into world normals and eye directions, and Shows then tests a triangle against each
 * light by bounding its normals and half vectors with cones. CanShow stops at the first triangle
 * that passes, while Runs tests them in index order and cuts the list into stretches.
 */
#include "engine/render/GlassHighlights.h"

#include <algorithm>
#include <cmath>

#include "engine/core/ScratchBuffer.h"

namespace engine {
namespace {

/// The narrowest cone (axis, half angle) found around three unit directions: their mean.
struct Cone {
    Vector3 axis{0, 1, 0};
    float angle = 0.f;
};

// The clamp keeps rounding, such as a dot product of 1.0000001, from making acos return NaN.
float Angle(const Vector3& a, const Vector3& b) {
    return std::acos(std::clamp(glm::dot(a, b), -1.f, 1.f));
}

Cone Around(const Vector3& a, const Vector3& b, const Vector3& c) {
    Cone cone;
    const Vector3 sum = a + b + c;
    const float len = glm::length(sum);
    // Directions that cancel out have no usable mean. A half angle of pi makes the test in Shows
    // pass, so the triangle counts as lit.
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
    // No cosine reaches 2, so Shows can tell this case by a value above 1 and skip the light.
    if (level <= GlassHighlights::VISIBLE) return 2.f;      // never visible
    // Solves level * 2^(LOBE_K * (cos - 1)) = VISIBLE for cos. White light at intensity 1 gives
    // level 1.4 and a cosine near 0.959, a reach of about 16.5 degrees.
    return 1.f + std::log2(GlassHighlights::VISIBLE / level) / GlassHighlights::LOBE_K;
}

}  // namespace

void GlassHighlights::Prepare(const Mesh& mesh, const Matrix4x4& model, const CameraView& view, Eye& e) {
    // The inverse transpose keeps normals square to the surface under uneven scaling. The loop
    // reads a normal for each position, so callers check that the counts match first.
    const glm::mat3 toWorld = glm::transpose(glm::inverse(glm::mat3(model)));
    e.normals.resize(mesh.positions.size());
    e.toEye.resize(mesh.positions.size());
    for (size_t j = 0; j < e.normals.size(); ++j) {
        e.normals[j] = glm::normalize(toWorld * mesh.normals[j]);
        const Vector3 p = Vector3(model * Vector4(mesh.positions[j], 1.f));
        e.toEye[j] = view.orthographic ? -view.forward : glm::normalize(view.position - p);
    }
}

bool GlassHighlights::Shows(const Eye& e, const uint32_t* tri, const FrameLighting& L) {
    const uint32_t a = tri[0], b = tri[1], c = tri[2];
    const Cone normals = Around(e.normals[a], e.normals[b], e.normals[c]);
    for (int i = 0; i < L.count; ++i) {
        const float visible = VisibleCos(L, i);
        if (visible > 1.f) continue;
        const float reach = std::acos(std::clamp(visible, -1.f, 1.f));
        const Vector3 l = L.direction[i];
        // The light's direction points away from it, so subtracting it adds the direction towards
        // the light, giving the half vector.
        const Cone halves = Around(glm::normalize(e.toEye[a] - l), glm::normalize(e.toEye[b] - l),
                                   glm::normalize(e.toEye[c] - l));
        // Either side may face the eye (the shader turns the normal towards it).
        const float apart = std::min(Angle(normals.axis, halves.axis), Angle(-normals.axis, halves.axis));
        // The closest normal and half vector are at least the axes' angle less both half angles
        // apart: 0.6 with cones of 0.1 each leaves 0.4 radians, outside a reach of 0.29.
        if (apart - normals.angle - halves.angle < reach) return true;
    }
    return false;
}

bool GlassHighlights::CanShow(const Mesh& mesh, const Matrix4x4& model, const CameraView& view,
                              const FrameLighting& L) {
    // Without a normal for each position nothing can be ruled out, so having a light is enough to
    // answer true.
    if (L.count == 0 || mesh.normals.size() != mesh.positions.size()) return L.count > 0;
    thread_local Eye e;
    Prepare(mesh, model, view, e);
    for (size_t t = 0; t + 2 < mesh.indices.size(); t += 3) {
        if (Shows(e, &mesh.indices[t], L)) return true;
    }
    return false;
}

void GlassHighlights::Runs(const Mesh& mesh, const Matrix4x4& model, const CameraView& view,
                           const FrameLighting& L, std::vector<Run>& runs) {
    runs.clear();
    const bool bounded = L.count > 0 && mesh.normals.size() == mesh.positions.size();
    thread_local Eye e;
    if (bounded) Prepare(mesh, model, view, e);
    for (size_t t = 0; t + 2 < mesh.indices.size(); t += 3) {
        const bool shows = bounded ? Shows(e, &mesh.indices[t], L) : L.count > 0;
        if (!runs.empty() && runs.back().highlights == shows) {
            runs.back().count += 3;
        } else {
            runs.push_back({uint32_t(t), 3, shows});
        }
    }
    // A short plain run between two lit ones costs more as its own draw than it saves.
    ScratchBuffer<Run> scratch;
    std::vector<Run>& merged = *scratch;
    for (size_t i = 0; i < runs.size(); ++i) {
        Run r = runs[i];
        // Neighbouring runs differ, so a plain run inside the list has lit ones on both sides; at
        // either end it stays plain. Lit 30, plain 12, lit 6 indices become one lit run of 48.
        if (!r.highlights && r.count < 3 * MIN_PLAIN_RUN && i > 0 && i + 1 < runs.size()) r.highlights = true;
        if (!merged.empty() && merged.back().highlights == r.highlights) {
            merged.back().count += r.count;
        } else {
            merged.push_back(r);
        }
    }
    runs.swap(merged);
}

}  // namespace engine
