/*
 * Rounds float rectangles to whole pixels for GL and maps shader kinds to program modes and blend
 * functions. SetViewport also goes through ScissorTo, so the scissor test stays on after it.
 */
#pragma once
// Small GL state helpers shared by the backend's drawing files.
#include <epoxy/gl.h>

#include "engine/render/DrawList.h"
#include "engine/render/internal/gl/GlShaderSource.h"

namespace engine::gl {

inline Vector3 Rgb(const Color& c) {
    return {c.r, c.g, c.b};
}

inline int ModeOf(ShaderKind k) {
    switch (k) {
        case ShaderKind::Lit:
            return MODE_LIT;
        case ShaderKind::Unlit:
            return MODE_UNLIT;
        case ShaderKind::Glass:
            return MODE_GLASS;
        // Additive lands here too: it shares the blended mode and differs only in what Blend sets.
        default:
            return MODE_BLENDED;
    }
}

/// Whether the item samples a texture (else the shader takes white without a lookup).
inline bool Textured(const engine::DrawItem& it) {
    return it.texture || it.material->mainTexture();
}

inline void ScissorTo(const Rect& r) {
    glEnable(GL_SCISSOR_TEST);
    glScissor(GLint(r.x + 0.5f), GLint(r.y + 0.5f), GLsizei(r.width + 0.5f), GLsizei(r.height + 0.5f));
}

// Compares after the rounding the GL calls use, so widths 799.6 and 800.4 match: both become 800.
inline bool SamePixels(const Rect& a, const Rect& b) {
    auto px = [](float v) { return GLint(v + 0.5f); };
    return px(a.x) == px(b.x) && px(a.y) == px(b.y) && px(a.width) == px(b.width) &&
           px(a.height) == px(b.height);
}

inline void SetViewport(const Rect& r) {
    glViewport(GLint(r.x + 0.5f), GLint(r.y + 0.5f), GLsizei(r.width + 0.5f), GLsizei(r.height + 0.5f));
    ScissorTo(r);
}

inline void Blend(ShaderKind k) {
    glEnable(GL_BLEND);
    if (k == ShaderKind::Additive) {
        glBlendFunc(GL_SRC_ALPHA, GL_ONE);
    } else {
        // Alpha takes the source whole, so coverage builds up: 0.5 over 0.5 gives 0.75.
        glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    }
}

}  // namespace engine::gl
