/*
 * Turns a scale of the screen into a pixel size, taking the screen from the derived class and
 * handing the result back to it; a refusal returns before any setting changes.
 */
#include "engine/services/Application.h"

#include <string>

#include "engine/Log.h"

namespace kestrava {

PixelSize Application::SetRenderingScale(float scale, bool fullScreen) {
    // Negating the whole range also refuses NaN, which fails both comparisons.
    if (!(scale > 0.0f && scale <= 4.0f)) {
        Log::Write("Rendering scale " + std::to_string(scale) + " refused: it must be above 0 and at most 4");
        return {};
    }
    const PixelSize screen = ScreenSize();
    if (screen.width <= 0 || screen.height <= 0) {
        Log::Write("Rendering scale refused: the screen size is not known");
        return {};
    }
    // In double, so 0.75 × any real screen side is exact before the truncation.
    const PixelSize size{static_cast<int>(static_cast<double>(screen.width) * static_cast<double>(scale)),
                         static_cast<int>(static_cast<double>(screen.height) * static_cast<double>(scale))};
    // A small scale can truncate a side to 0: 0.0005 of 2340×1080 gives 1×0.
    if (size.width <= 0 || size.height <= 0) {
        Log::Write("Rendering scale " + std::to_string(scale) + " refused: it leaves no pixels");
        return {};
    }
    SetRenderingResolution(size, fullScreen);
    return size;
}

void NullApplication::Quit() { Log::Write("Quit asked, but no platform application runs here to end"); }

}  // namespace kestrava
