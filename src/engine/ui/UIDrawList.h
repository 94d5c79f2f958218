#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Rect.h"
#include "engine/render/RenderContext.h"
#include "engine/render/Texture.h"

namespace engine {

class Camera;

/// A run of triangles sharing a texture and a clip rectangle, or a camera drawn into a
/// screen rectangle at this point of the UI (3D shown inside the UI).
struct UIBatch {
    enum class Kind { Triangles, Camera };
    Kind kind = Kind::Triangles;
    TexturePtr texture;
    bool clipped = false;
    Rect clip;  ///< screen pixels, when clipped
    uint32_t firstIndex = 0;
    uint32_t indexCount = 0;
    Camera* camera = nullptr;  ///< Kind::Camera: valid for the frame the list was built in
    Rect viewport;             ///< Kind::Camera: screen pixels
    uint32_t cullingMask = 0;
};

/// The UI of one frame: every canvas's geometry in drawing order, batched by texture and
/// clip; vertices in screen pixels (origin bottom-left). Built on the CPU whatever the
/// backend; the renderer's overlay draws it, tests inspect it.
class UIDrawList {
  public:
    void Clear();
    /// State for the triangles that follow; a change opens a new batch.
    void SetTexture(const TexturePtr& texture);
    void SetClip(bool clipped, const Rect& clip);
    uint32_t AddVertex(Vector2 screen, Vector2 uv, const Color& color);
    void AddTriangle(uint32_t a, uint32_t b, uint32_t c);
    void AddCamera(Camera* camera, const Rect& viewport, uint32_t cullingMask);

    /// A point to roll back to (geometry that turned out to be off screen).
    struct Mark {
        size_t vertices, indices, batches;
        uint32_t lastBatchIndices;
    };
    Mark GetMark() const;
    void Rollback(const Mark& mark);

    const std::vector<UiVertex>& vertices() const { return m_vertices; }
    const std::vector<uint32_t>& indices() const { return m_indices; }
    const std::vector<UIBatch>& batches() const { return m_batches; }
    size_t triangleCount() const { return m_indices.size() / 3; }

  private:
    UIBatch& OpenBatch();

    std::vector<UiVertex> m_vertices;
    std::vector<uint32_t> m_indices;
    std::vector<UIBatch> m_batches;
    TexturePtr m_texture;
    bool m_clipped = false;
    Rect m_clip;
};

}  // namespace engine
