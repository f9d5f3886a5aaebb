#include "platform/desktop/DesktopRunner.h"

#include <SDL2/SDL_events.h>
#include <SDL2/SDL_keyboard.h>

#include <cstdio>
#include <thread>

#include "engine/Files.h"
#include "engine/World.h"
#include "platform/desktop/DesktopApplication.h"
#include "platform/desktop/DesktopScreenCapture.h"
#include "platform/desktop/DesktopWindow.h"
#include "platform/desktop/FreedPages.h"
#include "platform/desktop/render/GlRenderer.h"

namespace kestrava {

DesktopRunner::DesktopRunner(World& world, DesktopWindow& window, GlRenderer& renderer,
                             DesktopApplication& application, DesktopScreenCapture& capture)
    : world_(world), window_(window), renderer_(renderer), application_(application), capture_(capture) {
    UpdateWindowSize();
    world_.SetHooks(this);
}

DesktopRunner::~DesktopRunner() { world_.SetHooks(nullptr); }

void DesktopRunner::UpdateWindowSize() {
    int width = 0;
    int height = 0;
    window_.Size(width, height);
    window_.PixelSize(pixelWidth_, pixelHeight_);
    input_.SetWindowSize(width, height, pixelWidth_, pixelHeight_);
    input_.SetDpi(window_.Dpi());
}

int DesktopRunner::Run(int frames) {
    using RealSeconds = std::chrono::duration<double>;
    int ran = 0;
    while (!closed_ && !application_.QuitRequested() && (frames <= 0 || ran < frames)) {
        const Clock::time_point start = Clock::now();
        // The first frame has no frame before it: it counts as one frame at the usual rate.
        const double delta = framesRun_ == 0 ? 1.0 / DesktopApplication::DefaultFrameRate
                                             : RealSeconds(start - lastStart_).count();
        lastStart_ = start;
        world_.Frame(delta);
        const Clock::time_point shown = Clock::now();
        if (framesRun_ == 0) {
            firstFrameShown_ = shown;
            firstFrameCalendar_ = std::chrono::system_clock::now();
        }
        frameTimes_.push_back(std::chrono::duration<double, std::milli>(shown - start).count());
        // Only a frame that drew the scene says anything about the scale it was drawn at.
        if (sceneDrawn_) {
            scale_.NoteFrame(frameTimes_.back());
        }
        ++framesRun_;
        ++ran;
        if (afterFrame_) {
            afterFrame_(framesRun_);
        }
        // Under vsync the swap has waited already; without it (or on a faster screen) the loop
        // waits out the rest of the frame itself. Frames are due at a steady beat, so a late
        // wake-up is made up by the next frame rather than slowing the game down; a frame more
        // than one beat late starts the beat afresh.
        if (const int rate = application_.TargetFrameRate(); rate > 0) {
            const auto beat = std::chrono::duration_cast<Clock::duration>(RealSeconds(1.0 / rate));
            nextFrameDue_ = framesRun_ == 1 ? start + beat : nextFrameDue_ + beat;
            if (const Clock::time_point now = Clock::now(); now > nextFrameDue_ + beat) {
                nextFrameDue_ = now;
            }
            std::this_thread::sleep_until(nextFrameDue_);
        }
    }
    return ran;
}

void DesktopRunner::PollInput(Input& input) {
    // SDL's text input (and a touch screen's on-screen keyboard) is on only while a text field
    // of the game has the focus; otherwise letters typed are only keys.
    if (input.TextInputWanted() != (SDL_IsTextInputActive() == SDL_TRUE)) {
        if (input.TextInputWanted()) {
            SDL_StartTextInput();
        } else {
            SDL_StopTextInput();
        }
    }
    SDL_Event event;
    bool resized = false;
    while (SDL_PollEvent(&event) != 0) {
        if (event.type == SDL_QUIT) {
            closed_ = true;
        } else if (event.type == SDL_WINDOWEVENT && (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED ||
                                                     event.window.event == SDL_WINDOWEVENT_DISPLAY_CHANGED)) {
            resized = true;
        }
        input_.Feed(event);
    }
    if (resized) {
        UpdateWindowSize();
    }
    input_.Fill(input);
}

void DesktopRunner::Render(World& world) {
    // A new screen's first frame paints its pictures, builds its atlas and its models, through
    // big blocks of scratch memory: each gets pages
    // of its own for that frame, handed back as it is freed, so that the screen's start does not
    // leave the process larger than the screen itself needs.
    const bool newScreen = world.Scenes().LoadId() != trimmedLoad_;
    if (newScreen) {
        GiveBigBlocksBackAtOnce();
    }
    // The game's rendering scale is the ceiling; the frames' times choose below it.
    sceneDrawn_ = renderer_.Render(world, pixelWidth_, pixelHeight_, scale_.Scale(application_.RenderScale()),
                                   scale_.SmoothEdges());
    // Read back before the swap: afterwards the drawn picture is no longer ours to read.
    capture_.WritePending();
    window_.Swap();
    // A new screen's first frame has built its atlas and let the last screen's pictures go; in
    // play the heaps keep big blocks for reuse again.
    if (newScreen) {
        KeepBigBlocksForReuse();
        trimmedLoad_ = world.Scenes().LoadId();
        GiveFreedPagesBack();
    }
}

std::string WriteFrameTimes(const std::string& path, const std::vector<double>& frameTimes,
                            double firstFrameMilliseconds,
                            std::chrono::system_clock::time_point firstFrameShown) {
    char line[96];
    std::snprintf(line, sizeof line, "# first frame shown after %.3f ms\n", firstFrameMilliseconds);
    std::string text = line;
    const long long shownAt =
        std::chrono::duration_cast<std::chrono::nanoseconds>(firstFrameShown.time_since_epoch()).count();
    std::snprintf(line, sizeof line, "# first frame shown at %lld ns since 1970\n", shownAt);
    text += line;
    for (double milliseconds : frameTimes) {
        std::snprintf(line, sizeof line, "%.3f\n", milliseconds);
        text += line;
    }
    const Files::Result written = Files::WriteAllAtomic(path, text);
    return written.error;
}

}  // namespace kestrava
