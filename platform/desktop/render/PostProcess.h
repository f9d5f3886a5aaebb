#pragma once

#include "engine/Color.h"
#include "platform/desktop/render/ShaderProgram.h"

namespace kestrava {

// The offscreen targets of a frame and the full-screen passes between them. The scene is drawn
// at the rendering scale into one of two colour targets (sharing one depth buffer); softening
// copies one into the other blurred and desaturated (the background under a layered camera);
// the composite scales the scene up into the window's framebuffer with the vignette, and the UI
// is drawn there sharp at full size, so the picture is copied no more than it must be.
class PostProcess {
public:
    PostProcess() = default;
    PostProcess(const PostProcess&) = delete;
    PostProcess& operator=(const PostProcess&) = delete;
    ~PostProcess();

    bool Initialise(std::string& error);
    // Makes the scene targets `sceneWidth` × `sceneHeight`, for a window of `width` × `height`.
    void Resize(int sceneWidth, int sceneHeight, int width, int height);
    // Binds scene target 0 or 1 for drawing, with its viewport.
    void BindScene(int target) const;
    // Draws target `from` into the other one, blurred and greyed.
    void Soften(int from) const;
    // Draws scene target `from` over the whole window, darkening the edges by `vignette` (0 none).
    void Composite(int from, float vignette, float smoothness, Color vignetteColor) const;
    // Binds the window's framebuffer, full size.
    void BindFrame() const;
    int Width() const { return width_; }
    int Height() const { return height_; }

private:
    void FullScreen() const;

    ShaderProgram soften_;
    ShaderProgram composite_;
    GLint softenTexel_ = -1;
    GLint vignette_ = -1, smoothness_ = -1, vignetteColor_ = -1, aspect_ = -1;
    GLuint emptyVao_ = 0;
    GLuint sceneFbo_[2] = {0, 0};
    GLuint sceneColor_[2] = {0, 0};
    GLuint sceneDepth_ = 0;
    int sceneWidth_ = 0, sceneHeight_ = 0, width_ = 0, height_ = 0;
};

}  // namespace kestrava
