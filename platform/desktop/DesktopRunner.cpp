#include "platform/desktop/DesktopRunner.h"

#include <SDL2/SDL_events.h>

#include <cstdio>
#include <thread>

#include "engine/Files.h"
#include "engine/World.h"
#include "platform/desktop/DesktopApplication.h"
#include "platform/desktop/DesktopScreenCapture.h"
#include "platform/desktop/DesktopWindow.h"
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
    Clock::time_point last = Clock::now();
    double delta = 1.0 / DesktopApplication::DefaultFrameRate;
    int ran = 0;
    while (!closed_ && !application_.QuitRequested() && (frames <= 0 || ran < frames)) {
        const Clock::time_point start = Clock::now();
        if (ran > 0) {
            delta = RealSeconds(start - last).count();
        }
        last = start;
        world_.Frame(delta);
        const Clock::time_point shown = Clock::now();
        if (ran == 0) {
            firstFrameShown_ = shown;
        }
        frameTimes_.push_back(std::chrono::duration<double, std::milli>(shown - start).count());
        ++ran;
        // Under vsync the swap has waited already; without it (or on a faster screen) the loop
        // waits out the rest of the frame itself.
        if (const int rate = application_.TargetFrameRate(); rate > 0) {
            std::this_thread::sleep_until(start + std::chrono::duration_cast<Clock::duration>(RealSeconds(1.0 / rate)));
        }
    }
    return ran;
}

void DesktopRunner::PollInput(Input& input) {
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
    renderer_.Render(world, pixelWidth_, pixelHeight_, application_.RenderScale());
    // Read back before the swap: afterwards the drawn picture is no longer ours to read.
    capture_.WritePending();
    window_.Swap();
}

std::string WriteFrameTimes(const std::string& path, const std::vector<double>& frameTimes,
                            double firstFrameMilliseconds) {
    std::string text = "# frame times in milliseconds, one frame a line\n";
    char line[64];
    std::snprintf(line, sizeof line, "# first frame shown after %.3f ms\n", firstFrameMilliseconds);
    text += line;
    for (double milliseconds : frameTimes) {
        std::snprintf(line, sizeof line, "%.3f\n", milliseconds);
        text += line;
    }
    const Files::Result written = Files::WriteAllAtomic(path, text);
    return written.error;
}

}  // namespace kestrava
