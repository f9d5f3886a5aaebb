#pragma once

#include <SDL2/SDL_events.h>

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "engine/FingerScript.h"
#include "engine/FingerTracker.h"
#include "engine/Input.h"
#include "engine/KeyTracker.h"

namespace kestrava {

// Turns the window's events into the engine's input model. Real touches (each SDL finger with its
// own id), the mouse acting as one finger (the left button held is a finger on the screen) and
// scripted fingers (the bot) all become the same list of touches, with the phases a touch screen
// reports: Began, then Moved or Stationary each frame, then Ended or Canceled. Positions are in
// pixels of the drawn picture, origin bottom left; the first finger down drives the primary
// pointer. The arrow keys, Escape, Enter and Backspace are the keys; typed text arrives as SDL's
// text input gives it (UTF-8, composed characters included). The window losing the focus, or being hidden
// or minimised, sends the application to the background until it has the focus and is shown
// again. It needs no window: a test feeds it events.
class DesktopInput final : public FingerScript {
public:
    // Screen dots per inch when the system reports none.
    static constexpr float FallbackDpi = 160.0f;

    // The window's size in its own units (where mouse events are measured) and the size of the
    // picture drawn into it in pixels (where touches are reported); equal unless the screen scales.
    void SetWindowSize(int windowWidth, int windowHeight, int pixelWidth, int pixelHeight);
    // The screen's dots per inch; 0 or less means unknown and the fallback is used.
    void SetDpi(float dpi) { dpi_ = dpi > 0.0f ? dpi : FallbackDpi; }
    // Whether the game is always told it is in front, whatever the window's focus: a demo that
    // the bot plays goes on while the player looks at another window. Off by default.
    void SetAlwaysInFront(bool always) { alwaysInFront_ = always; }

    // Takes one event of the window; events it has no use for are ignored.
    void Feed(const SDL_Event& event);
    // Writes this frame's touches, pointer, keys and wheel into `input` (after its BeginFrame).
    void Fill(Input& input);

    // Scripted fingers, reported exactly as touches are.
    int FingerDown(Vec2 position) override;
    void FingerMove(int fingerId, Vec2 position) override;
    void FingerUp(int fingerId) override;
    Vec2 ScreenSize() const override { return pixelSize_; }

private:
    using DeviceFinger = std::pair<std::int64_t, std::int64_t>;  // SDL's touch device and finger ids

    Vec2 FromWindow(int x, int y) const;
    Vec2 FromNormalised(float x, float y) const;
    void CancelAll();
    void FeedWindowEvent(Uint8 windowEvent);
    void SetKey(SDL_Keycode code, bool held);

    FingerTracker fingers_;
    std::map<DeviceFinger, int> deviceFingers_;
    int mouseFinger_ = -1;
    KeyTracker keys_;
    float wheel_ = 0.0f;
    std::string typed_;           // UTF-8 typed since the last frame's input
    bool focused_ = true;         // the window has the keyboard's focus (as it starts: no news yet)
    bool shown_ = true;           // the window is neither hidden nor minimised
    bool alwaysInFront_ = false;  // SetAlwaysInFront
    bool leftSinceFill_ = false;  // went to the background since the last frame's input
    float dpi_ = FallbackDpi;
    Vec2 windowSize_{1280.0f, 720.0f};
    Vec2 pixelSize_{1280.0f, 720.0f};
};

}  // namespace kestrava
