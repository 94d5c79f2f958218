#pragma once
#include <string>

namespace engine::gl {

/// glGetString as the platform hands it out (SDL_GL_GetProcAddress), not through libepoxy.
using GetStringFn = const unsigned char* (*)(unsigned int name);

/// "3.3 (Core Profile) Mesa 22.3.6" -> 33, "4.6.0 NVIDIA 535" -> 46, "OpenGL ES 3.2" -> 32;
/// 0 when there is no version number.
int ParseGlVersion(const char* version);

/// Whether a context is current and is OpenGL 3.3 or later, asked through `getString`.
/// libepoxy aborts the process when a GL call finds no current context, so this runs
/// before the first call through it; `error` says what was found.
bool CheckGlContext(GetStringFn getString, std::string* error);

}  // namespace engine::gl
