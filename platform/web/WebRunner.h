#pragma once

#include <functional>

#include "engine/Platform.h"
#include "engine/RenderScaleController.h"
#include "platform/web/WebInput.h"

namespace kestrava {

class GlRenderer;
class WebApplication;
class WebCanvas;
class WebScreenCapture;
class World;

// Runs a world on the browser's animation frames: each frame takes the page's events as the
// frame's input, advances the world by the time since the last frame, and draws it into the
// canvas, which the browser then shows. The loop ends when the game quits. The scene is drawn at
// the game's rendering scale or below it: the page cannot see the browser's drawing, which runs
// in another process, only the time between animation frames, so a frame that misses the
// screen's beat steps the scale down and a long run on the beat tries it back up.
class WebRunner final : public FrameHooks {
public:
    WebRunner(World& world, WebCanvas& canvas, GlRenderer& renderer, WebApplication& application,
              WebScreenCapture& capture);
    WebRunner(const WebRunner&) = delete;
    WebRunner& operator=(const WebRunner&) = delete;
    ~WebRunner() override;

    // Asks for the first animation frame; the frames run from the browser's event loop.
    void Start();
    // Called after every frame with the number of frames run so far and that frame's time (ms,
    // from taking its input to having drawn it).
    void AfterEachFrame(std::function<void(int framesRun, double milliseconds)> call) {
        afterFrame_ = std::move(call);
    }
    // Where scripted fingers go (the bot's): into the same input as touches and the mouse.
    WebInput& Fingers() { return input_; }
    // Watches whether the browser lets the sound start once the player has touched the page, and
    // logs once when it does not (the game plays on silent).
    void WatchSound(bool soundOpened) { watchSound_ = soundOpened; }

    void PollInput(Input& input) override;
    void Render(World& world) override;

private:
    static int OnAnimationFrame(double now, void* self);
    bool Step(double now);
    void CheckSound();

    World& world_;
    WebCanvas& canvas_;
    GlRenderer& renderer_;
    WebApplication& application_;
    WebScreenCapture& capture_;
    WebInput input_;
    RenderScaleController scale_;
    bool sceneDrawn_ = false;  // whether the last frame drew the scene, whose scale it may change
    std::function<void(int, double)> afterFrame_;
    int framesRun_ = 0;
    double lastNow_ = 0.0;
    bool watchSound_ = false;
    int framesSinceTouch_ = 0;
};

}  // namespace kestrava
