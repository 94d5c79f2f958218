#pragma once
#include <string>

#include "engine/render/Renderer.h"

namespace test {

/// The renderer on GL in a hidden window of SDL's offscreen driver (no display needed);
/// false with `error` set when the driver has no GL.
inline bool StartOffscreenGl(int width, int height, std::string* error) {
    engine::RendererOptions ro;
    ro.hidden = true;
    ro.videoDriver = "offscreen";
    ro.width = width;
    ro.height = height;
    return engine::Renderer::Init(engine::Backend::GL, ro, error);
}

}  // namespace test
