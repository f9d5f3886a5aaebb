#include "platform/desktop/render/GlRenderer.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/Camera.h"
#include "engine/DrawableCheck.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Vignette.h"
#include "engine/World.h"
#include "platform/desktop/render/Gl.h"
#include "platform/desktop/render/PostProcess.h"
#include "platform/desktop/render/ScenePass.h"
#include "platform/desktop/render/UiPass.h"

namespace kestrava {

struct GlRenderer::State {
    ScenePass scene;
    UiPass ui;
    PostProcess post;
    bool ready = false;
    int largestTarget = 4096;  // the biggest offscreen target the context makes, pixels a side
    int width = 0;
    int height = 0;
    std::uint64_t checkedLoad = 0;  // the scene load whose drawables were checked
    int warmed = 0;                 // the passes warmed so far (see Warm)
    long framesDrawn = 0;
};

GlRenderer::GlRenderer() : state_(std::make_unique<State>()) {}
GlRenderer::~GlRenderer() = default;

bool GlRenderer::Initialise(std::string& error) {
    GLint major = 0;
    glGetIntegerv(GL_MAJOR_VERSION, &major);
    if (major < 3) {
        error = "The OpenGL context is older than 3.3: the game cannot draw";
        return false;
    }
    if (!state_->scene.Initialise(error) || !state_->ui.Initialise(error) ||
        !state_->post.Initialise(error)) {
        return false;
    }
    // The software rasteriser makes its code for a shader at its first draw in each way it is
    // drawn: a frame that met a new one took tens of milliseconds. The HUD's ways are drawn once
    // here; the scene's and the upscale's in the frames that show no scene (the splash, the
    // menu), one a frame, or all at once before the first scene that shows.
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, 4, 4);
    state_->ui.Warm();
    state_->post.ClearFrame(Color::Black());
    GLint largest = 0;
    glGetIntegerv(GL_MAX_RENDERBUFFER_SIZE, &largest);
    GLint largestTexture = 0;
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &largestTexture);
    state_->largestTarget = std::max(64, std::min(largest, largestTexture));
    state_->ready = true;
    return true;
}

bool GlRenderer::Render(World& world, int width, int height, float renderScale, bool smoothEdges) {
    State& s = *state_;
    // A scene that names a picture or a model the game lacks says so once, as it loads.
    if (world.Scenes().LoadId() != s.checkedLoad) {
        s.checkedLoad = world.Scenes().LoadId();
        for (const std::string& fault : UnknownDrawables(world)) {
            Log::Error(fault + ": it is not drawn");
        }
    }
    // Noted also for a minimised window, so the spear's trail is whole when it shows again.
    if (s.ready) {
        s.scene.NoteTrailTip(world);
    }
    if (width <= 0 || height <= 0) {
        return false;  // a minimised window: nothing to draw into
    }
    s.width = width;
    s.height = height;
    if (!s.ready) {
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        glViewport(0, 0, width, height);
        glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        return false;
    }
    // Below 1 the scene is drawn smaller and scaled up (0.75 on a phone); above 1 it is drawn
    // finer and scaled down. Either way no target is larger than the context can make.
    const float scale = std::isfinite(renderScale) ? std::clamp(renderScale, 0.05f, 4.0f) : 1.0f;
    const int sceneWidth =
        std::clamp(static_cast<int>(std::lround(static_cast<float>(width) * scale)), 1, s.largestTarget);
    const int sceneHeight =
        std::clamp(static_cast<int>(std::lround(static_cast<float>(height) * scale)), 1, s.largestTarget);
    width = std::min(width, s.largestTarget);
    height = std::min(height, s.largestTarget);
    s.post.Resize(sceneWidth, sceneHeight, width, height);

    // The HUD is laid out first: a picture that covers the whole screen (the splash's, the
    // menu's backdrop) hides the scene, which is then not drawn at all.
    const bool covered = s.ui.Collect(world, width, height);
    const std::vector<Camera*> cameras = Camera::AllCameras(world);
    const bool sceneShows = !covered && !cameras.empty();
    // Not in the first frame, which the player waits for.
    for (bool one = s.framesDrawn++ > 0; s.warmed < WarmPasses && (one || sceneShows); one = false) {
        Warm(s.warmed++);
    }
    if (covered) {
        s.post.BindFrame();
        s.ui.Flush(width, height);
        return false;
    }
    if (cameras.empty()) {
        s.post.ClearFrame(Color::Black());  // no camera: the HUD over black
        s.ui.Flush(width, height);
        return false;
    }
    // The cameras before the first that keeps the colour below it (layered mode) draw the
    // background that camera softens: they draw it at the blur's size, a third of the scene's
    // width and height.
    const auto layered = std::find_if(cameras.begin(), cameras.end(), [](const Camera* camera) {
        return camera->clearMode == ClearMode::DepthOnly;
    });
    bool background = layered != cameras.begin() && layered != cameras.end();
    if (background) {
        s.post.BindBackground();
    } else {
        s.post.BindScene();
    }
    glDepthMask(GL_TRUE);
    glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);

    // Each camera in depth order, clearing as it says. A camera that keeps the colour below it
    // (layered mode) draws over a softened copy: the background blurred and greyed, the focus
    // layer sharp on top.
    const float aspect = static_cast<float>(width) / static_cast<float>(height);
    bool drawn = false;
    bool painted = false;            // whether the target holds more than one clear colour
    Color cleared = Color::Black();  // what a scene that paints nothing shows
    float vignette = 0.0f;
    float smoothness = 0.4f;
    Color vignetteColor = Color::Black();
    for (Camera* camera : cameras) {
        bool sky = false;
        switch (camera->clearMode) {
            case ClearMode::Skybox:
                sky = true;
                glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
                break;
            case ClearMode::SolidColor: {
                const Color c = camera->backgroundColor;
                glClearColor(c.r, c.g, c.b, 1.0f);
                glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
                cleared = c;
                painted = false;
                break;
            }
            case ClearMode::DepthOnly:
                if (background || drawn) {
                    if (background) {
                        s.post.SoftenBackground();
                    } else {
                        s.post.Soften();
                    }
                    // The HUD's pictures that belong with the softened background go on it
                    // here, at the blur's size and under the focus layer: focus lines about the
                    // fighters cost a ninth of the pixels they would over the scene.
                    s.ui.FlushBackgroundLead(width, height);
                    s.post.ScaleUpSoftened();
                    background = false;
                    painted = true;
                }
                glClear(GL_DEPTH_BUFFER_BIT);
                break;
            case ClearMode::Nothing:
                break;
        }
        painted = s.scene.DrawCamera(world, *camera, aspect, sky) || painted;
        drawn = true;
        if (const Vignette* effect = camera->GetGameObject().GetComponent<Vignette>()) {
            if (effect->Strength() > vignette) {
                vignette = effect->Strength();
                smoothness = effect->UsedSmoothness();
                vignetteColor = effect->color;
            }
        }
    }

    // The HUD's soft pictures in front go on the scene's picture, at its size: a flash or the
    // focus lines over the whole screen cost a quarter of their pixels at half the scale.
    if (s.ui.HasSoftLead()) {
        s.post.BindScene();
        s.ui.FlushSoftLead(width, height);
        painted = true;
    }
    const bool scaled = painted || vignette > 0.0f;
    const bool smooth = smoothEdges && scale < 0.999f;
    if (vignette > 0.0f && !smooth) {
        // Over the scene's picture at its size, so that the upscale stays a plain copy.
        s.post.VignetteScene(vignette, smoothness, vignetteColor);
        vignette = 0.0f;
    }
    if (!scaled) {
        s.post.ClearFrame(cleared);  // only a clear colour to scale up: fill the window with it
    } else {
        s.post.Composite(vignette, smoothness, vignetteColor, smooth);
    }
    s.ui.Flush(width, height);
    return scaled;
}

void GlRenderer::Warm(int pass) {
    State& s = *state_;
    if (pass < PostProcess::WarmPasses) {
        s.post.BindScene();
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        s.post.Warm(pass);
    } else {
        s.post.BindScene();
        s.scene.Warm();
    }
}

void GlRenderer::SetCulling(bool on) { state_->scene.SetCulling(on); }

Picture GlRenderer::LastFrame() const {
    Picture picture;
    const State& s = *state_;
    if (s.width <= 0 || s.height <= 0 || !s.ready) {
        return picture;
    }
    picture.width = s.post.Width();
    picture.height = s.post.Height();
    const std::size_t row = static_cast<std::size_t>(picture.width) * 4;
    picture.rgba.resize(row * static_cast<std::size_t>(picture.height));
    // The window's picture is read before it is shown (the caller swaps after it has read).
    s.post.BindFrame();
    glReadBuffer(GL_BACK);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, picture.width, picture.height, GL_RGBA, GL_UNSIGNED_BYTE, picture.rgba.data());
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    // OpenGL reads rows from the bottom; a picture keeps them from the top.
    std::vector<std::uint8_t> swap(row);
    for (int y = 0; y < picture.height / 2; ++y) {
        std::uint8_t* top = picture.rgba.data() + static_cast<std::size_t>(y) * row;
        std::uint8_t* bottom = picture.rgba.data() + static_cast<std::size_t>(picture.height - 1 - y) * row;
        std::memcpy(swap.data(), top, row);
        std::memcpy(top, bottom, row);
        std::memcpy(bottom, swap.data(), row);
    }
    return picture;
}

}  // namespace kestrava
