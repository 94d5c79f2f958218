/*
 * Hands out GL objects for meshes and textures through one lookup path: find or create the map
 * entry by id, stamp it with m_frame, and upload if the version differs or no GL object exists
 * yet. EndFrame() advances m_frame and deletes entries whose stamp has grown too old, so it must
 * run once per frame for the ages to mean frames. Mesh uploads share m_scratch as the interleaving
 * buffer. Each method except AppendVertices() needs the GL context current, the destructor
 * included.
 */
#include "engine/render/internal/gl/GlResources.h"

#include "engine/render/MipChain.h"

namespace engine::gl {

GlResources::~GlResources() {
    for (auto& [id, g] : m_meshes) {
        glDeleteVertexArrays(1, &g.vao);
        glDeleteBuffers(1, &g.vbo);
        glDeleteBuffers(1, &g.ibo);
    }
    for (auto& [id, t] : m_textures) glDeleteTextures(1, &t.name);
}

// Locations 0 to 3 start at bytes 0, 12, 24 and 32 of a 48-byte vertex. GL records the buffer
// bound at each pointer call, so both the vertex array and the GL_ARRAY_BUFFER must be bound
// beforehand.
void GlResources::DescribeVertices() {
    const GLsizei stride = VERTEX_FLOATS * sizeof(float);
    const GLint sizes[4] = {3, 3, 2, 4};
    size_t offset = 0;
    for (GLuint a = 0; a < 4; ++a) {
        glEnableVertexAttribArray(a);
        glVertexAttribPointer(a, sizes[a], GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offset));
        offset += size_t(sizes[a]) * sizeof(float);
    }
}

// Attributes shorter than positions are filled in per vertex: normal up, uv zero, white. Existing
// floats stay: with 24 already in `out`, 3 positions grow it to 60 and vertex 1 starts at float
// 36.
void GlResources::AppendVertices(const Mesh& mesh, std::vector<float>& out) {
    const size_t n = mesh.positions.size();
    const size_t at = out.size();
    out.resize(at + n * VERTEX_FLOATS);
    for (size_t i = 0; i < n; ++i) {
        const Vector3& p = mesh.positions[i];
        const Vector3 nr = i < mesh.normals.size() ? mesh.normals[i] : Vector3(0, 1, 0);
        const Vector2 uv = i < mesh.uvs.size() ? mesh.uvs[i] : Vector2(0);
        const Color c = i < mesh.colors.size() ? mesh.colors[i] : Color::White();
        // This order must match the sizes in DescribeVertices().
        const float vals[VERTEX_FLOATS] = {p.x, p.y, p.z, nr.x, nr.y, nr.z, uv.x, uv.y, c.r, c.g, c.b, c.a};
        std::copy(vals, vals + VERTEX_FLOATS, &out[at + i * VERTEX_FLOATS]);
    }
}

void GlResources::Upload(const Mesh& mesh, GpuMesh& g) {
    if (!g.vao) {
        glGenVertexArrays(1, &g.vao);
        glGenBuffers(1, &g.vbo);
        glGenBuffers(1, &g.ibo);
        glBindVertexArray(g.vao);
        glBindBuffer(GL_ARRAY_BUFFER, g.vbo);
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, g.ibo);
        DescribeVertices();
    } else {
        // The vertex array remembers its index buffer but not the GL_ARRAY_BUFFER binding, so only
        // the latter is bound again.
        glBindVertexArray(g.vao);
        glBindBuffer(GL_ARRAY_BUFFER, g.vbo);
    }
    m_scratch.clear();
    AppendVertices(mesh, m_scratch);
    const GLenum usage = mesh.dynamic ? GL_STREAM_DRAW : GL_STATIC_DRAW;
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(m_scratch.size() * sizeof(float)), m_scratch.data(), usage);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(mesh.indices.size() * sizeof(uint32_t)),
                 mesh.indices.data(), usage);
    g.indexCount = GLsizei(mesh.indices.size());
    g.version = mesh.version();
}

// The returned reference survives later insertions into the map, but not the EndFrame() that
// erases the entry.
const GlResources::GpuMesh& GlResources::BindMesh(const Mesh& mesh) {
    GpuMesh& g = m_meshes[mesh.id()];
    g.lastUsed = m_frame;
    // A new entry has version 0, which a mesh could also report, so the missing vertex array is
    // tested too.
    if (g.version != mesh.version() || !g.vao) {
        Upload(mesh, g);
    } else {
        glBindVertexArray(g.vao);
    }
    return g;
}

void GlResources::Upload(const Texture& tex, GpuTexture& g) {
    if (!g.name) glGenTextures(1, &g.name);
    glBindTexture(GL_TEXTURE_2D, g.name);
    // Rows are tightly packed. At the default alignment of 4, a 5-pixel Alpha8 row would be read
    // as 8 bytes.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    const bool alpha = tex.format() == TextureFormat::Alpha8;
    const GLint internal = alpha ? GL_R8 : GL_RGBA8;
    const GLenum layout = alpha ? GL_RED : GL_RGBA;
    glTexImage2D(GL_TEXTURE_2D, 0, internal, tex.width(), tex.height(), 0, layout, GL_UNSIGNED_BYTE,
                 tex.pixels().data());
    if (alpha) {
        // The single channel is sampled as (1, 1, 1, r): white with the stored value as alpha.
        const GLint swizzle[4] = {GL_ONE, GL_ONE, GL_ONE, GL_RED};
        glTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_RGBA, swizzle);
    }
    const bool mips = tex.filterMode == FilterMode::Trilinear;
    // Made here rather than by glGenerateMipmap: software GL compiles its blit shaders for
    // that, the largest part of the first frame.
    if (mips) {
        int level = 0;
        for (const MipLevel& m :
             MipChainBelow(tex.pixels().data(), tex.width(), tex.height(), tex.bytesPerPixel()))
            glTexImage2D(GL_TEXTURE_2D, ++level, internal, m.width, m.height, 0, layout, GL_UNSIGNED_BYTE,
                         m.pixels.data());
    }
    tex.ReleasePixels();  // generated art: the GPU has it now, and it can be drawn again
    const GLint mag = tex.filterMode == FilterMode::Point ? GL_NEAREST : GL_LINEAR;
    // GL's default minifying filter expects mipmaps, so a texture without them would be incomplete
    // if this were not set.
    const GLint min = mips ? GL_LINEAR_MIPMAP_LINEAR : mag;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, min);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, mag);
    const GLint wrap = tex.wrapMode == WrapMode::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
    g.version = tex.version();
}

// An upload leaves the texture bound on whichever unit is active; a current copy binds nothing.
GlResources::GpuTexture& GlResources::Ensure(const Texture& tex) {
    GpuTexture& g = m_textures[tex.id()];
    g.lastUsed = m_frame;
    if (!g.name || g.version != tex.version()) Upload(tex, g);
    return g;
}

GLuint GlResources::BindTexture(const Texture* tex, int unit) {
    // Chosen before Ensure(), whose upload binds to the active unit. Unit 0 is made active again
    // afterwards.
    glActiveTexture(GLenum(GL_TEXTURE0 + unit));
    GpuTexture& g = Ensure(tex ? *tex : *Texture::White());
    glBindTexture(GL_TEXTURE_2D, g.name);
    glActiveTexture(GL_TEXTURE0);
    return g.name;
}

GLuint GlResources::TextureName(const Texture& tex) {
    GpuTexture& g = Ensure(tex);
    g.pinned = true;
    return g.name;
}

void GlResources::EndFrame(int maxAge) {
    ++m_frame;
    for (auto it = m_meshes.begin(); it != m_meshes.end();) {
        // With maxAge 600, a mesh last used in frame 100 survives while m_frame is 700 and goes at
        // 701.
        if (m_frame - it->second.lastUsed > maxAge) {
            glDeleteVertexArrays(1, &it->second.vao);
            glDeleteBuffers(1, &it->second.vbo);
            glDeleteBuffers(1, &it->second.ibo);
            it = m_meshes.erase(it);
        } else {
            ++it;
        }
    }
    for (auto it = m_textures.begin(); it != m_textures.end();) {
        if (!it->second.pinned && m_frame - it->second.lastUsed > maxAge) {
            glDeleteTextures(1, &it->second.name);
            it = m_textures.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace engine::gl
