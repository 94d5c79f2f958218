// What a later camera's balls paint over is not shaded by the cameras before it: their
// cores go into the earlier camera's depth buffer at the near plane first.
#include "engine/render/internal/gl/GlBackendImpl.h"
#include "engine/render/internal/gl/GlDrawHelpers.h"
#include "engine/render/internal/gl/GlPassTimer.h"
#include "engine/render/internal/gl/GlShaderSource.h"
#include "engine/time/Log.h"

namespace engine::gl {

void GlBackend::DrawCameras(std::span<DrawList* const> lists, const FrameLighting& lighting) {
    for (size_t i = 0; i < lists.size(); ++i) {
        m_cover = m_options.spareCoveredPixels ? CoveringBalls(lists, i) : nullptr;
        DrawCamera(*lists[i], lighting, false);
    }
    m_cover = nullptr;
}

const DrawList* GlBackend::CoveringBalls(std::span<DrawList* const> lists, size_t camera) {
    const CameraView& v = lists[camera]->view();
    for (size_t j = camera + 1; j < lists.size(); ++j) {
        const CameraView& later = lists[j]->view();
        // Its balls must land on every pixel they cover whatever was there: the camera
        // starts from a cleared depth over the same pixels.
        if (lists[j]->balls().empty() || later.clearFlags == CameraClearFlags::Nothing) continue;
        if (SamePixels(later.viewport, v.viewport)) return lists[j];
    }
    return nullptr;
}

void GlBackend::DrawCover(const DrawList& cover) {
    GlPassTimer t("cover");
    m_ballScratch.clear();
    for (const BallEntry& b : cover.balls()) m_ballScratch.push_back(b.instance);
    if (!m_options.hideOccludedBalls) {
        m_coverOcclusion.Compute(cover.view(), cover.view().viewport, m_ballScratch,
                                 ImpostorOcclusion::Shape::Impostor);
        m_coverOcclusion.CoveredRects(m_coverRects);
    } else {
        // The balls' camera finds the same balls hidden: it takes this answer.
        m_viewOcclusion.Compute(cover.view(), cover.view().viewport, m_ballScratch,
                                ImpostorOcclusion::Shape::Impostor);
        m_occlusionOf = &cover;
        m_viewOcclusion.CoveredRects(m_coverRects);
    }
    if (m_coverRects.empty()) return;
    m_stats.coveredRects += int(m_coverRects.size());
    m_coverVertices.clear();
    for (const Rect& r : m_coverRects) {
        for (const Vector2& p : {Vector2(r.x, r.y), Vector2(r.xMax(), r.y), Vector2(r.xMax(), r.yMax()),
                                 Vector2(r.x, r.yMax())}) {
            m_coverVertices.push_back({p, Vector2(0.f), Color::White()});
        }
    }
    if (!m_coverProgram.built()) {
        std::string error;
        if (!m_coverProgram.Build("cover", COVER_VS, COVER_FS, &error)) Log::Error("renderer: " + error);
    }
    if (!m_coverProgram.built()) return;
    glDisable(GL_BLEND);
    glDisable(GL_CULL_FACE);
    glEnable(GL_DEPTH_TEST);
    glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
    glDepthMask(GL_TRUE);
    glDepthFunc(GL_ALWAYS);
    glDepthRange(0.0, 0.0);  // the near plane: nothing the camera draws there passes
    m_coverProgram.Use();
    m_coverProgram.Set("uScreen", Vector2(float(m_targets.width()), float(m_targets.height())));
    DrawCoverQuads();
    glDepthRange(0.0, 1.0);
    glDepthFunc(GL_LEQUAL);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
}

void GlBackend::DrawCoverQuads() {
    const size_t quads = m_coverVertices.size() / 4;
    m_indexScratch.clear();
    for (uint32_t q = 0; q < quads; ++q) {
        const uint32_t b = q * 4;
        m_indexScratch.insert(m_indexScratch.end(), {b, b + 1, b + 2, b, b + 2, b + 3});
    }
    glBindVertexArray(m_uiVao);
    glBindBuffer(GL_ARRAY_BUFFER, m_uiVbo);
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(m_coverVertices.size() * sizeof(UiVertex)),
                 m_coverVertices.data(), GL_STREAM_DRAW);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, m_uiIbo);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(m_indexScratch.size() * sizeof(uint32_t)),
                 m_indexScratch.data(), GL_STREAM_DRAW);
    glDrawElements(GL_TRIANGLES, GLsizei(m_indexScratch.size()), GL_UNSIGNED_INT, nullptr);
    glBindVertexArray(0);
    m_stats.drawCalls++;
}

}  // namespace engine::gl
