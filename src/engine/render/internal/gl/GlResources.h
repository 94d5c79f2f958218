#pragma once
#include <epoxy/gl.h>

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "engine/render/Mesh.h"
#include "engine/render/Texture.h"

namespace engine::gl {

/// GPU copies of meshes and textures, keyed by their ids, refreshed when their version
/// moves and dropped when unused for a while (their owners may be gone).
class GlResources {
  public:
    ~GlResources();

    struct GpuMesh {
        GLuint vao = 0, vbo = 0, ibo = 0;
        uint64_t version = 0;
        GLsizei indexCount = 0;
        int lastUsed = 0;
    };
    /// Binds the mesh's vertex array (uploading it first when needed).
    const GpuMesh& BindMesh(const Mesh& mesh);
    /// Binds `tex` (or white) on `unit`.
    GLuint BindTexture(const Texture* tex, int unit);
    /// The GL name of `tex`, kept for as long as the texture's id is asked for (never
    /// dropped: outside code such as the GUI holds on to it).
    GLuint TextureName(const Texture& tex);

    /// Floats per vertex on the GPU: position, normal, uv, colour.
    static constexpr size_t VERTEX_FLOATS = 12;
    /// Appends `mesh`'s vertices as the GPU takes them.
    static void AppendVertices(const Mesh& mesh, std::vector<float>& out);
    /// Points the bound vertex array's attributes at the bound buffer of such vertices.
    static void DescribeVertices();

    /// Once a frame: forgets copies unused for `maxAge` frames.
    void EndFrame(int maxAge = 600);

  private:
    struct GpuTexture {
        GLuint name = 0;
        uint64_t version = 0;
        int lastUsed = 0;
        bool pinned = false;
    };
    void Upload(const Mesh& mesh, GpuMesh& g);
    void UploadPatches(const Texture& tex, GpuTexture& g);
    void Upload(const Texture& tex, GpuTexture& g);
    GpuTexture& Ensure(const Texture& tex);

    std::unordered_map<uint64_t, GpuMesh> m_meshes;
    std::unordered_map<uint64_t, GpuTexture> m_textures;
    std::vector<float> m_scratch;
    int m_frame = 0;
};

}  // namespace engine::gl
