#pragma once

#include <array>
#include <span>
#include <string>
#include <vector>

#include "engine/Math.h"

namespace kestrava {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

// One finger on the screen this frame. Positions are in screen pixels, origin bottom left.
struct Touch {
    int fingerId = 0;
    TouchPhase phase = TouchPhase::Began;
    Vec2 position;
    // Movement since the last frame, in pixels.
    Vec2 deltaPosition;
};

// The keys the game reads: Escape is the back key; Confirm presses the button the arrows have
// chosen on a screen of buttons (Enter or Space on the desktop); Enter (which is also Confirm)
// and Backspace serve typed text.
enum class Key { Escape, Left, Right, Up, Down, Confirm, Enter, Backspace, Count };

// What the player did this frame, filled by the platform at the start of every frame and read by
// the game. A touch screen, a mouse acting as one finger and scripted fingers all arrive here.
class Input {
public:
    // Touches in the platform's list order.
    const std::vector<Touch>& Touches() const { return touches_; }
    std::size_t TouchCount() const { return touches_.size(); }
    const Touch& GetTouch(std::size_t index) const { return touches_.at(index); }

    // Screen dots per inch; 0 when the platform cannot tell.
    float Dpi() const { return dpi_; }
    // Screen size in pixels.
    Vec2 ScreenSize() const { return screenSize_; }

    // The primary pointer (the first finger or the mouse's main button).
    bool PointerDown() const { return pointerDown_; }  // went down this frame
    bool PointerHeld() const { return pointerHeld_; }
    bool PointerUp() const { return pointerUp_; }  // went up this frame
    Vec2 PointerPosition() const { return pointerPosition_; }
    // The primary pointer's movement since the last frame while it stays held, in pixels (x to
    // the right, y upwards); zero on the frame it goes down and while it is up.
    Vec2 PointerDelta() const { return pointerDelta_; }
    // Scroll-wheel notches turned this frame: positive away from the player, negative towards;
    // 0 on a touch screen.
    float ScrollWheel() const { return scrollWheel_; }

    // The application is in front: its window has the focus and is shown. False while the player
    // is in another window or this one is hidden or minimised (a game in play pauses then); true
    // where the platform cannot tell.
    bool InForeground() const { return foreground_; }

    bool KeyDown(Key key) const { return keys_[Index(key)].down; }  // went down this frame
    bool KeyUp(Key key) const { return keys_[Index(key)].up; }      // went up this frame
    bool KeyHeld(Key key) const { return keys_[Index(key)].held; }

    // Text the player typed this frame, UTF-8 ("é" is two bytes); "" most frames. Only arrives
    // while text input is wanted.
    const std::string& TypedText() const { return typed_; }
    // Whether a text field wants typing: the platform then delivers typed text (and brings up
    // the on-screen keyboard where there is one). Kept from frame to frame.
    bool TextInputWanted() const { return textInputWanted_; }
    // Set by a text field as it gains or loses the focus.
    void SetTextInputWanted(bool wanted) { textInputWanted_ = wanted; }

    // --- Written by the platform (or a test script) ---

    // Starts a frame: forgets the last frame's touches and edges, keeps what is held.
    void BeginFrame();
    // Copied into the input's own list, which keeps its room from frame to frame.
    void SetTouches(std::span<const Touch> touches) { touches_.assign(touches.begin(), touches.end()); }
    void SetDpi(float dpi) { dpi_ = dpi; }
    void SetScreenSize(Vec2 size) { screenSize_ = size; }
    // The primary pointer's state this frame; edges are derived from the last frame's.
    void SetPointer(bool held, Vec2 position);
    // The scroll wheel's notches this frame (forgotten at the next BeginFrame).
    void SetScrollWheel(float notches) { scrollWheel_ = notches; }
    // A key's state this frame; edges are derived from the last frame's.
    void SetKey(Key key, bool held) {
        KeyState& state = keys_[Index(key)];
        state.down = held && !state.held;
        state.up = !held && state.held;
        state.held = held;
    }
    // Whether the application is in front this frame.
    void SetForeground(bool foreground) { foreground_ = foreground; }
    // Text typed this frame (forgotten at the next BeginFrame).
    void SetTypedText(std::string text) { typed_ = std::move(text); }

private:
    struct KeyState {
        bool held = false;
        bool down = false;
        bool up = false;
    };
    static constexpr std::size_t Index(Key key) { return static_cast<std::size_t>(key); }

    std::vector<Touch> touches_;
    float dpi_ = 0.0f;
    Vec2 screenSize_{1920.0f, 1080.0f};
    bool pointerDown_ = false;
    bool pointerHeld_ = false;
    bool pointerUp_ = false;
    Vec2 pointerPosition_;
    Vec2 pointerDelta_;
    float scrollWheel_ = 0.0f;
    bool foreground_ = true;
    bool textInputWanted_ = false;
    std::string typed_;
    std::array<KeyState, static_cast<std::size_t>(Key::Count)> keys_{};
};

}  // namespace kestrava
