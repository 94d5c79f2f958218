// The overlay drawing API (UI toolkit, developer GUI) on GL.
#include "engine/render/internal/gl/GlBackendImpl.h"

namespace engine::gl {

void GlBackend::DrawQuads(const Texture* texture, const UiVertex* vertices, size_t quadCount) {
    m_indexScratch.clear();
    for (uint32_t q = 0; q < quadCount; ++q) {
        const uint32_t b = q * 4;
        // Both triangles share the diagonal from corner 0 to corner 2, so corners must run round
        // the outline; quad 1 gives 4, 5, 6 and 4, 6, 7.
        m_indexScratch.insert(m_indexScratch.end(), {b, b + 1, b + 2, b, b + 2, b + 3});
    }
    // Swapped into a local so that nothing refilling the scratch during the call can disturb these
    // indices, then swapped back to keep its capacity for the next batch.
    std::vector<uint32_t> indices;
    indices.swap(m_indexScratch);
    DrawTriangles(texture, vertices, quadCount * 4, indices.data(), indices.size());
    m_indexScratch.swap(indices);
}

void GlBackend::DrawTriangles(const Texture* texture, const UiVertex* vertices, size_t vertexCount,
                              const uint32_t* indices, size_t indexCount) {
    if (vertexCount == 0 || indexCount == 0) return;
    ClearFrame();
    m_targets.BindScene();
    glViewport(0, 0, m_targets.width(), m_targets.height());
    // Camera passes move the scissor to their own rectangles, so the overlay's is put back before
    // each draw.
    RestoreOverlayScissor();
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glDepthMask(GL_FALSE);
    glEnable(GL_BLEND);
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    m_uiProgram.Use();
    m_uiProgram.Set("uScreen", Vector2(float(m_targets.width()), float(m_targets.height())));
    m_uiProgram.Set("uTex", 0);
    m_res.BindTexture(texture, 0);
    glBindVertexArray(m_uiVao);
    glBindBuffer(GL_ARRAY_BUFFER, m_uiVbo);
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(vertexCount * sizeof(UiVertex)), vertices, GL_STREAM_DRAW);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, m_uiIbo);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(indexCount * sizeof(uint32_t)), indices, GL_STREAM_DRAW);
    glDrawElements(GL_TRIANGLES, GLsizei(indexCount), GL_UNSIGNED_INT, nullptr);
    // Unbound so that a later index buffer binding cannot change this vertex array.
    glBindVertexArray(0);
    // Depth writes go back on because glClear obeys the mask too.
    glDepthMask(GL_TRUE);
    m_stats.drawCalls++;
}

void GlBackend::SetScissor(const Rect& r) {
    m_overlayScissor = true;
    m_scissor = r;
    RestoreOverlayScissor();
}

void GlBackend::ClearScissor() {
    m_overlayScissor = false;
    glDisable(GL_SCISSOR_TEST);
}

void GlBackend::RestoreOverlayScissor() {
    if (!m_overlayScissor) {
        glDisable(GL_SCISSOR_TEST);
        return;
    }
    glEnable(GL_SCISSOR_TEST);
    // Negative sizes are clamped before rounding, since glScissor rejects them and would keep the
    // old rectangle; a width of -5 becomes 0 and hides everything.
    glScissor(GLint(m_scissor.x + 0.5f), GLint(m_scissor.y + 0.5f),
              GLsizei(std::max(m_scissor.width, 0.f) + 0.5f),
              GLsizei(std::max(m_scissor.height, 0.f) + 0.5f));
}

void GlBackend::DrawCamera(Camera& camera, const Rect& screenRect) {
    detail::RenderCameraNow(camera, screenRect, true);
}

}  // namespace engine::gl
