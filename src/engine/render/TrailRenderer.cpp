/*
 * Records where the object has been and turns that history into a camera-dependent ribbon.
 * PreRender drops expired points and adds a new one after enough movement; Collect then walks the
 * points from newest to oldest and hands the mesh to the collector. Both use the same clock, so a
 * point's age sets its removal, width and colour.
 */
#include "engine/render/TrailRenderer.h"

#include <algorithm>

#include "engine/core/ScratchBuffer.h"
#include "engine/core/Transform.h"
#include "engine/render/DrawList.h"
#include "engine/render/Ribbon.h"
#include "engine/time/Time.h"

namespace engine {

// Leaves m_points out, so a copy starts without the original's trail.
TrailRenderer::TrailRenderer(const TrailRenderer& other)
    : RenderComponent(other),
      time(other.time),
      startWidth(other.startWidth),
      endWidth(other.endWidth),
      minVertexDistance(other.minVertexDistance),
      colorGradient(other.colorGradient),
      emitting(other.emitting) {}

void TrailRenderer::OnEnable() {
    m_points.clear();
    RenderComponent::OnEnable();
}

void TrailRenderer::PreRender() {
    const float now = Time::time();
    // Points are stored oldest first, so the expired ones form a prefix and the search can stop at
    // the first live one.
    const auto alive = std::find_if(m_points.begin(), m_points.end(),
                                    [&](const Point& pt) { return now - pt.born <= time; });
    m_points.erase(m_points.begin(), alive);
    if (!emitting) return;
    const Vector3 p = transform().position();
    if (m_points.empty() || glm::length(p - m_points.back().position) >= minVertexDistance) {
        m_points.push_back({p, now});
    }
}

void TrailRenderer::Collect(DrawCollector& out, const CameraView& view) {
    if (m_points.empty() || time <= 0.f) return;
    const float now = Time::time();
    ScratchBuffer<RibbonPoint> scratch;
    std::vector<RibbonPoint>& pts = *scratch;
    auto add = [&](const Vector3& pos, float born) {
        // With time 0.5, a point born 0.25 s ago has age 0.5; widths 0.2 to 0 then give 0.1.
        const float age = std::clamp((now - born) / time, 0.f, 1.f);
        pts.push_back({pos, startWidth + (endWidth - startWidth) * age, colorGradient.Evaluate(age)});
    };
    for (auto it = m_points.rbegin(); it != m_points.rend(); ++it) {
        // Recorded points lag the object by up to minVertexDistance; its present position closes
        // that gap.
        if (it == m_points.rbegin() && emitting) add(transform().position(), now);
        add(it->position, it->born);
    }
    // A trail behind something at rest has no length and covers nothing: not worth a draw
    // (a settled pile of balls has one each).
    const bool still = std::all_of(pts.begin(), pts.end(), [&](const RibbonPoint& p) {
        return glm::length(p.position - pts.front().position) < STILL_DISTANCE;
    });
    if (still) return;
    Mesh& mesh = out.TransientMesh();
    BuildRibbon(pts, view, mesh);
    out.AddMesh(*this, mesh, DrawMaterial(DefaultMaterials::Line()), Matrix4x4(1.f));
}

}  // namespace engine
