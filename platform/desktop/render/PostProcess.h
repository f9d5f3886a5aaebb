#pragma once

#include "engine/Color.h"
#include "platform/desktop/render/ShaderProgram.h"

namespace kestrava {

// The offscreen targets of a frame and the full-screen passes between them. The scene is drawn
// at the rendering scale into one of two colour targets (sharing one depth buffer); softening
// copies one into the other blurred and desaturated (the background under a layered camera);
// the composite scales the scene up into the frame target with the vignette, and the UI is
// drawn there sharp at full size. The frame target is what the window shows and what a
// screenshot reads.
class PostProcess {
public:
    PostProcess() = default;
    PostProcess(const PostProcess&) = delete;
    PostProcess& operator=(const PostProcess&) = delete;
    ~PostProcess();

    bool Initialise(std::string& error);
    // Makes the scene targets `sceneWidth` × `sceneHeight` and the frame target `width` × `height`.
    void Resize(int sceneWidth, int sceneHeight, int width, int height);
    // Binds scene target 0 or 1 for drawing, with its viewport.
    void BindScene(int target) const;
    // Draws target `from` into the other one, blurred and greyed.
    void Soften(int from) const;
    // Draws scene target `from` into the frame target, darkening the edges by `vignette` (0 none).
    void Composite(int from, float vignette, float smoothness, Color vignetteColor) const;
    // Binds the frame target, full size.
    void BindFrame() const;
    // Copies the frame target to the window's framebuffer.
    void Present() const;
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
    GLuint frameFbo_ = 0;
    GLuint frameColor_ = 0;
    int sceneWidth_ = 0, sceneHeight_ = 0, width_ = 0, height_ = 0;
};

}  // namespace kestrava
