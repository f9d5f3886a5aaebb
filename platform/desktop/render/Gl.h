#pragma once

// The one place the renderer takes OpenGL from. On the desktop: the 3.3 core entry points, linked
// from libGL. In the browser: WebGL 2 through Emscripten's OpenGL ES 3.0 headers. Everything
// drawn sticks to what OpenGL ES 3.0 also has (no fixed function, no geometry shaders, no texture
// buffers), so the two builds differ only here and in the shaders' first line.
#if defined(__EMSCRIPTEN__)
#include <GLES3/gl3.h>
#else
#define GL_GLEXT_PROTOTYPES 1
#include <GL/gl.h>
#include <GL/glext.h>
#endif

namespace kestrava {

// The first line of every shader's source as written, and what the build compiles in its place.
inline constexpr const char* WrittenShaderVersion = "#version 330 core\n";
#if defined(__EMSCRIPTEN__)
inline constexpr const char* ShaderHeader = "#version 300 es\nprecision highp float;\n";
#else
inline constexpr const char* ShaderHeader = "#version 330 core\n";
#endif

}  // namespace kestrava
