#include "platform/headless/HeadlessRunner.h"

#include <algorithm>

#include "engine/World.h"

namespace kestrava {

HeadlessRunner::HeadlessRunner(World& world) : world_(world) { world_.SetHooks(this); }

HeadlessRunner::~HeadlessRunner() { world_.SetHooks(nullptr); }

void HeadlessRunner::RunFrames(int frames) {
    for (int i = 0; i < frames; ++i) {
        world_.Frame(FrameStep);
    }
}

void HeadlessRunner::RunSeconds(double seconds) {
    const double start = world_.Clock().unscaledTime;
    while (world_.Clock().unscaledTime - start + 1e-9 < seconds) {
        world_.Frame(FrameStep);
    }
}

bool HeadlessRunner::RunUntil(const std::function<bool()>& done, int maxFrames) {
    for (int i = 0; i < maxFrames; ++i) {
        world_.Frame(FrameStep);
        if (done()) {
            return true;
        }
    }
    return false;
}

int HeadlessRunner::FingerDown(Vec2 position) { return fingers_.Down(position); }

void HeadlessRunner::FingerMove(int fingerId, Vec2 position) { fingers_.Move(fingerId, position); }

void HeadlessRunner::FingerUp(int fingerId) { fingers_.Up(fingerId); }

void HeadlessRunner::FingerCancel(int fingerId) { fingers_.Cancel(fingerId); }

void HeadlessRunner::PressKey(Key key) { keys_[static_cast<std::size_t>(key)] = true; }

void HeadlessRunner::ReleaseKey(Key key) { keys_[static_cast<std::size_t>(key)] = false; }

void HeadlessRunner::PollInput(Input& input) {
    input.SetDpi(dpi_);
    input.SetScreenSize(screenSize_);
    fingers_.Report(input);
    input.SetScrollWheel(scroll_);
    scroll_ = 0.0f;
    input.SetForeground(foreground_);
    // As on the desktop, what is typed while no field wants it goes nowhere. The frame's start
    // has cleared the input's text already: most frames nothing was typed and nothing is told.
    if (!typed_.empty() && input.TextInputWanted()) {
        input.SetTypedText(std::move(typed_));
    }
    typed_.clear();
    // A key held as it was gives no edge, which the frame's start has already cleared: only the
    // keys that went down or up are told.
    for (std::size_t k = 0; k < keys_.size(); ++k) {
        const auto key = static_cast<Key>(k);
        if (input.KeyHeld(key) != keys_[k]) {
            input.SetKey(key, keys_[k]);
        }
    }
}

void HeadlessRunner::Render(World& world) {
    if (render_) {
        render_(world);
    }
}

}  // namespace kestrava
