#pragma once

#include "engine/Color.h"
#include "platform/desktop/render/ShaderProgram.h"

namespace kestrava {

// The offscreen targets of a frame and the full-screen passes between them. The scene is drawn
// at the rendering scale into one colour target with its depth; softening blurs and greys it into
// a target of a third of its width and height and scales that back up over it (the background
// under a layered camera). A background known to be softened is drawn at that size to begin
// with, in a target of its own with its own depth: it is blurred at that size, and only a
// ninth of its pixels are drawn. The upscale brings the scene into the window's
// framebuffer, and the UI is drawn there sharp at full size, so the picture is copied no more
// than it must be. The upscale is a plain copy unless the scene's edges are smoothed on the way,
// which the composite shader does, darkening the edges by a vignette in the same pass; without
// the smoothing a vignette is laid over the scene's target at its size before the plain copy.
class PostProcess {
public:
    PostProcess() = default;
    PostProcess(const PostProcess&) = delete;
    PostProcess& operator=(const PostProcess&) = delete;
    ~PostProcess();

    bool Initialise(std::string& error);
    // Makes the scene targets `sceneWidth` × `sceneHeight`, for a window of `width` × `height`;
    // a side that is a power of two is made a pixel shorter, in the targets of the blur too.
    void Resize(int sceneWidth, int sceneHeight, int width, int height);
    // Binds the scene's target for drawing, with its viewport.
    void BindScene() const;
    // Blurs and greys the scene's target into the blur's target, which is left bound with its
    // viewport: what belongs with the softened picture may be drawn on it there, before
    // ScaleUpSoftened brings it back.
    void Soften() const;
    // Binds the background target (a third of the scene's width and height) for drawing, with
    // its viewport.
    void BindBackground() const;
    // Blurs and greys the background target into the blur's target as Soften does.
    void SoftenBackground() const;
    // Scales the blur's target up over the whole of the scene's, which is left bound: the scene
    // softened, for the focus layer to be drawn over.
    void ScaleUpSoftened() const;
    // Draws the scene's target over the whole window, darkening the edges by `vignette` (0 none)
    // and, with `smoothEdges`, softening the stair steps along the scene's edges.
    void Composite(float vignette, float smoothness, Color vignetteColor, bool smoothEdges) const;
    // Darkens the edges of the scene's target by `vignette` towards `vignetteColor`, as Composite
    // does on the way up, and leaves the scene's target bound.
    void VignetteScene(float vignette, float smoothness, Color vignetteColor) const;
    // Fills the window with one colour: the upscale of a scene that drew nothing but its clear.
    void ClearFrame(Color color) const;
    // Binds the window's framebuffer, full size.
    void BindFrame() const;
    // Runs pass `pass` of WarmPasses once on the current targets (leaving garbage in them and in
    // the window), so that the driver has made its code for it before it is needed in play.
    static constexpr int WarmPasses = 5;
    void Warm(int pass);
    int Width() const { return width_; }
    int Height() const { return height_; }

private:
    // The blur and the softened background's width and height against the scene's.
    static constexpr int SoftDivisor = 3;
    void FullScreen() const;
    // Copies the colour texture `source` over the whole of the bound target, scaled bilinearly.
    void CopyOver(GLuint source) const;
    // Blurs and greys the colour texture `source` into the blur's target, left bound.
    void SoftenInto(GLuint source) const;

    struct CompositeUniforms {
        GLint vignette = -1, smoothness = -1, vignetteColor = -1, aspect = -1, sceneTexel = -1;
    };
    ShaderProgram copy_;  // the plain scaled copy
    ShaderProgram soften_;
    ShaderProgram composite_[2];  // the vignette alone, and with the edge filter
    CompositeUniforms compositeUniforms_[2];
    ShaderProgram vignette_;  // the vignette alone, over the scene's target
    CompositeUniforms vignetteUniforms_;
    GLint vignetteHole_ = -1;
    GLint softenTexel_ = -1;
    GLuint emptyVao_ = 0;
    GLuint sceneFbo_ = 0;
    GLuint sceneColor_ = 0;
    GLuint sceneDepth_ = 0;
    GLuint sceneColorFbo_ = 0;  // the scene's colour alone, without its depth
    GLuint softFbo_ = 0;        // a third of the scene's width and height, blurred
    GLuint softColor_ = 0;
    GLuint backgroundFbo_ = 0;  // the blur's size: a background drawn to be softened
    GLuint backgroundColor_ = 0;
    GLuint backgroundDepth_ = 0;
    int sceneWidth_ = 0, sceneHeight_ = 0, softWidth_ = 0, softHeight_ = 0, width_ = 0, height_ = 0;
};

}  // namespace kestrava
