/*
 * Opens the SDL2 shared library once for the whole process and looks up functions in it by name.
 * Load makes the single attempt and keeps its handle or error text; Symbol goes through Load and
 * ends the program when it finds no address. The handle stays open, so addresses already given out
 * remain valid.
 */
#include "engine/sdl/SdlLibrary.h"

#include <dlfcn.h>

#include <cstdio>
#include <cstdlib>
#include <mutex>

namespace engine::sdl {
namespace {

// By its soname, found as the loader finds the libraries the program links.
constexpr char SONAME[] = "libSDL2-2.0.so.0";

struct Library {
    std::once_flag once;
    void* handle = nullptr;
    std::string error;
};

Library& Lib() {
    static Library lib;
    return lib;
}

}  // namespace

bool Load(std::string* error) {
    Library& lib = Lib();
    // A failed attempt is final too: the lambda returns normally, so later calls repeat the stored
    // error without trying again.
    std::call_once(lib.once, [&lib] {
        lib.handle = dlopen(SONAME, RTLD_NOW | RTLD_LOCAL);
        if (!lib.handle) {
            const char* why = dlerror();
            lib.error = std::string("cannot load ") + SONAME + " (" + (why ? why : "not found") + ")";
        }
    });
    if (!lib.handle && error) *error = lib.error;
    return lib.handle != nullptr;
}

void* Symbol(const char* name) {
    std::string why;
    void* fn = Load(&why) ? dlsym(Lib().handle, name) : nullptr;
    if (!fn) {
        std::fprintf(stderr, "plumbix: SDL's %s called without SDL: %s\n", name,
                     why.empty() ? "the library lacks it" : why.c_str());
        std::abort();
    }
    return fn;
}

}  // namespace engine::sdl
