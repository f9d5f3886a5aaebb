#pragma once

#include <emscripten/html5.h>

#include <string>

namespace kestrava {

// The page's canvas with its WebGL 2 context: the context is made current on open and stays so.
// Its drawing buffer follows the canvas's size on the page times the device pixel ratio, so the
// picture is sharp on a phone and follows rotation and resizing.
class WebCanvas {
public:
    explicit WebCanvas(const char* selector) : selector_(selector) {}
    WebCanvas(const WebCanvas&) = delete;
    WebCanvas& operator=(const WebCanvas&) = delete;
    ~WebCanvas();

    // Makes the WebGL 2 context; false with the reason when the browser has none.
    bool Open(std::string& error);
    // Reads the canvas's size on the page and resizes the drawing buffer when it changed; true
    // when it did.
    bool FollowPageSize();

    const char* Selector() const { return selector_; }
    float CssWidth() const { return cssWidth_; }
    float CssHeight() const { return cssHeight_; }
    int PixelWidth() const { return pixelWidth_; }
    int PixelHeight() const { return pixelHeight_; }
    // The screen's dots per inch: a CSS pixel's (1/160 inch on a touch screen, 1/96 elsewhere)
    // times the device pixel ratio.
    float Dpi() const { return cssDpi_ * pixelRatio_; }

private:
    const char* selector_;
    EMSCRIPTEN_WEBGL_CONTEXT_HANDLE context_ = 0;
    float cssWidth_ = 0.0f;
    float cssHeight_ = 0.0f;
    float pixelRatio_ = 1.0f;
    float cssDpi_ = 96.0f;
    int pixelWidth_ = 0;
    int pixelHeight_ = 0;
};

}  // namespace kestrava
