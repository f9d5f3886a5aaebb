#include "platform/web/WebApplication.h"

#include <algorithm>

#include "platform/web/WebCanvas.h"

namespace kestrava {

PixelSize WebApplication::ScreenSize() { return {canvas_.PixelWidth(), canvas_.PixelHeight()}; }

void WebApplication::SetRenderingResolution(PixelSize size, bool) {
    // The page keeps its size; the resolution asked for becomes the scene's share of the canvas.
    const int width = canvas_.PixelWidth();
    if (size.width > 0 && width > 0) {
        renderScale_ = std::clamp(static_cast<float>(size.width) / static_cast<float>(width), 0.05f, 4.0f);
    }
}

}  // namespace kestrava
