#pragma once
#include <string>

namespace engine::sdl {

/// SDL2 is opened when a window, a sound device or a game pad is first asked for, not at
/// the program's start: a headless run never maps it and the many libraries it brings.
/// True once its entry points are there; else false with `error` saying why. Any thread.
bool Load(std::string* error = nullptr);

/// The address of SDL's function `name`; Load() must have succeeded (a call before it is
/// a fault of the engine and stops the program with that said).
void* Symbol(const char* name);

}  // namespace engine::sdl
