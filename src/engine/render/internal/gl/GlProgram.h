#pragma once
#include <epoxy/gl.h>

#include <string>
#include <unordered_map>

#include "engine/core/Math.h"

namespace engine::gl {

/// A linked program with its uniform locations looked up once.
class GlProgram {
  public:
    GlProgram() = default;
    ~GlProgram();
    GlProgram(const GlProgram&) = delete;
    GlProgram& operator=(const GlProgram&) = delete;

    /// False with `error` holding the compiler's or linker's log.
    /// `defines` ("#define X 1\n" lines) go right after the #version line of both stages.
    bool Build(const char* name, const char* vs, const char* fs, std::string* error,
               const std::string& defines = "");
    /// Which camera's uniforms the program holds (the backend's own bookkeeping).
    uint64_t stamp = 0;
    void Use() const { glUseProgram(m_id); }
    bool built() const { return m_id != 0; }
    GLint Loc(const char* name);

    void Set(const char* n, int v) { glUniform1i(Loc(n), v); }
    void Set(const char* n, float v) { glUniform1f(Loc(n), v); }
    void Set(const char* n, const Vector2& v) { glUniform2f(Loc(n), v.x, v.y); }
    void Set(const char* n, const Vector3& v) { glUniform3f(Loc(n), v.x, v.y, v.z); }
    void Set(const char* n, const Vector4& v) { glUniform4f(Loc(n), v.x, v.y, v.z, v.w); }
    void Set(const char* n, const Color& c) { glUniform4f(Loc(n), c.r, c.g, c.b, c.a); }
    void Set(const char* n, const Matrix4x4& m) { glUniformMatrix4fv(Loc(n), 1, GL_FALSE, &m[0][0]); }
    void Set(const char* n, const Vector3* v, int count) { glUniform3fv(Loc(n), count, &v[0].x); }

  private:
    GLuint m_id = 0;
    std::unordered_map<std::string, GLint> m_locs;
};

}  // namespace engine::gl
