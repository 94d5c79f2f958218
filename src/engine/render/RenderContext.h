#pragma once
#include <cstddef>
#include <cstdint>

#include "engine/core/Math.h"
#include "engine/render/Rect.h"

namespace engine {

class Camera;
class Texture;

/// A vertex of 2D overlay geometry, in screen pixels (origin bottom-left).
struct UiVertex {
    Vector2 position;
    Vector2 uv;
    Color color = Color::White();
};

/// What overlays (the UI toolkit, the developer GUI) draw with, after the cameras. Draws
/// go out in call order, alpha blended, clipped to the scissor rect when one is set.
class RenderContext {
  public:
    virtual ~RenderContext() = default;

    virtual int width() const = 0;
    virtual int height() const = 0;
    /// `quadCount` quads of four vertices each, going round the quad. Null texture: white.
    virtual void DrawQuads(const Texture* texture, const UiVertex* vertices, size_t quadCount) = 0;
    /// Indexed triangles.
    virtual void DrawTriangles(const Texture* texture, const UiVertex* vertices, size_t vertexCount,
                               const uint32_t* indices, size_t indexCount) = 0;
    /// Pixels outside `r` are left alone until ClearScissor.
    virtual void SetScissor(const Rect& r) = 0;
    virtual void ClearScissor() = 0;
    /// Draws `camera`'s view into `screenRect` now, over what is there (3D inside UI). The
    /// camera need not be enabled; its depth buffer is cleared within the rect.
    virtual void DrawCamera(Camera& camera, const Rect& screenRect) = 0;
    /// Brings the GPU copy of `texture` up to date (after Texture::Apply).
    virtual void Upload(const Texture& texture) = 0;
    /// The backend's own handle for a texture (a GL texture name), 0 without one.
    virtual uintptr_t NativeTexture(const Texture& texture) = 0;
};

}  // namespace engine
