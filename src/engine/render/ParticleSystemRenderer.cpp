/*
 * Turns the particles of the object's ParticleSystem into draw data: one instanced draw in mesh
 * mode, otherwise one transient mesh of camera-facing quads. Both paths read size and colour
 * through SizeAt and ColorAt, which apply the over-lifetime settings to the values fixed at birth.
 * Mesh mode without a mesh falls back to quads.
 */
#include "engine/render/ParticleSystemRenderer.h"

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/GameObject.h"
#include "engine/render/DrawList.h"
#include "engine/render/ParticleSystem.h"

namespace engine {
namespace {

float SizeAt(const ParticleSystem& ps, const Particle& p) {
    const float t = std::clamp(p.age / p.lifetime, 0.f, 1.f);
    // Linear from 1 to the end multiplier: size 2 with end 0.5 is 1.5 at half life.
    return p.size * (1.f + (ps.sizeOverLifetimeEnd - 1.f) * t);
}

Color ColorAt(const ParticleSystem& ps, const Particle& p) {
    if (!ps.colorOverLifetimeEnabled) return p.color;
    const Color g = ps.colorOverLifetime.Evaluate(std::clamp(p.age / p.lifetime, 0.f, 1.f));
    return {p.color.r * g.r, p.color.g * g.g, p.color.b * g.b, p.color.a * g.a};
}

}  // namespace

void ParticleSystemRenderer::Collect(DrawCollector& out, const CameraView& view) {
    const ParticleSystem* ps = GetComponent<ParticleSystem>();
    if (!ps || ps->particleCount() == 0) return;
    // World-space particles already hold world positions, so applying the object's matrix would
    // move them twice.
    const Matrix4x4 toWorld = ps->worldSpace() ? Matrix4x4(1.f) : transform().localToWorldMatrix();
    if (renderMode == ParticleRenderMode::Mesh && mesh) {
        CollectMeshes(out, *ps, toWorld);
    } else {
        CollectBillboards(out, view, *ps, toWorld);
    }
}

void ParticleSystemRenderer::CollectMeshes(DrawCollector& out, const ParticleSystem& ps,
                                           const Matrix4x4& toWorld) {
    std::vector<InstanceData> inst;
    inst.reserve(ps.particles().size());
    for (const Particle& p : ps.particles()) {
        Matrix4x4 m = glm::translate(toWorld, p.position) * glm::mat4_cast(math::Euler(p.rotation));
        // Scale is multiplied in last, so it acts first on the vertices and leaves the particle's
        // position alone.
        inst.push_back({glm::scale(m, Vector3(SizeAt(ps, p))), ColorAt(ps, p)});
    }
    out.AddInstanced(*this, *mesh, DrawMaterial(DefaultMaterials::Lit()), inst.data(), inst.size());
}

void ParticleSystemRenderer::CollectBillboards(DrawCollector& out, const CameraView& view,
                                               const ParticleSystem& ps, const Matrix4x4& toWorld) {
    struct Entry {
        Vector3 pos;
        float dist;
        const Particle* p;
    };
    std::vector<Entry> order;
    order.reserve(ps.particles().size());
    for (const Particle& p : ps.particles()) {
        const Vector3 w = Vector3(toWorld * Vector4(p.position, 1.f));
        order.push_back({w, view.SortDistance(w), &p});
    }
    // Descending distance puts far quads first in the index order, so nearer ones blend over them.
    std::sort(order.begin(), order.end(), [](const Entry& a, const Entry& b) { return a.dist > b.dist; });
    // The camera's right and up in world space span each quad.
    const Vector3 fwd = glm::normalize(view.forward);
    const Vector3 right = glm::normalize(glm::cross(view.up, fwd));
    const Vector3 up = glm::cross(fwd, right);
    Mesh& mesh = out.TransientMesh();
    for (const Entry& e : order) {
        const float half = 0.5f * SizeAt(ps, *e.p);
        const float a = e.p->rotation.z * math::DEG2RAD;
        // Rolls the quad about the view axis: at 90 degrees r is up * half and u is -right * half.
        // Both are world-space lengths, so the object's scale spreads local particles apart
        // without enlarging their quads.
        const Vector3 r = (right * std::cos(a) + up * std::sin(a)) * half;
        const Vector3 u = (up * std::cos(a) - right * std::sin(a)) * half;
        const Color c = ColorAt(ps, *e.p);
        const uint32_t base = uint32_t(mesh.positions.size());
        const Vector3 corners[4] = {e.pos - r - u, e.pos + r - u, e.pos + r + u, e.pos - r + u};
        const Vector2 uvs[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
        for (int i = 0; i < 4; ++i) {
            mesh.positions.push_back(corners[i]);
            mesh.normals.push_back(-fwd);
            mesh.uvs.push_back(uvs[i]);
            mesh.colors.push_back(c);
        }
        mesh.indices.insert(mesh.indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
    }
    mesh.RecalculateBounds();
    mesh.MarkChanged();
    // The corners are already in world space, hence the identity matrix.
    out.AddMesh(*this, mesh, DrawMaterial(DefaultMaterials::Particle()), Matrix4x4(1.f));
}

}  // namespace engine
