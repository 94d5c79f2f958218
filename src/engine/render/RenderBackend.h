#pragma once
#include <span>
#include <string>
#include <vector>

#include "engine/render/DebugLines.h"
#include "engine/render/DrawList.h"
#include "engine/render/Lighting.h"
#include "engine/render/RenderContext.h"
#include "engine/render/Renderer.h"

namespace engine {

/// What a backend does with a frame the renderer has sorted. Internal to the module.
class RenderBackend {
  public:
    virtual ~RenderBackend() = default;

    virtual int width() const = 0;
    virtual int height() const = 0;
    virtual void BeginFrame() = 0;
    virtual void DrawShadowMap(const FrameLighting& lighting, const DrawList& casters) = 0;
    virtual void DrawCamera(const DrawList& list, const FrameLighting& lighting, bool fromOverlay) = 0;
    /// The frame's cameras in order, every list collected before the first is drawn, so a
    /// backend may spare what a later camera paints over.
    virtual void DrawCameras(std::span<DrawList* const> lists, const FrameLighting& lighting) {
        for (DrawList* list : lists) DrawCamera(*list, lighting, false);
    }
    virtual RenderContext& overlay() = 0;
    virtual void DrawDebugLines(const CameraView& view, const std::vector<DebugLines::Line>& lines) = 0;
    /// Resolves, shows the frame and handles the window's events.
    virtual void EndFrame() = 0;
    virtual bool Screenshot(const std::string& path, std::string* error) = 0;
    virtual void Finish() {}
    virtual void SetSize(int width, int height) = 0;
    virtual Window* window() { return nullptr; }
    virtual const FrameRecord* record() const { return nullptr; }
    virtual FrameStats& stats() = 0;
};

}  // namespace engine

namespace engine::detail {
/// Builds and draws one camera's lists now (the frame's cameras and RenderContext::DrawCamera).
void RenderCameraNow(Camera& camera, const Rect& viewport, bool fromOverlay);
}  // namespace engine::detail
