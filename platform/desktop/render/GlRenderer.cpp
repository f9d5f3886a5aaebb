#include "platform/desktop/render/GlRenderer.h"

#define GL_GLEXT_PROTOTYPES 1
#include <GL/gl.h>
#include <GL/glext.h>

#include <cstddef>

namespace kestrava {

// Until the scene drawing is in, a frame is a cleared screen.
struct GlRenderer::State {
    int width = 0;
    int height = 0;
};

GlRenderer::GlRenderer() : state_(std::make_unique<State>()) {}
GlRenderer::~GlRenderer() = default;

bool GlRenderer::Initialise(std::string&) { return true; }

void GlRenderer::Render(World&, int width, int height, float) {
    state_->width = width;
    state_->height = height;
    glViewport(0, 0, width, height);
    glClearColor(0.1f, 0.1f, 0.12f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

Picture GlRenderer::LastFrame() const {
    Picture picture;
    if (state_->width <= 0 || state_->height <= 0) {
        return picture;
    }
    picture.width = state_->width;
    picture.height = state_->height;
    picture.rgba.resize(static_cast<std::size_t>(picture.width) * static_cast<std::size_t>(picture.height) * 4);
    glReadPixels(0, 0, picture.width, picture.height, GL_RGBA, GL_UNSIGNED_BYTE, picture.rgba.data());
    // OpenGL reads rows from the bottom; a picture keeps them from the top.
    const std::size_t row = static_cast<std::size_t>(picture.width) * 4;
    for (int y = 0; y < picture.height / 2; ++y) {
        std::byte* top = reinterpret_cast<std::byte*>(picture.rgba.data()) + static_cast<std::size_t>(y) * row;
        std::byte* bottom =
            reinterpret_cast<std::byte*>(picture.rgba.data()) + static_cast<std::size_t>(picture.height - 1 - y) * row;
        for (std::size_t i = 0; i < row; ++i) {
            std::swap(top[i], bottom[i]);
        }
    }
    return picture;
}

}  // namespace kestrava
