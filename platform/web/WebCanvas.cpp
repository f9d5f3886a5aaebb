/*
 * Creates the page's WebGL 2 context and sizes the canvas's drawing buffer to its CSS size times
 * the device pixel ratio. Open takes the first measurement once the context is current, and later
 * calls of FollowPageSize pick up changes.
 */
#include "platform/web/WebCanvas.h"

#include <algorithm>
#include <cmath>

#include "platform/web/WebPage.h"

namespace kestrava {

WebCanvas::~WebCanvas() {
    if (context_ > 0) {
        emscripten_webgl_destroy_context(context_);
    }
}

bool WebCanvas::Open(std::string& error) {
    EmscriptenWebGLContextAttributes attributes;
    emscripten_webgl_init_context_attributes(&attributes);
    attributes.majorVersion = 2;
    attributes.minorVersion = 0;
    attributes.alpha = EM_FALSE;
    attributes.depth = EM_FALSE;  // the scene has a depth buffer of its own, offscreen
    attributes.stencil = EM_FALSE;
    attributes.antialias = EM_FALSE;  // the scene is drawn offscreen and scaled: no use for it here
    attributes.powerPreference = EM_WEBGL_POWER_PREFERENCE_HIGH_PERFORMANCE;
    context_ = emscripten_webgl_create_context(selector_, &attributes);
    // Failure is zero or a negative code; context_ goes back to 0, which the destructor skips.
    if (context_ <= 0) {
        error = "this browser gives the page no WebGL 2";
        context_ = 0;
        return false;
    }
    emscripten_webgl_make_context_current(context_);
    FollowPageSize();
    return true;
}

bool WebCanvas::FollowPageSize() {
    const auto cssWidth = static_cast<float>(std::max(KestravaCanvasCssWidth(), 1));
    const auto cssHeight = static_cast<float>(std::max(KestravaCanvasCssHeight(), 1));
    const auto ratio = static_cast<float>(emscripten_get_device_pixel_ratio());
    const float pixelRatio = ratio > 0.0f && std::isfinite(ratio) ? ratio : 1.0f;
    // Rounded to whole pixels: 411 CSS pixels at a ratio of 1.5 are 616.5, which becomes 617.
    const int width = std::max(1, static_cast<int>(std::lround(cssWidth * pixelRatio)));
    const int height = std::max(1, static_cast<int>(std::lround(cssHeight * pixelRatio)));
    // Stored before the early return, because these can change while the buffer does not: 800 at
    // ratio 1 and 400 at ratio 2 both give 800 pixels.
    cssWidth_ = cssWidth;
    cssHeight_ = cssHeight;
    pixelRatio_ = pixelRatio;
    cssDpi_ = static_cast<float>(KestravaCssDpi());
    // Setting a canvas's size clears its picture even when the size is the same, so an unchanged
    // size stops here.
    if (width == pixelWidth_ && height == pixelHeight_) {
        return false;
    }
    pixelWidth_ = width;
    pixelHeight_ = height;
    emscripten_set_canvas_element_size(selector_, width, height);
    return true;
}

}  // namespace kestrava
