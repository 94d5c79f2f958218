/*
 * Owns the framebuffers a frame is drawn into and the shadow map's depth texture. Resize comes
 * first, as the other frame calls rely on its targets and size. With multisampling, drawing goes
 * to a separate scene framebuffer and Resolve has to run before BlitToWindow or ReadPixels, which
 * read the resolved one; without it, drawing lands in the resolved target directly. The shadow map
 * has its own size and is kept when the frame targets are rebuilt.
 */
#include "engine/render/internal/gl/GlTargets.h"

#include <algorithm>
#include <cstring>

namespace engine::gl {

// The shadow map is deleted here and not in Release, because Resize calls Release and would
// otherwise lose it.
GlTargets::~GlTargets() {
    Release();
    if (m_shadowFbo) glDeleteFramebuffers(1, &m_shadowFbo);
    if (m_shadowTex) glDeleteTextures(1, &m_shadowTex);
}

void GlTargets::Release() {
    // Only names that exist: a backend that never got a context must not call into GL.
    GLuint fbos[2] = {m_sceneFbo, m_resolveFbo};
    GLuint rbs[3] = {m_sceneColor, m_sceneDepth, m_resolveDepth};
    if (fbos[0] || fbos[1]) glDeleteFramebuffers(2, fbos);
    if (rbs[0] || rbs[1] || rbs[2]) glDeleteRenderbuffers(3, rbs);
    if (m_resolveColor) glDeleteTextures(1, &m_resolveColor);
    if (m_copyTex) glDeleteTextures(1, &m_copyTex);
    // A zero m_copyTex makes CopyFrame allocate its texture again, at the new frame size.
    m_sceneFbo = m_sceneColor = m_sceneDepth = m_resolveFbo = m_resolveColor = m_resolveDepth = m_copyTex = 0;
}

bool GlTargets::Resize(int width, int height, int samples, std::string* error) {
    if (width == m_width && height == m_height && m_resolveFbo) return true;
    Release();
    // GL storage of zero width or height would leave the framebuffer incomplete, so a minimised
    // window still gets a 1x1 target.
    m_width = std::max(width, 1);
    m_height = std::max(height, 1);
    GLint maxSamples = 0;
    glGetIntegerv(GL_MAX_SAMPLES, &maxSamples);
    // Zero means no multisampling. With a driver limit of 4, a request for 8 gives 4, while a
    // request for 1 gives 0 and no scene framebuffer is made.
    m_samples = samples > 1 ? std::min(samples, int(maxSamples)) : 0;

    glGenFramebuffers(1, &m_resolveFbo);
    glBindFramebuffer(GL_FRAMEBUFFER, m_resolveFbo);
    glGenTextures(1, &m_resolveColor);
    glBindTexture(GL_TEXTURE_2D, m_resolveColor);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, m_width, m_height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, m_resolveColor, 0);
    glGenRenderbuffers(1, &m_resolveDepth);
    glBindRenderbuffer(GL_RENDERBUFFER, m_resolveDepth);
    // This target needs depth of its own because the scene is drawn straight into it when there is
    // no multisampled framebuffer.
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, m_width, m_height);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, m_resolveDepth);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
        if (error)
            *error =
                "frame target " + std::to_string(m_width) + "x" + std::to_string(m_height) + " is incomplete";
        return false;
    }
    if (m_samples > 0) {
        glGenFramebuffers(1, &m_sceneFbo);
        glBindFramebuffer(GL_FRAMEBUFFER, m_sceneFbo);
        glGenRenderbuffers(1, &m_sceneColor);
        glBindRenderbuffer(GL_RENDERBUFFER, m_sceneColor);
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, m_samples, GL_RGBA8, m_width, m_height);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, m_sceneColor);
        glGenRenderbuffers(1, &m_sceneDepth);
        glBindRenderbuffer(GL_RENDERBUFFER, m_sceneDepth);
        // Colour and depth must have the same sample count, or the framebuffer is incomplete.
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, m_samples, GL_DEPTH_COMPONENT24, m_width, m_height);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, m_sceneDepth);
        if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
            // Fall back to drawing straight into the resolved target.
            glDeleteFramebuffers(1, &m_sceneFbo);
            // The zero name is what Resolve tests to see that there is nothing to resolve. The two
            // renderbuffers keep their names until the next Release.
            m_sceneFbo = 0;
            m_samples = 0;
        }
    }
    BindScene();
    return true;
}

// An unchanged size keeps the texture, switching at most its filter, and returns the result
// remembered from the last completeness check. A new size gives the same texture name new storage,
// whose old depths are lost, so the map has to be drawn again.
bool GlTargets::EnsureShadowMap(int size, bool soft) {
    if (m_shadowTex && m_shadowSize == size) {
        if (soft != m_shadowSoft) SetShadowFilter(soft);
        return m_shadowComplete;
    }
    if (!m_shadowTex) {
        glGenTextures(1, &m_shadowTex);
        glGenFramebuffers(1, &m_shadowFbo);
    }
    m_shadowSize = size;
    glBindTexture(GL_TEXTURE_2D, m_shadowTex);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT24, size, size, 0, GL_DEPTH_COMPONENT, GL_UNSIGNED_INT,
                 nullptr);
    SetShadowFilter(soft);
    // Outside the light's view reads as "lit" without a test in the shader.
    const float lit[4] = {1.f, 1.f, 1.f, 1.f};
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_BORDER);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_BORDER);
    glTexParameterfv(GL_TEXTURE_2D, GL_TEXTURE_BORDER_COLOR, lit);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    // A lookup yields 1 where the reference depth is not beyond the stored one. A reference of 0.7
    // against the border's 1.0 gives 1; against a stored 0.4 it gives 0.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
    glBindFramebuffer(GL_FRAMEBUFFER, m_shadowFbo);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, m_shadowTex, 0);
    // There is no colour attachment, so drawing and reading colour are switched off; otherwise a
    // driver may report the framebuffer as incomplete.
    glDrawBuffer(GL_NONE);
    glReadBuffer(GL_NONE);
    m_shadowComplete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    BindScene();
    return m_shadowComplete;
}

void GlTargets::SetShadowFilter(bool soft) {
    // Linear filtering of a compared lookup blends the four texels' answers: a soft edge
    // for the price of one lookup.
    glBindTexture(GL_TEXTURE_2D, m_shadowTex);
    const GLint filter = soft ? GL_LINEAR : GL_NEAREST;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
    m_shadowSoft = soft;
}

// Merges the samples of each pixel into the single-sampled target. Only colour is copied, so the
// resolved depth is not the scene's after this. Source and destination rectangles are equal
// because GL does not allow scaling a multisampled blit. The read and draw bindings are left on
// different framebuffers.
void GlTargets::Resolve() const {
    if (!m_sceneFbo) return;
    glBindFramebuffer(GL_READ_FRAMEBUFFER, m_sceneFbo);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, m_resolveFbo);
    glBlitFramebuffer(0, 0, m_width, m_height, 0, 0, m_width, m_height, GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

bool GlTargets::BlitToWindow(const ContentRect& to, int windowWidth, int windowHeight) const {
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    // The check comes before any drawing, so a false result means the window was not touched.
    if (glCheckFramebufferStatus(GL_DRAW_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) return false;
    // The whole window is cleared and the picture then covers its part. A 1440x1080 picture in a
    // 1920x1080 window takes this branch because of its width; one that fills the window skips the
    // clear.
    if (to.width < windowWidth || to.height < windowHeight) {
        // The bars beside (or above and below) the picture.
        glViewport(0, 0, windowWidth, windowHeight);
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT);
    }
    glBindFramebuffer(GL_READ_FRAMEBUFFER, m_resolveFbo);
    // At equal size each pixel maps to exactly one pixel, so nearest keeps it unchanged; a scaled
    // picture is smoothed instead.
    const bool sameSize = to.width == m_width && to.height == m_height;
    glBlitFramebuffer(0, 0, m_width, m_height, to.x, to.y, to.x + to.width, to.y + to.height,
                      GL_COLOR_BUFFER_BIT, sameSize ? GL_NEAREST : GL_LINEAR);
    return true;
}

// The texture is made on first use at the full frame size, and the same x and y serve as source
// and destination, so a pixel has the same position in both.
void GlTargets::CopyFrame(int x, int y, int width, int height) {
    if (!m_copyTex) {
        glGenTextures(1, &m_copyTex);
        glBindTexture(GL_TEXTURE_2D, m_copyTex);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, m_width, m_height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    }
    x = std::clamp(x, 0, m_width);
    y = std::clamp(y, 0, m_height);
    // The size is limited by what remains after the clamped origin: in a frame 800 wide, x = 700
    // with width 200 leaves 100. An origin at or past the far edge leaves 0, and the copy is
    // skipped.
    width = std::clamp(width, 0, m_width - x);
    height = std::clamp(height, 0, m_height - y);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, m_sceneFbo ? m_sceneFbo : m_resolveFbo);
    glBindTexture(GL_TEXTURE_2D, m_copyTex);
    if (width > 0 && height > 0) glCopyTexSubImage2D(GL_TEXTURE_2D, 0, x, y, x, y, width, height);
    BindScene();
}

void GlTargets::ReadPixels(std::vector<unsigned char>& out) const {
    const size_t row = size_t(m_width) * 4;
    out.resize(row * size_t(m_height));
    glBindFramebuffer(GL_READ_FRAMEBUFFER, m_resolveFbo);
    // Rows are written without padding, as the row size computed above assumes.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, m_width, m_height, GL_RGBA, GL_UNSIGNED_BYTE, out.data());
    // Top row first, turned in place: a second frame's worth of memory is not needed.
    for (int y = 0; y < m_height / 2; ++y) {
        // GL delivers the bottom row first, so row y trades places with its mirror. With 5 rows, 0
        // swaps with 4 and 1 with 3, while the middle row stays.
        std::swap_ranges(out.begin() + long(size_t(y) * row), out.begin() + long(size_t(y + 1) * row),
                         out.begin() + long(size_t(m_height - 1 - y) * row));
    }
    // Sets every fourth byte, the alpha, to opaque, so that alpha left over from blending does not
    // make the picture see-through.
    for (size_t i = 3; i < out.size(); i += 4) out[i] = 255;
}

}  // namespace engine::gl
