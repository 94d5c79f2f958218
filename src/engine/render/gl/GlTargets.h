#pragma once
#include <epoxy/gl.h>

#include <string>
#include <vector>

#include "engine/render/ContentRect.h"

namespace engine::gl {

/// The renderer's own framebuffers: the (multisampled) one cameras draw into, the resolved
/// one that is shown and read back, and the shadow map.
class GlTargets {
  public:
    ~GlTargets();
    /// (Re)creates the frame targets; samples are clamped to GL_MAX_SAMPLES.
    bool Resize(int width, int height, int samples, std::string* error);
    /// (Re)creates the shadow map at `size` texels square; `soft` filters its lookups.
    /// False when the driver cannot draw into it.
    bool EnsureShadowMap(int size, bool soft);

    void BindScene() const { glBindFramebuffer(GL_FRAMEBUFFER, sceneFbo()); }
    /// The framebuffer cameras draw into.
    GLuint sceneFbo() const { return m_sceneFbo ? m_sceneFbo : m_resolveFbo; }
    void BindShadow() const { glBindFramebuffer(GL_FRAMEBUFFER, m_shadowFbo); }
    /// Copies the multisampled frame into the resolved one.
    void Resolve() const;
    /// Copies the resolved frame into the window at `to`, clearing the bars round it; false
    /// when the context has no window surface.
    bool BlitToWindow(const ContentRect& to, int windowWidth, int windowHeight) const;
    /// RGBA rows, top row first.
    void ReadPixels(std::vector<unsigned char>& out) const;
    /// Copies a pixel rectangle of the (single-sampled) frame into copyTexture(), which
    /// shaders may read while drawing into the frame. Leaves the frame bound.
    void CopyFrame(int x, int y, int width, int height);
    GLuint copyTexture() const { return m_copyTex; }

    int width() const { return m_width; }
    int height() const { return m_height; }
    int samples() const { return m_samples; }
    GLuint shadowTexture() const { return m_shadowTex; }
    int shadowSize() const { return m_shadowSize; }

  private:
    void Release();
    void SetShadowFilter(bool soft);
    int m_width = 0, m_height = 0, m_samples = 0;
    GLuint m_sceneFbo = 0, m_sceneColor = 0, m_sceneDepth = 0;
    GLuint m_resolveFbo = 0, m_resolveColor = 0, m_resolveDepth = 0;
    GLuint m_shadowFbo = 0, m_shadowTex = 0;
    GLuint m_copyTex = 0;
    int m_shadowSize = 0;
    bool m_shadowSoft = false, m_shadowComplete = false;
};

}  // namespace engine::gl
