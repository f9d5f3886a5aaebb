/*
 * Turns the game's display requests into window settings or into stored values that the getters
 * hand back for drawing and pacing.
 */
#include "platform/desktop/DesktopApplication.h"

#include <algorithm>
#include <string>

#include "engine/Log.h"
#include "platform/desktop/DesktopWindow.h"

namespace kestrava {

PixelSize DesktopApplication::ScreenSize() {
    PixelSize size;
    window_.PixelSize(size.width, size.height);
    return size;
}

void DesktopApplication::SetSleepTimeout(SleepTimeout timeout) {
    // Any timeout other than System holds the screen saver off.
    window_.AllowScreenSaver(timeout == SleepTimeout::System);
}

// Width alone sets the scale: 1200x600 asked of a 1600-pixel-wide window gives 0.75, whatever the
// window's height. A refused request keeps the previous scale.
void DesktopApplication::SetRenderingResolution(PixelSize size, bool) {
    const PixelSize screen = ScreenSize();
    if (size.width <= 0 || size.height <= 0 || screen.width <= 0) {
        Log::Write("Rendering resolution " + std::to_string(size.width) + "x" + std::to_string(size.height) +
                   " refused: it leaves no pixels or the window has none");
        return;
    }
    // Kept as a fraction, so the picture stays as fine when the window is resized.
    renderScale_ = std::clamp(static_cast<float>(size.width) / static_cast<float>(screen.width), 0.05f, 4.0f);
}

void DesktopApplication::SetTargetFrameRate(int framesPerSecond) {
    // A negative rate, such as -1, is stored as 0.
    targetFrameRate_ = std::max(framesPerSecond, 0);
}

}  // namespace kestrava
