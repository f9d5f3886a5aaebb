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

// How an offscreen colour target is made: its internal format and the pixel format it is
// declared with. On the desktop the texels are kept in the window's byte order (blue first): the
// software rasteriser then copies such a target into the window, or into another target without
// a depth buffer, by its own quick path for plain rectangles, in less than half the time of its
// general one. (A sized RGBA8 would be kept red first, and a blit takes the general path.) WebGL
// has no blue-first format, and its GPUs no need of one.
#if defined(__EMSCRIPTEN__)
inline constexpr GLint TargetInternalFormat = GL_RGBA8;
inline constexpr GLenum TargetPixelFormat = GL_RGBA;
#else
inline constexpr GLint TargetInternalFormat = GL_RGBA;  // unsized: the driver matches it to BGRA
inline constexpr GLenum TargetPixelFormat = GL_BGRA;
#endif

}  // namespace kestrava
