/*
 * Browser callbacks update finger, key and visibility state as events arrive, and Fill hands that
 * state to the engine when it is called. Touches, the left mouse button and scripted fingers share
 * one FingerTracker; touches_ and mouseFinger_ remember which of its ids belong to the browser's
 * touches and to the mouse. Event positions are converted with the sizes from the last
 * SetCanvasSize, so a resize has to be passed in before they come out right.
 */
#include "platform/web/WebInput.h"

#include <algorithm>
#include <cstring>

#include "platform/web/WebPage.h"

namespace kestrava {

namespace {

const char* const Window = EMSCRIPTEN_EVENT_TARGET_WINDOW;

}  // namespace

// The callbacks receive `this` as their user data, so the object must stay at one address until
// the destructor unregisters it. The selector is kept as a pointer and used again there, so its
// text must live as long.
WebInput::WebInput(const char* canvasSelector) : canvas_(canvasSelector) {
    emscripten_set_touchstart_callback(canvas_, this, true, OnTouch);
    emscripten_set_touchmove_callback(canvas_, this, true, OnTouch);
    emscripten_set_touchend_callback(canvas_, this, true, OnTouch);
    emscripten_set_touchcancel_callback(canvas_, this, true, OnTouch);
    emscripten_set_mousedown_callback(canvas_, this, true, OnMouse);
    // Moves and the release are followed on the whole window, so a drag off the canvas still ends.
    emscripten_set_mousemove_callback(Window, this, true, OnMouse);
    emscripten_set_mouseup_callback(Window, this, true, OnMouse);
    emscripten_set_keydown_callback(Window, this, true, OnKey);
    emscripten_set_keyup_callback(Window, this, true, OnKey);
    emscripten_set_visibilitychange_callback(this, true, OnVisibility);
    emscripten_set_blur_callback(Window, this, true, OnBlur);
}

WebInput::~WebInput() {
    // A null callback removes the listener; one left behind would call into a destroyed object.
    // Each registration in the constructor needs its counterpart here.
    emscripten_set_touchstart_callback(canvas_, nullptr, true, nullptr);
    emscripten_set_touchmove_callback(canvas_, nullptr, true, nullptr);
    emscripten_set_touchend_callback(canvas_, nullptr, true, nullptr);
    emscripten_set_touchcancel_callback(canvas_, nullptr, true, nullptr);
    emscripten_set_mousedown_callback(canvas_, nullptr, true, nullptr);
    emscripten_set_mousemove_callback(Window, nullptr, true, nullptr);
    emscripten_set_mouseup_callback(Window, nullptr, true, nullptr);
    emscripten_set_keydown_callback(Window, nullptr, true, nullptr);
    emscripten_set_keyup_callback(Window, nullptr, true, nullptr);
    emscripten_set_visibilitychange_callback(nullptr, true, nullptr);
    emscripten_set_blur_callback(Window, nullptr, true, nullptr);
}

void WebInput::SetCanvasSize(float cssWidth, float cssHeight, int pixelWidth, int pixelHeight, float dpi) {
    // The lower limits matter to FromCanvas: it divides by the CSS size, and its clamps need an
    // upper bound, the pixel size less one, that is not negative.
    cssSize_ = {std::max(cssWidth, 1.0f), std::max(cssHeight, 1.0f)};
    pixelSize_ = {static_cast<float>(std::max(pixelWidth, 1)), static_cast<float>(std::max(pixelHeight, 1))};
    dpi_ = dpi > 0.0f ? dpi : 160.0f;
}

// Page positions are CSS pixels from the canvas's top left.
Vec2 WebInput::FromCanvas(double x, double y) const {
    // Scales CSS pixels to drawn pixels, then flips y to count from the bottom. On a 400 by 300
    // canvas drawn at 800 by 600, the point (100, 50) scales to (200, 100) and comes out as (200,
    // 499). Points off the canvas land on its nearest edge pixel.
    const float px = static_cast<float>(x) * pixelSize_.x / cssSize_.x;
    const float py = static_cast<float>(y) * pixelSize_.y / cssSize_.y;
    return {std::clamp(px, 0.0f, pixelSize_.x - 1.0f),
            std::clamp(pixelSize_.y - 1.0f - py, 0.0f, pixelSize_.y - 1.0f)};
}

void WebInput::NoteTouched() {
    // Browsers let a page start its sound only from inside a touch, click or key handler.
    touched_ = true;
    KestravaResumeAudio();
}

EM_BOOL WebInput::OnTouch(int type, const EmscriptenTouchEvent* event, void* self) {
    auto& input = *static_cast<WebInput*>(self);
    input.NoteTouched();
    for (int i = 0; i < event->numTouches; ++i) {
        const EmscriptenTouchPoint& touch = event->touches[i];
        // The event also lists fingers that are merely still down; only those it is about are
        // handled.
        if (!touch.isChanged) {
            continue;
        }
        const Vec2 position =
            input.FromCanvas(static_cast<double>(touch.targetX), static_cast<double>(touch.targetY));
        const auto known = input.touches_.find(touch.identifier);
        if (type == EMSCRIPTEN_EVENT_TOUCHSTART) {
            // A start for an identifier already held is ignored, since a second Down would
            // overwrite the first finger's id and leave nothing to lift it by.
            if (known == input.touches_.end()) {
                input.touches_[touch.identifier] = input.fingers_.Down(position);
            }
            continue;
        }
        // A touch can outlive its entry: OnBlur clears the map while the finger may still be on
        // the glass, and its later events are dropped here.
        if (known == input.touches_.end()) {
            continue;
        }
        if (type == EMSCRIPTEN_EVENT_TOUCHCANCEL) {
            input.fingers_.Cancel(known->second);
            input.touches_.erase(known);
            continue;
        }
        // Moves and ends both come through here, so a lifted finger is first brought to its final
        // position and then released.
        input.fingers_.Move(known->second, position);
        if (type == EMSCRIPTEN_EVENT_TOUCHEND) {
            input.fingers_.Up(known->second);
            input.touches_.erase(known);
        }
    }
    // Taken: the page neither scrolls nor zooms, and no mouse events are made from the touch.
    return EM_TRUE;
}

EM_BOOL WebInput::OnMouse(int type, const EmscriptenMouseEvent* event, void* self) {
    auto& input = *static_cast<WebInput*>(self);
    const Vec2 position =
        input.FromCanvas(static_cast<double>(event->targetX), static_cast<double>(event->targetY));
    switch (type) {
        case EMSCRIPTEN_EVENT_MOUSEDOWN:
            input.NoteTouched();
            // Only the left button makes a finger, and only while none is held, so mouseFinger_
            // never loses an id that still needs its Up.
            if (event->button == 0 && input.mouseFinger_ < 0) {
                input.mouseFinger_ = input.fingers_.Down(position);
            }
            return EM_TRUE;
        case EMSCRIPTEN_EVENT_MOUSEMOVE:
            if (input.mouseFinger_ >= 0) {
                input.fingers_.Move(input.mouseFinger_, position);
            }
            return EM_FALSE;
        case EMSCRIPTEN_EVENT_MOUSEUP:
            if (event->button == 0 && input.mouseFinger_ >= 0) {
                input.fingers_.Move(input.mouseFinger_, position);
                input.fingers_.Up(input.mouseFinger_);
                input.mouseFinger_ = -1;
            }
            return EM_FALSE;
        default:
            return EM_FALSE;
    }
}

EM_BOOL WebInput::OnKey(int type, const EmscriptenKeyboardEvent* event, void* self) {
    auto& input = *static_cast<WebInput*>(self);
    Key key = Key::Count;
    if (std::strcmp(event->key, "Escape") == 0) {
        key = Key::Escape;
    } else if (std::strcmp(event->key, "ArrowLeft") == 0) {
        key = Key::Left;
    } else if (std::strcmp(event->key, "ArrowRight") == 0) {
        key = Key::Right;
    } else if (std::strcmp(event->key, "ArrowUp") == 0) {
        key = Key::Up;
    } else if (std::strcmp(event->key, "ArrowDown") == 0) {
        key = Key::Down;
    } else {
        return EM_FALSE;  // the browser keeps its own keys
    }
    if (type == EMSCRIPTEN_EVENT_KEYDOWN) {
        input.NoteTouched();
    }
    // Keydown and keyup share this path: the flag is true for a press and false for a release.
    input.keys_.Press(key, type == EMSCRIPTEN_EVENT_KEYDOWN);
    return EM_TRUE;  // the arrows do not scroll the page
}

EM_BOOL WebInput::OnVisibility(int, const EmscriptenVisibilityChangeEvent* event, void* self) {
    auto& input = *static_cast<WebInput*>(self);
    input.hidden_ = event->hidden != 0;
    if (input.hidden_) {
        // Stays set when the page is shown again; only Fill clears it.
        input.leftSinceFill_ = true;
    }
    return EM_FALSE;
}

EM_BOOL WebInput::OnBlur(int, const EmscriptenFocusEvent*, void* self) {
    // Keys and the mouse released in another window are never reported to this page: let go of
    // everything rather than walk on forever.
    auto& input = *static_cast<WebInput*>(self);
    input.fingers_.CancelAll();
    // Forgotten together with the tracker's fingers, so that no later event uses an id from before
    // the blur.
    input.touches_.clear();
    input.mouseFinger_ = -1;
    input.keys_.ReleaseAll();
    return EM_FALSE;
}

void WebInput::Fill(Input& input) {
    input.SetDpi(dpi_);
    input.SetScreenSize(pixelSize_);
    fingers_.Report(input);
    // A page hidden and shown again between two calls has hidden_ back at false, and the absence
    // would go unnoticed. leftSinceFill_ makes this call report the background once; the next
    // reports the foreground, if the page is still visible.
    input.SetForeground(!hidden_ && !leftSinceFill_);
    leftSinceFill_ = false;
    keys_.Report(input);
}

}  // namespace kestrava
