#pragma once
#include <string>

namespace engine::gl {

/// GLSL 3.30 sources of the renderer's programs.
extern const char* const MESH_VS;
extern const char* const MESH_FS;
extern const char* const BALL_VS;
extern const char* const BALL_FS;
extern const char* const UI_VS;
extern const char* const UI_FS;
/// Depth only, no colour: rectangles in the target's pixels.
extern const char* const COVER_VS;
extern const char* const COVER_FS;
/// Lights, ambient and the shadow lookup: GLSL spliced into the mesh and ball programs.
extern const char* const LIGHTING_GLSL;

/// Program variants: MODE (below) and SHADOWS (0 none, 1 hard, 2 soft) are compile-time
/// defines, since software GL runs every branch of a shader.
/// MODE_EDGE (balls only): the pixels a ball covers in part, mixed from a copy of the
/// frame: what lies behind, and the ball's own colour a little further in.
/// MODE_KEY_LIGHT: what light 0 alone adds to a lit surface. MODE_APPLY: that, read back
/// from the stored layer, times how much of it the shadow map holds back.
enum MeshMode {
    MODE_LIT = 0,
    MODE_UNLIT = 1,
    MODE_GLASS = 2,
    MODE_BLENDED = 3,
    MODE_DEPTH = 5,
    MODE_EDGE = 6,
    MODE_APPLY = 7,
    MODE_KEY_LIGHT = 8,
    MODE_VERTEX_LIT = 9,  ///< MODE_LIT worked out per vertex (VertexLighting)
};

/// A program variant: which shaders, built with which defines.
struct ShaderVariant {
    bool ball = false;
    int mode = MODE_LIT;
    int shadows = 0;  ///< 0 none, 1 hard, 2 soft
    int lights = 0;
    bool textured = false;
    bool highlights = false;  ///< glass: its per-pixel highlights

    /// The "#define" lines the sources are built with.
    std::string Defines() const;
    /// Distinct for distinct variants.
    int Index() const;
    const char* vertexSource() const { return ball ? BALL_VS : MESH_VS; }
    const char* fragmentSource() const { return ball ? BALL_FS : MESH_FS; }
};

}  // namespace engine::gl
