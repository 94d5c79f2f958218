/*
 * Accumulates one frame's vertices, indices and batches. Texture and clip are current state that
 * OpenBatch compares with the last batch, so triangles extend that batch while the state matches
 * and start another when it differs. A mark taken before writing lets the caller undo what was
 * appended since.
 */
#include "engine/ui/UIDrawList.h"

#include <algorithm>

namespace engine {
void UIDrawList::Clear() {
    m_vertices.clear();
    m_indices.clear();
    m_batches.clear();
    m_texture.reset();
    m_clipped = false;
}

void UIDrawList::SetTexture(const TexturePtr& texture) {
    m_texture = texture;
}

void UIDrawList::SetClip(bool clipped, const Rect& clip) {
    m_clipped = clipped;
    m_clip = clipped ? clip : Rect{};
}

uint32_t UIDrawList::AddVertex(Vector2 screen, Vector2 uv, const Color& color) {
    m_vertices.push_back({screen, uv, color});
    return uint32_t(m_vertices.size() - 1);
}

void UIDrawList::AddTriangle(uint32_t a, uint32_t b, uint32_t c) {
    UIBatch& batch = OpenBatch();
    m_indices.push_back(a);
    m_indices.push_back(b);
    m_indices.push_back(c);
    batch.indexCount += 3;
}

void UIDrawList::AddCamera(Camera* camera, const Rect& viewport, uint32_t cullingMask) {
    UIBatch b;
    // A camera entry ends the current run: triangles added after it open a new batch even if
    // texture and clip are unchanged.
    b.kind = UIBatch::Kind::Camera;
    b.camera = camera;
    b.viewport = viewport;
    b.cullingMask = cullingMask;
    b.clipped = m_clipped;
    b.clip = m_clip;
    b.firstIndex = uint32_t(m_indices.size());
    m_batches.push_back(b);
}

UIDrawList::Mark UIDrawList::GetMark() const {
    return {m_vertices.size(), m_indices.size(), m_batches.size(),
            m_batches.empty() ? 0u : m_batches.back().indexCount};
}

// Triangles may have extended a batch that existed before the mark, so cutting the arrays is not
// enough: a batch with 6 indices at the mark and 12 now goes back to 6. The current texture and
// clip are not restored.
void UIDrawList::Rollback(const Mark& mark) {
    m_vertices.resize(mark.vertices);
    m_indices.resize(mark.indices);
    m_batches.resize(mark.batches);
    if (!m_batches.empty()) m_batches.back().indexCount = mark.lastBatchIndices;
}

UIBatch& UIDrawList::OpenBatch() {
    if (!m_batches.empty()) {
        UIBatch& last = m_batches.back();
        if (last.kind == UIBatch::Kind::Triangles && last.texture == m_texture && last.clipped == m_clipped &&
            (!m_clipped || last.clip == m_clip))
            return last;
    }
    UIBatch b;
    b.texture = m_texture;
    b.clipped = m_clipped;
    b.clip = m_clip;
    b.firstIndex = uint32_t(m_indices.size());
    m_batches.push_back(b);
    return m_batches.back();
}

}  // namespace engine
