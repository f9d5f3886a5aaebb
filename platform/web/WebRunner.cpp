#include "platform/web/WebRunner.h"

#include <emscripten/html5.h>

#include "engine/Log.h"
#include "engine/World.h"
#include "platform/desktop/render/GlRenderer.h"
#include "platform/web/WebApplication.h"
#include "platform/web/WebCanvas.h"
#include "platform/web/WebPage.h"
#include "platform/web/WebScreenCapture.h"

namespace kestrava {

namespace {

// Frames after the first touch by which a browser that lets the sound start has started it.
constexpr int SoundStartFrames = 90;
constexpr double FirstFrameSeconds = 1.0 / 60.0;

// Judged by the time from one animation frame to the next, which is a whole number of the
// screen's beats (16.7 ms at 60 Hz): a frame that missed one is slow, one on the beat is quick.
// How much room a frame on the beat had cannot be seen, so the edges are never smoothed here.
RenderScaleController::Settings OnTheBeat() {
    RenderScaleController::Settings settings;
    settings.slowAbove = 25.0;
    settings.quickBelow = 18.5;
    settings.roomyBelow = 0.0;
    return settings;
}

}  // namespace

WebRunner::WebRunner(World& world, WebCanvas& canvas, GlRenderer& renderer, WebApplication& application,
                     WebScreenCapture& capture)
    : world_(world),
      canvas_(canvas),
      renderer_(renderer),
      application_(application),
      capture_(capture),
      input_(canvas.Selector()),
      scale_(OnTheBeat()) {
    input_.SetCanvasSize(canvas_.CssWidth(), canvas_.CssHeight(), canvas_.PixelWidth(), canvas_.PixelHeight(),
                         canvas_.Dpi());
    world_.SetHooks(this);
}

WebRunner::~WebRunner() { world_.SetHooks(nullptr); }

void WebRunner::Start() { emscripten_request_animation_frame_loop(OnAnimationFrame, this); }

int WebRunner::OnAnimationFrame(double now, void* self) {
    return static_cast<WebRunner*>(self)->Step(now) ? 1 : 0;
}

bool WebRunner::Step(double now) {
    if (application_.QuitRequested()) {
        Log::Write("The game has ended; reloading the page starts it again");
        KestravaShowEnded();
        return false;
    }
    const double started = emscripten_get_now();
    // The first frame has no frame before it: it counts as one frame at the usual rate.
    const double delta = framesRun_ == 0 ? FirstFrameSeconds : (now - lastNow_) / 1000.0;
    // The frame before this one was shown when this one began: its time is the beat it took.
    if (framesRun_ > 0 && sceneDrawn_) {
        scale_.NoteFrame(now - lastNow_);
    }
    lastNow_ = now;
    world_.Frame(delta);
    ++framesRun_;
    if (framesRun_ == 1) {
        KestravaFirstFrame();
    }
    CheckSound();
    if (afterFrame_) {
        afterFrame_(framesRun_, emscripten_get_now() - started);
    }
    return true;
}

void WebRunner::CheckSound() {
    if (!watchSound_ || !input_.Touched() || ++framesSinceTouch_ < SoundStartFrames) {
        return;
    }
    watchSound_ = false;
    if (KestravaAudioRunning() == 0) {
        Log::Warning("The browser has not let the sound start: the game plays on silent");
    }
}

void WebRunner::PollInput(Input& input) {
    // The page's size is read every frame: a rotation or a resized window shows at once.
    canvas_.FollowPageSize();
    input_.SetCanvasSize(canvas_.CssWidth(), canvas_.CssHeight(), canvas_.PixelWidth(), canvas_.PixelHeight(),
                         canvas_.Dpi());
    input_.Fill(input);
}

void WebRunner::Render(World& world) {
    sceneDrawn_ = renderer_.Render(world, canvas_.PixelWidth(), canvas_.PixelHeight(),
                                   scale_.Scale(application_.RenderScale()), scale_.SmoothEdges());
    // The canvas is read before the browser shows it; afterwards its picture is gone.
    capture_.WritePending();
}

}  // namespace kestrava
