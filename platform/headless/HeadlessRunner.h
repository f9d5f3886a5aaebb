#pragma once

#include <array>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/FingerScript.h"
#include "engine/FingerTracker.h"
#include "engine/Input.h"
#include "engine/Platform.h"

namespace kestrava {

class World;

// Runs a world without a window or sound: fixed 1/60 s frames and scripted input. Fingers go
// down, move, hold and lift with explicit phases, exactly as a touch screen reports them; the
// first finger down also drives the primary pointer, as a mouse acting as one finger would. A test
// can send the application to the background and bring it back.
class HeadlessRunner : public FrameHooks, public FingerScript {
public:
    static constexpr double FrameStep = 1.0 / 60.0;

    explicit HeadlessRunner(World& world);
    HeadlessRunner(const HeadlessRunner&) = delete;
    HeadlessRunner& operator=(const HeadlessRunner&) = delete;
    ~HeadlessRunner() override;

    // Runs `frames` frames of 1/60 s each.
    void RunFrames(int frames);
    // Runs frames until at least `seconds` of real time have passed.
    void RunSeconds(double seconds);
    // Runs frames until `done` holds (checked after each frame) or `maxFrames` ran; whether it held.
    bool RunUntil(const std::function<bool()>& done, int maxFrames = 60 * 60);

    // A finger touches the screen at `position` (pixels, origin bottom left); it reports Began
    // in the next frame. Returns its finger id.
    int FingerDown(Vec2 position) override;
    // The finger moves to `position`; it reports Moved (with the movement) in the next frame, or
    // in the one after when it went down in this one (it begins where it touched down).
    void FingerMove(int fingerId, Vec2 position) override;
    // The finger lifts; it reports Ended in the next frame (in the one after when it went down in
    // this one: a tap quicker than a frame still begins first) and is gone after it.
    void FingerUp(int fingerId) override;
    // The system takes the touch away; it reports Canceled in the next frame.
    void FingerCancel(int fingerId);
    // Keys are held from the next frame until released.
    void PressKey(Key key);
    void ReleaseKey(Key key);
    // The player types `text` (UTF-8); it arrives in the next frame, when a text field wants it.
    void Type(std::string_view text) { typed_ += text; }
    // The scroll wheel turns by `notches` in the next frame (positive away from the player).
    void Scroll(float notches) { scroll_ += notches; }
    // From the next frame the application is in the background (false: the player switched to
    // another window or hid this one) or in front again (true, as it starts).
    void SetForeground(bool foreground) { foreground_ = foreground; }

    void SetDpi(float dpi) { dpi_ = dpi; }
    void SetScreenSize(Vec2 size) { screenSize_ = size; }
    Vec2 ScreenSize() const override { return screenSize_; }
    // Called at the render step of every frame (tests observe the frame order with it).
    void OnRender(std::function<void(World&)> render) { render_ = std::move(render); }

    void PollInput(Input& input) override;
    void Render(World& world) override;

private:
    World& world_;
    FingerTracker fingers_;
    std::array<bool, static_cast<std::size_t>(Key::Count)> keys_{};  // held, by key
    float scroll_ = 0.0f;
    std::string typed_;
    bool foreground_ = true;
    float dpi_ = 160.0f;
    Vec2 screenSize_{1920.0f, 1080.0f};
    std::function<void(World&)> render_;
};

}  // namespace kestrava
