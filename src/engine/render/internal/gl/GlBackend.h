#pragma once
#include <memory>
#include <string>

#include "engine/render/RenderBackend.h"

namespace engine {

/// The SDL + OpenGL backend; null with `error` set when no window or context can be had.
std::unique_ptr<RenderBackend> CreateGlBackend(const RendererOptions& options, std::string* error);

}  // namespace engine
