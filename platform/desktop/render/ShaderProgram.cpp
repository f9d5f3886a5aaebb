/*
 * Turns a pair of GLSL sources into one linked GL program. Build compiles the vertex shader, then
 * the fragment shader, and links them. A failure at any stage returns false with the driver's log
 * in the error text, and the shader objects made so far are released.
 */
#include "platform/desktop/render/ShaderProgram.h"

#include <cstring>
#include <vector>

namespace kestrava {

namespace {

std::string InfoLog(GLuint object, bool isProgram) {
    GLint length = 0;
    if (isProgram) {
        glGetProgramiv(object, GL_INFO_LOG_LENGTH, &length);
    } else {
        glGetShaderiv(object, GL_INFO_LOG_LENGTH, &length);
    }
    // The length counts the closing null, so 1 means an empty log.
    if (length <= 1) {
        return "no log";
    }
    std::vector<char> log(static_cast<std::size_t>(length));
    if (isProgram) {
        glGetProgramInfoLog(object, length, nullptr, log.data());
    } else {
        glGetShaderInfoLog(object, length, nullptr, log.data());
    }
    return {log.data()};
}

GLuint Compile(GLenum kind, const char* source, std::string& error) {
    const GLuint shader = glCreateShader(kind);
    // The sources are written with the desktop's version line; the build's header takes its place.
    const std::size_t written = std::strlen(WrittenShaderVersion);
    // A source that does not open with that version line is kept whole and still follows the
    // header.
    const char* body = std::strncmp(source, WrittenShaderVersion, written) == 0 ? source + written : source;
    const char* parts[] = {ShaderHeader, body};
    glShaderSource(shader, 2, parts, nullptr);
    glCompileShader(shader);
    GLint ok = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (ok != GL_TRUE) {
        error = (kind == GL_VERTEX_SHADER ? "vertex shader: " : "fragment shader: ") + InfoLog(shader, false);
        glDeleteShader(shader);
        return 0;
    }
    return shader;
}

}  // namespace

ShaderProgram::~ShaderProgram() {
    if (program_ != 0) {
        glDeleteProgram(program_);
    }
}

bool ShaderProgram::Build(std::string_view name, const char* vertexSource, const char* fragmentSource,
                          std::string& error) {
    std::string why;
    const GLuint vertex = Compile(GL_VERTEX_SHADER, vertexSource, why);
    // Skipped once the vertex shader has failed, so `why` still holds that shader's log.
    const GLuint fragment = vertex != 0 ? Compile(GL_FRAGMENT_SHADER, fragmentSource, why) : 0;
    if (vertex == 0 || fragment == 0) {
        if (vertex != 0) {
            glDeleteShader(vertex);
        }
        error = "The " + std::string(name) + " shader does not compile: " + why;
        return false;
    }
    program_ = glCreateProgram();
    glAttachShader(program_, vertex);
    glAttachShader(program_, fragment);
    glLinkProgram(program_);
    // Attached shaders are only marked for deletion here; GL frees them along with the program.
    glDeleteShader(vertex);
    glDeleteShader(fragment);
    GLint ok = GL_FALSE;
    glGetProgramiv(program_, GL_LINK_STATUS, &ok);
    if (ok != GL_TRUE) {
        error = "The " + std::string(name) + " shader does not link: " + InfoLog(program_, true);
        glDeleteProgram(program_);
        // Back to 0, so that the destructor does not delete the same name again.
        program_ = 0;
        return false;
    }
    return true;
}

}  // namespace kestrava
