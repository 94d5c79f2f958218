#pragma once
#include <epoxy/gl.h>

namespace engine::gl {

/// A stored picture of a camera's opaque meshes (colour and depth), plus what the
/// shadow-casting light adds to those that receive shadows, so that shadows can be taken
/// away from the stored picture where they fall.
class GlStaticLayer {
  public:
    ~GlStaticLayer();
    /// (Re)creates the targets at the frame's size; false when the driver refuses them.
    bool Ensure(int width, int height);
    void Release();
    /// Copies the frame (colour and depth) in, or back out over the frame.
    void Store(GLuint frameFbo) const;
    void Restore(GLuint frameFbo) const;
    /// Binds the key light's target (its own colour, the stored depth), cleared to black.
    void BeginKeyLight() const;
    GLuint keyTexture() const { return m_keyTex; }

  private:
    void Blit(GLuint from, GLuint to) const;
    int m_width = 0, m_height = 0;
    GLuint m_fbo = 0, m_color = 0, m_depth = 0;
    GLuint m_keyFbo = 0, m_keyTex = 0;
};

}  // namespace engine::gl
