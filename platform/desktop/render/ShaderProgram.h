#pragma once

#include <string>
#include <string_view>

#include "platform/desktop/render/Gl.h"

namespace kestrava {

// A linked vertex + fragment shader pair. The sources are GLSL 330 core written in the subset
// that also compiles as GLSL ES 300 (explicit precision, no deprecated built-ins); the version
// line they are written with is swapped for the build's header (Gl.h) as they compile.
class ShaderProgram {
public:
    ShaderProgram() = default;
    ShaderProgram(const ShaderProgram&) = delete;
    ShaderProgram& operator=(const ShaderProgram&) = delete;
    ~ShaderProgram();

    // Compiles and links; false with the compiler's log in `error` (naming the program).
    bool Build(std::string_view name, const char* vertexSource, const char* fragmentSource,
               std::string& error);
    void Use() const { glUseProgram(program_); }
    // The location of uniform `name`, -1 when the program has none by that name.
    GLint Uniform(const char* name) const { return glGetUniformLocation(program_, name); }
    GLuint Id() const { return program_; }

private:
    GLuint program_ = 0;
};

}  // namespace kestrava
