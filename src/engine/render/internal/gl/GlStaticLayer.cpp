/*
 * Keeps an offscreen copy of a frame's colour and depth, plus a second colour target that shares
 * the same depth buffer. Ensure has to succeed first, since the other calls use the framebuffers
 * and size it sets up. Store copies a frame in, BeginKeyLight opens a pass against the stored
 * depth, and Restore copies colour and depth back out. Store and Restore leave the frame's
 * framebuffer bound, BeginKeyLight its own, and the scissor test stays off after all three.
 */
#include "engine/render/internal/gl/GlStaticLayer.h"

namespace engine::gl {
namespace {

// The default minifying filter expects mipmaps; with level 0 alone the texture would be incomplete
// when sampled, so the filter has to be set.
GLuint ColorTexture(int width, int height) {
    GLuint t = 0;
    glGenTextures(1, &t);
    glBindTexture(GL_TEXTURE_2D, t);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    return t;
}

}  // namespace

GlStaticLayer::~GlStaticLayer() {
    Release();
}

void GlStaticLayer::Release() {
    GLuint fbos[2] = {m_fbo, m_keyFbo};
    GLuint textures[2] = {m_color, m_keyTex};
    // Only names that exist: a backend that never got a context must not call into GL.
    if (fbos[0] || fbos[1]) glDeleteFramebuffers(2, fbos);
    if (textures[0] || textures[1]) glDeleteTextures(2, textures);
    if (m_depth) glDeleteRenderbuffers(1, &m_depth);
    m_fbo = m_color = m_depth = m_keyFbo = m_keyTex = 0;
    m_width = m_height = 0;
}

bool GlStaticLayer::Ensure(int width, int height) {
    if (m_fbo && width == m_width && height == m_height) return true;
    Release();
    m_width = width;
    m_height = height;
    // The same formats as the frame, so copies are plain copies.
    m_color = ColorTexture(width, height);
    glGenRenderbuffers(1, &m_depth);
    glBindRenderbuffer(GL_RENDERBUFFER, m_depth);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, width, height);
    glGenFramebuffers(1, &m_fbo);
    glBindFramebuffer(GL_FRAMEBUFFER, m_fbo);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, m_color, 0);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, m_depth);
    bool ok = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    m_keyTex = ColorTexture(width, height);
    glGenFramebuffers(1, &m_keyFbo);
    glBindFramebuffer(GL_FRAMEBUFFER, m_keyFbo);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, m_keyTex, 0);
    // One depth buffer serves both framebuffers, so whatever is drawn into the key target is
    // tested against the depth that Store copied in.
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, m_depth);
    ok = ok && glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    // Zeroing the names also makes the next Ensure try again instead of leaving through the early
    // return.
    if (!ok) Release();
    return ok;
}

void GlStaticLayer::Blit(GLuint from, GLuint to) const {
    glDisable(GL_SCISSOR_TEST);  // a blit obeys the scissor
    glBindFramebuffer(GL_READ_FRAMEBUFFER, from);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, to);
    // GL accepts only GL_NEAREST when depth is part of a blit.
    glBlitFramebuffer(0, 0, m_width, m_height, 0, 0, m_width, m_height,
                      GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT, GL_NEAREST);
}

void GlStaticLayer::Store(GLuint frameFbo) const {
    Blit(frameFbo, m_fbo);
    glBindFramebuffer(GL_FRAMEBUFFER, frameFbo);
}

void GlStaticLayer::Restore(GLuint frameFbo) const {
    Blit(m_fbo, frameFbo);
    glBindFramebuffer(GL_FRAMEBUFFER, frameFbo);
}

void GlStaticLayer::BeginKeyLight() const {
    glBindFramebuffer(GL_FRAMEBUFFER, m_keyFbo);
    glDisable(GL_SCISSOR_TEST);
    glClearColor(0, 0, 0, 0);
    // Colour only: clearing depth here would wipe the stored depth that Restore still has to copy
    // out.
    glClear(GL_COLOR_BUFFER_BIT);
}

}  // namespace engine::gl
