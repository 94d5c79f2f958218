#pragma once

namespace engine {

/// The size the window system really gives an SDL window (`SDL_Window*`), in pixels; false
/// when it cannot be asked (not an X11 window). Under X11 without a window manager a
/// full-screen request changes SDL's idea of the size but not the window.
bool WindowSystemSize(void* sdlWindow, int& width, int& height);

}  // namespace engine
