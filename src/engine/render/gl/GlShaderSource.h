#pragma once

namespace engine::gl {

/// GLSL 3.30 sources of the renderer's programs.
extern const char* const MESH_VS;
extern const char* const MESH_FS;
extern const char* const BALL_VS;
extern const char* const BALL_FS;
extern const char* const UI_VS;
extern const char* const UI_FS;

/// Program variants: MODE (below) and SHADOWS (0 none, 1 hard, 2 soft) are compile-time
/// defines, since software GL runs every branch of a shader.
enum MeshMode { MODE_LIT = 0, MODE_UNLIT = 1, MODE_GLASS = 2, MODE_BLENDED = 3, MODE_DEPTH = 5 };

}  // namespace engine::gl
