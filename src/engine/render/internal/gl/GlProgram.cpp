/*
 * Builds GL programs from source text and remembers uniform locations. Build puts the defines into
 * both stages, compiles them in turn and links; the first failure ends it with that stage's log.
 * Loc then serves the Set overloads, so it needs a linked program: whatever it finds first is
 * kept.
 */
#include "engine/render/internal/gl/GlProgram.h"

#include <vector>

namespace engine::gl {
namespace {

GLuint Compile(GLenum type, const char* src, std::string* error) {
    GLuint s = glCreateShader(type);
    glShaderSource(s, 1, &src, nullptr);
    glCompileShader(s);
    GLint ok = 0;
    glGetShaderiv(s, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        GLint len = 0;
        glGetShaderiv(s, GL_INFO_LOG_LENGTH, &len);
        // At least one zeroed char, so an empty log still reads as an empty string.
        std::vector<char> log(size_t(std::max(len, 1)));
        glGetShaderInfoLog(s, len, nullptr, log.data());
        if (error)
            *error = std::string(type == GL_VERTEX_SHADER ? "vertex" : "fragment") + " shader: " + log.data();
        glDeleteShader(s);
        return 0;
    }
    return s;
}

std::string WithDefines(const char* src, const std::string& defines) {
    std::string s = src;
    const size_t eol = s.find('\n');
    // GLSL wants #version ahead of other directives, so the defines follow the first line; a
    // source without a line break stays as it is.
    if (!defines.empty() && eol != std::string::npos) s.insert(eol + 1, defines);
    return s;
}

}  // namespace

GlProgram::~GlProgram() {
    if (m_id) glDeleteProgram(m_id);
}

bool GlProgram::Build(const char* name, const char* vs, const char* fs, std::string* error,
                      const std::string& defines) {
    std::string why;
    const std::string vsrc = WithDefines(vs, defines), fsrc = WithDefines(fs, defines);
    GLuint v = Compile(GL_VERTEX_SHADER, vsrc.c_str(), &why);
    // Skipped after a vertex failure, so `why` keeps the vertex log.
    GLuint f = v ? Compile(GL_FRAGMENT_SHADER, fsrc.c_str(), &why) : 0;
    if (!v || !f) {
        if (v) glDeleteShader(v);
        if (error) *error = std::string(name) + " " + why;
        return false;
    }
    m_id = glCreateProgram();
    glAttachShader(m_id, v);
    glAttachShader(m_id, f);
    glLinkProgram(m_id);
    // Attached shaders are only marked here; GL frees them along with the program.
    glDeleteShader(v);
    glDeleteShader(f);
    GLint ok = 0;
    glGetProgramiv(m_id, GL_LINK_STATUS, &ok);
    if (!ok) {
        char log[2048] = {0};
        glGetProgramInfoLog(m_id, sizeof(log), nullptr, log);
        if (error) *error = std::string(name) + " program link: " + log;
        return false;
    }
    return true;
}

GLint GlProgram::Loc(const char* name) {
    auto it = m_locs.find(name);
    if (it != m_locs.end()) return it->second;
    // A name the program lacks gives -1, which is cached as well; glUniform calls ignore that
    // location.
    GLint l = glGetUniformLocation(m_id, name);
    m_locs.emplace(name, l);
    return l;
}

}  // namespace engine::gl
