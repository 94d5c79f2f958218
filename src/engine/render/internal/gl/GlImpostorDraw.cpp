// Balls as impostors: one quad each, the sphere ray-cast per pixel. Their depth pass,
// their colour pass and their shadow casters.
#include <algorithm>
#include <cmath>

#include "engine/render/internal/gl/GlBackendImpl.h"

namespace engine::gl {

void GlBackend::DrawBallInstances(const std::vector<BallInstance>& balls) {
    static const Vector2 CORNERS[4] = {{-1, -1}, {1, -1}, {-1, 1}, {1, 1}};
    m_ballVertices.clear();
    for (const BallInstance& b : balls) {
        for (const Vector2& c : CORNERS) m_ballVertices.push_back({c, b});
    }
    glBindVertexArray(m_ballVao);
    if (balls.size() > m_ballIndexCapacity) {
        m_ballIndexCapacity = std::max(balls.size(), 2 * m_ballIndexCapacity);
        m_indexScratch.clear();
        for (uint32_t i = 0; i < m_ballIndexCapacity; ++i) {
            const uint32_t v = 4 * i;
            m_indexScratch.insert(m_indexScratch.end(), {v, v + 1, v + 2, v + 2, v + 1, v + 3});
        }
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(m_indexScratch.size() * sizeof(uint32_t)),
                     m_indexScratch.data(), GL_STATIC_DRAW);
    }
    glBindBuffer(GL_ARRAY_BUFFER, m_ballVbo);
    const GLsizeiptr bytes = GLsizeiptr(m_ballVertices.size() * sizeof(BallVertex));
    glBufferData(GL_ARRAY_BUFFER, bytes, nullptr, GL_STREAM_DRAW);  // a fresh store: no wait on the last draw
    glBufferSubData(GL_ARRAY_BUFFER, 0, bytes, m_ballVertices.data());
    glDrawElements(GL_TRIANGLES, GLsizei(6 * balls.size()), GL_UNSIGNED_INT, nullptr);
    m_stats.drawCalls++;
}

void GlBackend::DrawBalls(const DrawList& list, bool interior) {
    glDisable(GL_BLEND);
    glDisable(GL_CULL_FACE);
    glDepthMask(GL_TRUE);
    if (!interior) glEnable(GL_SAMPLE_ALPHA_TO_COVERAGE);
    m_stats.balls += int(list.balls().size());  // the hidden ones too: they are in the picture
    for (const BallBatch& batch : list.ballBatches()) {
        // Balls that receive shadows and those that do not use different programs.
        for (bool receive : {true, false}) {
            m_ballScratch.clear();
            for (uint32_t i : batch.balls) {
                const BallEntry& b = list.balls()[i];
                if (b.receiveShadows == receive && !m_viewOcclusion.Hidden(i))
                    m_ballScratch.push_back(b.instance);
            }
            if (m_ballScratch.empty()) continue;
            GlProgram& p = UseBall(MODE_LIT, receive, batch.material->mainTexture() != nullptr);
            SetMaterial(p, *batch.material, nullptr);
            p.Set("uInterior", interior ? 1 : 0);
            DrawBallInstances(m_ballScratch);
        }
    }
    glDisable(GL_SAMPLE_ALPHA_TO_COVERAGE);
}

void GlBackend::DrawBallEdges(const DrawList& list) {
    // The pixels the colour pass left (covered in part) mix what is behind them with the
    // ball's colour a pixel or two further in, both read from a copy of the frame: smooth
    // edges in any draw order, without shading anything twice.
    const Rect r = BallScreenBounds(list);
    if (r.width <= 0.f || r.height <= 0.f) return;
    m_targets.CopyFrame(int(r.x), int(r.y), int(r.width), int(r.height));
    m_ballScratch.clear();
    for (uint32_t i : list.ballsNearestFirst()) {
        if (!m_viewOcclusion.Hidden(i)) m_ballScratch.push_back(list.balls()[i].instance);
    }
    glDisable(GL_BLEND);
    glDisable(GL_CULL_FACE);
    glDepthMask(GL_TRUE);
    glActiveTexture(GL_TEXTURE2);
    glBindTexture(GL_TEXTURE_2D, m_targets.copyTexture());
    glActiveTexture(GL_TEXTURE0);
    // Strictly nearer: a ball's own finished pixels (the same depth) are turned away
    // before any shading, and so is everything in front.
    glDepthFunc(GL_LESS);
    UseBall(MODE_EDGE, false, false);
    DrawBallInstances(m_ballScratch);
    glDepthFunc(GL_LEQUAL);
}

Rect GlBackend::BallScreenBounds(const DrawList& list) const {
    const CameraView& v = list.view();
    const float halfH = 0.5f * v.viewport.height, halfW = 0.5f * v.viewport.width;
    float x0 = 1e30f, y0 = 1e30f, x1 = -1e30f, y1 = -1e30f;
    for (size_t i = 0; i < list.balls().size(); ++i) {
        if (m_viewOcclusion.Hidden(i)) continue;
        const BallEntry& b = list.balls()[i];
        const Vector4 c = v.viewProj * Vector4(Vector3(b.instance.centreRadius), 1.f);
        if (c.w <= 1e-4f) return v.viewport;  // at or behind the eye: take the whole view
        const Vector2 p(v.viewport.x + (c.x / c.w + 1.f) * halfW, v.viewport.y + (c.y / c.w + 1.f) * halfH);
        // The silhouette's reach, with room for perspective and the edge's own pixels.
        const float reach = b.instance.centreRadius.w * v.proj[1][1] * halfH / c.w * 1.3f + 3.f;
        x0 = std::min(x0, p.x - reach);
        y0 = std::min(y0, p.y - reach);
        x1 = std::max(x1, p.x + reach);
        y1 = std::max(y1, p.y + reach);
    }
    x0 = std::max(std::floor(x0), v.viewport.x);
    y0 = std::max(std::floor(y0), v.viewport.y);
    x1 = std::min(std::ceil(x1), v.viewport.x + v.viewport.width);
    y1 = std::min(std::ceil(y1), v.viewport.y + v.viewport.height);
    return Rect(x0, y0, x1 - x0, y1 - y0);
}

void GlBackend::DrawBallCasters(const FrameLighting& L, const DrawList& casters) {
    // Discs across the light at the centre plane: a sphere's shadow is its disc, and the
    // lit half of a ball lies in front of that plane, so it never shades itself. Nearest
    // the light first, so the depth test turns the hidden ones away.
    m_ballScratch.clear();
    for (const BallEntry& b : casters.balls()) {
        if (b.castShadows) m_ballScratch.push_back(b.instance);
    }
    if (m_ballScratch.empty()) return;
    const float size = float(m_targets.shadowSize());
    m_casterOcclusion.Compute(L.shadowView, Rect(0, 0, size, size), m_ballScratch,
                              ImpostorOcclusion::Shape::Disc);
    size_t kept = m_options.hideOccludedBalls ? 0 : m_ballScratch.size();
    for (size_t i = kept; i < m_ballScratch.size(); ++i) {
        if (!m_casterOcclusion.Hidden(i)) m_ballScratch[kept++] = m_ballScratch[i];
    }
    m_ballScratch.resize(kept);
    m_stats.castersHidden += m_casterOcclusion.hiddenCount();
    const Vector3 dir = L.shadowView.forward;
    std::sort(m_ballScratch.begin(), m_ballScratch.end(), [&](const BallInstance& a, const BallInstance& b) {
        return glm::dot(Vector3(a.centreRadius), dir) < glm::dot(Vector3(b.centreRadius), dir);
    });
    UseBall(MODE_DEPTH, false, false);
    DrawBallInstances(m_ballScratch);
}

}  // namespace engine::gl
