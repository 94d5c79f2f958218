/*
 * Merges a stretch of dynamic meshes into one vertex array. Length finds how far the stretch goes,
 * and Upload, given that count, joins the meshes' vertices and indices and leaves the array bound
 * for the caller's draw. The GL objects are made on the first Upload.
 */
#include "engine/render/internal/gl/GlMeshRun.h"

#include <cstring>

#include "engine/render/internal/gl/GlResources.h"

namespace engine::gl {
namespace {

/// Everything but the geometry is the same: one program, material and placement.
bool DrawsWith(const DrawItem& a, const DrawItem& b) {
    // Only `b` is tested for being dynamic and not instanced; Length has already tested the head.
    return b.mesh->dynamic && b.instanceCount == 0 && b.material == a.material && b.texture == a.texture &&
           b.lines == a.lines && b.tint == a.tint && b.uvRect.x == a.uvRect.x && b.uvRect.y == a.uvRect.y &&
           b.uvRect.width == a.uvRect.width && b.uvRect.height == a.uvRect.height &&
           std::memcmp(&a.model, &b.model, sizeof(a.model)) == 0;
}

}  // namespace

GlMeshRun::~GlMeshRun() {
    if (!m_vao) return;
    glDeleteVertexArrays(1, &m_vao);
    GLuint buffers[2] = {m_vbo, m_ibo};
    glDeleteBuffers(2, buffers);
}

size_t GlMeshRun::Length(const std::vector<DrawItem>& items, size_t first) {
    // `first` must be a valid index, as the head is read before any bounds test.
    const DrawItem& head = items[first];
    if (!head.mesh->dynamic || head.instanceCount != 0) return 1;
    size_t n = 1;
    while (first + n < items.size() && DrawsWith(head, items[first + n])) ++n;
    return n;
}

void GlMeshRun::Create() {
    glGenVertexArrays(1, &m_vao);
    glGenBuffers(1, &m_vbo);
    glGenBuffers(1, &m_ibo);
    glBindVertexArray(m_vao);
    glBindBuffer(GL_ARRAY_BUFFER, m_vbo);
    // The vertex array remembers this binding, so Upload gets the index buffer back by binding the
    // array alone; GL_ARRAY_BUFFER is not remembered and is bound again there.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, m_ibo);
    GlResources::DescribeVertices();
}

GLsizei GlMeshRun::Upload(const DrawItem* items, size_t count) {
    if (!m_vao) Create();
    m_vertices.clear();
    m_indices.clear();
    for (size_t i = 0; i < count; ++i) {
        const Mesh& mesh = *items[i].mesh;
        // Each mesh counts its indices from zero: after a first mesh of 4 vertices, index 2 of the
        // second becomes 6.
        const auto base = uint32_t(m_vertices.size() / GlResources::VERTEX_FLOATS);
        GlResources::AppendVertices(mesh, m_vertices);
        for (uint32_t index : mesh.indices) m_indices.push_back(base + index);
    }
    glBindVertexArray(m_vao);
    glBindBuffer(GL_ARRAY_BUFFER, m_vbo);
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(m_vertices.size() * sizeof(float)), m_vertices.data(),
                 GL_STREAM_DRAW);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(m_indices.size() * sizeof(uint32_t)), m_indices.data(),
                 GL_STREAM_DRAW);
    return GLsizei(m_indices.size());
}

}  // namespace engine::gl
