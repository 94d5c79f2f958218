#pragma once
#include "engine/render/RenderBackend.h"

namespace engine {

/// Draws nothing; writes down what each camera would draw, in order.
class NullBackend final : public RenderBackend, private RenderContext {
  public:
    NullBackend(int width, int height);

    int width() const override { return m_width; }
    int height() const override { return m_height; }
    void BeginFrame() override;
    void DrawShadowMap(const FrameLighting& lighting, const DrawList& casters) override;
    void DrawCamera(const DrawList& list, const FrameLighting& lighting, bool fromOverlay) override;
    RenderContext& overlay() override { return *this; }
    void DrawDebugLines(const CameraView& view, const std::vector<DebugLines::Line>& lines) override;
    void EndFrame() override;
    bool Screenshot(const std::string& path, std::string* error) override;
    void SetSize(int width, int height) override;
    const FrameRecord* record() const override { return &m_last; }
    FrameStats& stats() override { return m_stats; }

  private:
    // RenderContext
    void DrawQuads(const Texture* texture, const UiVertex* vertices, size_t quadCount) override;
    void DrawTriangles(const Texture* texture, const UiVertex* vertices, size_t vertexCount,
                       const uint32_t* indices, size_t indexCount) override;
    void SetScissor(const Rect&) override {}
    void ClearScissor() override {}
    void DrawCamera(Camera& camera, const Rect& screenRect) override;
    void Upload(const Texture&) override {}
    uintptr_t NativeTexture(const Texture&) override { return 0; }

    int m_width, m_height;
    int m_frame = 0;
    /// The frame being written and the last one; they swap at the end of a frame, so the one
    /// written reuses the strings and lists of the frame before last.
    FrameRecord m_current, m_last;
    size_t m_camerasUsed = 0, m_castersUsed = 0;
    FrameStats m_stats;
};

}  // namespace engine
