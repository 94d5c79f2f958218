/*
 * Turns a GL version string into one comparable number and uses it to decide whether a context
 * will do. CheckGlContext rules out a null function, then a null string, and only then parses, so
 * each failure leaves its own message.
 */
#include "engine/render/internal/gl/GlContextCheck.h"

#include <cctype>
#include <cstdlib>

namespace engine::gl {
namespace {

constexpr unsigned int GL_VERSION_NAME = 0x1F02;  // GL_VERSION

}  // namespace

int ParseGlVersion(const char* version) {
    if (!version) return 0;
    const char* p = version;
    while (*p && !std::isdigit(static_cast<unsigned char>(*p))) ++p;  // "OpenGL ES " prefixes
    char* end = nullptr;
    const long major = std::strtol(p, &end, 10);
    if (end == p || *end != '.' || !std::isdigit(static_cast<unsigned char>(end[1]))) return 0;
    const long minor = std::strtol(end + 1, nullptr, 10);
    if (major <= 0 || major > 99 || minor < 0 || minor > 9) return 0;
    // Versions compare as plain integers because minor is held to one digit: "4.6.0" gives 46,
    // while "3.10" has been turned down above instead of becoming 40.
    return int(major * 10 + minor);
}

bool CheckGlContext(GetStringFn getString, std::string* error) {
    if (!getString) {
        if (error) *error = "the GL library has no glGetString";
        return false;
    }
    const unsigned char* raw = getString(GL_VERSION_NAME);
    if (!raw) {
        if (error) *error = "no current OpenGL context (glGetString(GL_VERSION) gave nothing)";
        return false;
    }
    const char* text = reinterpret_cast<const char*>(raw);
    const int version = ParseGlVersion(text);
    if (version < 33) {
        if (error) *error = std::string("OpenGL \"") + text + "\" found, 3.3 needed";
        return false;
    }
    return true;
}

}  // namespace engine::gl
