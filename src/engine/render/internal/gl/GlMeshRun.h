#pragma once
#include <epoxy/gl.h>

#include <vector>

#include "engine/render/DrawList.h"

namespace engine::gl {

/// Consecutive items that differ only in their streamed geometry (a moving pile's trails)
/// drawn as one: their vertices go to the GPU in one upload and one draw, in the order
/// they came, so blending gives the same picture as drawing them one by one.
class GlMeshRun {
  public:
    GlMeshRun() = default;
    ~GlMeshRun();
    GlMeshRun(const GlMeshRun&) = delete;
    GlMeshRun& operator=(const GlMeshRun&) = delete;

    /// How many items from `first` on can be drawn with it (1 when it goes alone).
    static size_t Length(const std::vector<DrawItem>& items, size_t first);
    /// Uploads `count` items' meshes as one and binds its vertex array; returns the number
    /// of indices to draw.
    GLsizei Upload(const DrawItem* items, size_t count);

  private:
    void Create();
    GLuint m_vao = 0, m_vbo = 0, m_ibo = 0;
    std::vector<float> m_vertices;
    std::vector<uint32_t> m_indices;
};

}  // namespace engine::gl
