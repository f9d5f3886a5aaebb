#pragma once

// The one place the renderer takes OpenGL from: the 3.3 core entry points, linked from libGL.
// Everything drawn sticks to what OpenGL ES 3.0 also has (no fixed function, no geometry
// shaders, no texture buffers), so a phone or browser port needs only another context.
#define GL_GLEXT_PROTOTYPES 1
#include <GL/gl.h>
#include <GL/glext.h>
