#include "platform/desktop/DesktopInput.h"

#include <SDL2/SDL_mouse.h>
#include <SDL2/SDL_touch.h>

#include <algorithm>

namespace kestrava {

void DesktopInput::SetWindowSize(int windowWidth, int windowHeight, int pixelWidth, int pixelHeight) {
    windowSize_ = {static_cast<float>(std::max(windowWidth, 1)),
                   static_cast<float>(std::max(windowHeight, 1))};
    pixelSize_ = {static_cast<float>(std::max(pixelWidth, 1)), static_cast<float>(std::max(pixelHeight, 1))};
}

// Mouse positions count whole window units from the top left; a click on the top row lands on
// the top row of pixels, just below the picture's height.
Vec2 DesktopInput::FromWindow(int x, int y) const {
    const float scaleX = pixelSize_.x / windowSize_.x;
    const float scaleY = pixelSize_.y / windowSize_.y;
    return {static_cast<float>(x) * scaleX, (windowSize_.y - 1.0f - static_cast<float>(y)) * scaleY};
}

// Touch positions are fractions of the window from the top left.
Vec2 DesktopInput::FromNormalised(float x, float y) const {
    return {x * pixelSize_.x, (1.0f - y) * pixelSize_.y};
}

void DesktopInput::Feed(const SDL_Event& event) {
    switch (event.type) {
        case SDL_FINGERDOWN: {
            // A touch device that stands for the mouse repeats what the mouse already reported.
            if (event.tfinger.touchId == SDL_MOUSE_TOUCHID) {
                return;
            }
            const int id = FingerDown(FromNormalised(event.tfinger.x, event.tfinger.y));
            deviceFingers_[{event.tfinger.touchId, event.tfinger.fingerId}] = id;
            return;
        }
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            const auto it = deviceFingers_.find({event.tfinger.touchId, event.tfinger.fingerId});
            if (it == deviceFingers_.end()) {
                return;
            }
            FingerMove(it->second, FromNormalised(event.tfinger.x, event.tfinger.y));
            if (event.type == SDL_FINGERUP) {
                FingerUp(it->second);
                deviceFingers_.erase(it);
            }
            return;
        }
        case SDL_MOUSEBUTTONDOWN:
            // SDL also reports every touch as a mouse; those touches arrive as fingers already.
            if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT ||
                mouseFinger_ >= 0) {
                return;
            }
            mouseFinger_ = FingerDown(FromWindow(event.button.x, event.button.y));
            return;
        case SDL_MOUSEMOTION:
            if (event.motion.which != SDL_TOUCH_MOUSEID && mouseFinger_ >= 0) {
                FingerMove(mouseFinger_, FromWindow(event.motion.x, event.motion.y));
            }
            return;
        case SDL_MOUSEBUTTONUP:
            if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT ||
                mouseFinger_ < 0) {
                return;
            }
            FingerMove(mouseFinger_, FromWindow(event.button.x, event.button.y));
            FingerUp(mouseFinger_);
            mouseFinger_ = -1;
            return;
        case SDL_MOUSEWHEEL:
            if (event.wheel.which != SDL_TOUCH_MOUSEID) {
                const float sign = event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f;
                wheel_ += sign * event.wheel.preciseY;
            }
            return;
        case SDL_TEXTINPUT:
            typed_ += event.text.text;
            return;
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            SetKey(event.key.keysym.sym, event.type == SDL_KEYDOWN);
            return;
        case SDL_WINDOWEVENT:
            FeedWindowEvent(event.window.event);
            return;
        case SDL_APP_WILLENTERBACKGROUND:
            shown_ = false;
            leftSinceFill_ = true;
            return;
        case SDL_APP_DIDENTERFOREGROUND:
            shown_ = true;
            return;
        default:
            return;
    }
}

void DesktopInput::FeedWindowEvent(Uint8 windowEvent) {
    switch (windowEvent) {
        case SDL_WINDOWEVENT_FOCUS_LOST:
            // Keys and buttons released in another window are never reported to this one: let go
            // of everything rather than walk on forever.
            CancelAll();
            focused_ = false;
            leftSinceFill_ = true;
            return;
        case SDL_WINDOWEVENT_FOCUS_GAINED:
            focused_ = true;
            return;
        case SDL_WINDOWEVENT_HIDDEN:
        case SDL_WINDOWEVENT_MINIMIZED:
            shown_ = false;
            leftSinceFill_ = true;
            return;
        case SDL_WINDOWEVENT_SHOWN:
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
            shown_ = true;
            return;
        default:
            return;
    }
}

void DesktopInput::SetKey(SDL_Keycode code, bool held) {
    Key key = Key::Count;
    switch (code) {
        case SDLK_ESCAPE:
        case SDLK_AC_BACK:
            key = Key::Escape;
            break;
        case SDLK_LEFT:
            key = Key::Left;
            break;
        case SDLK_RIGHT:
            key = Key::Right;
            break;
        case SDLK_UP:
            key = Key::Up;
            break;
        case SDLK_DOWN:
            key = Key::Down;
            break;
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
            // Enter confirms a chosen button and submits typed text: both keys go down.
            keys_.Press(Key::Enter, held);
            key = Key::Confirm;
            break;
        case SDLK_SPACE:
            key = Key::Confirm;
            break;
        case SDLK_BACKSPACE:
            key = Key::Backspace;
            break;
        default:
            return;
    }
    keys_.Press(key, held);
}

void DesktopInput::CancelAll() {
    fingers_.CancelAll();
    deviceFingers_.clear();
    mouseFinger_ = -1;
    keys_.ReleaseAll();
}

int DesktopInput::FingerDown(Vec2 position) { return fingers_.Down(position); }

void DesktopInput::FingerMove(int fingerId, Vec2 position) { fingers_.Move(fingerId, position); }

void DesktopInput::FingerUp(int fingerId) { fingers_.Up(fingerId); }

void DesktopInput::Fill(Input& input) {
    input.SetDpi(dpi_);
    input.SetScreenSize(pixelSize_);
    fingers_.Report(input);
    // A window put in the background and brought back between two frames still went away.
    input.SetForeground(alwaysInFront_ || (focused_ && shown_ && !leftSinceFill_));
    leftSinceFill_ = false;
    input.SetScrollWheel(wheel_);
    wheel_ = 0.0f;
    // Typing reaches the game only while a field wants it (SDL sends text while its text input
    // is on; the runner turns it on and off as the game asks).
    input.SetTypedText(input.TextInputWanted() ? std::move(typed_) : std::string());
    typed_.clear();
    keys_.Report(input);
}

}  // namespace kestrava
