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

int HeadlessRunner::FingerDown(Vec2 position) {
    const int id = nextFingerId_++;
    fingers_[id] = Finger{position, position};
    order_.push_back(id);
    return id;
}

void HeadlessRunner::FingerMove(int fingerId, Vec2 position) {
    if (auto it = fingers_.find(fingerId); it != fingers_.end()) {
        it->second.position = position;
    }
}

void HeadlessRunner::FingerUp(int fingerId) {
    if (auto it = fingers_.find(fingerId); it != fingers_.end()) {
        it->second.lifted = true;
    }
}

void HeadlessRunner::FingerCancel(int fingerId) {
    if (auto it = fingers_.find(fingerId); it != fingers_.end()) {
        it->second.canceled = true;
    }
}

void HeadlessRunner::PressKey(Key key) { keys_[key] = true; }

void HeadlessRunner::ReleaseKey(Key key) { keys_[key] = false; }

void HeadlessRunner::PollInput(Input& input) {
    input.SetDpi(dpi_);
    input.SetScreenSize(screenSize_);
    std::vector<Touch> touches;
    std::vector<int> gone;
    for (int id : order_) {
        Finger& finger = fingers_[id];
        Touch touch;
        touch.fingerId = id;
        touch.position = finger.position;
        touch.deltaPosition = finger.began ? Vec2{} : finger.position - finger.reported;
        if (finger.canceled) {
            touch.phase = TouchPhase::Canceled;
            gone.push_back(id);
        } else if (finger.lifted) {
            touch.phase = TouchPhase::Ended;
            gone.push_back(id);
        } else if (finger.began) {
            touch.phase = TouchPhase::Began;
        } else if (finger.position == finger.reported) {
            touch.phase = TouchPhase::Stationary;
        } else {
            touch.phase = TouchPhase::Moved;
        }
        finger.began = false;
        finger.reported = finger.position;
        touches.push_back(touch);
    }
    // The primary pointer follows the first finger; lifting it releases the pointer.
    if (!touches.empty()) {
        const Touch& first = touches.front();
        const bool held = first.phase != TouchPhase::Ended && first.phase != TouchPhase::Canceled;
        input.SetPointer(held, first.position);
    } else {
        input.SetPointer(false, input.PointerPosition());
    }
    for (int id : gone) {
        fingers_.erase(id);
        order_.erase(std::remove(order_.begin(), order_.end(), id), order_.end());
    }
    input.SetTouches(std::move(touches));
    input.SetScrollWheel(scroll_);
    scroll_ = 0.0f;
    for (int k = 0; k < static_cast<int>(Key::Count); ++k) {
        const Key key = static_cast<Key>(k);
        auto it = keys_.find(key);
        input.SetKey(key, it != keys_.end() && it->second);
    }
}

void HeadlessRunner::Render(World& world) {
    if (render_) {
        render_(world);
    }
}

}  // namespace kestrava
