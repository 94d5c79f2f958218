// Kept apart: Xlib's macros (None, Bool, Status...) stay out of the rest of the renderer.
#include "engine/render/WindowSystemSize.h"

#include <SDL.h>
#include <SDL_syswm.h>
#include <dlfcn.h>

#if defined(SDL_VIDEO_DRIVER_X11)
#include <X11/Xlib.h>
#endif

namespace engine {

#if defined(SDL_VIDEO_DRIVER_X11)
namespace {

using GetAttributes = Status (*)(Display*, Window, XWindowAttributes*);

/// Xlib's call, from the Xlib an X11 window has already brought in (the program does not
/// link it, so a headless start does not map it).
GetAttributes XlibGetAttributes() {
    static const GetAttributes fn = [] {
        void* xlib = dlopen("libX11.so.6", RTLD_NOW | RTLD_LOCAL);
        return xlib ? reinterpret_cast<GetAttributes>(dlsym(xlib, "XGetWindowAttributes")) : nullptr;
    }();
    return fn;
}

}  // namespace
#endif

bool WindowSystemSize(void* sdlWindow, int& width, int& height) {
#if defined(SDL_VIDEO_DRIVER_X11)
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!sdlWindow || !SDL_GetWindowWMInfo(static_cast<SDL_Window*>(sdlWindow), &info) ||
        info.subsystem != SDL_SYSWM_X11)
        return false;
    const GetAttributes getAttributes = XlibGetAttributes();
    XWindowAttributes attributes;
    if (!getAttributes || !getAttributes(info.info.x11.display, info.info.x11.window, &attributes))
        return false;
    width = attributes.width;
    height = attributes.height;
    return width > 0 && height > 0;
#else
    (void)sdlWindow;
    (void)width;
    (void)height;
    return false;
#endif
}

}  // namespace engine
