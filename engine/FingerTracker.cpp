#include "engine/FingerTracker.h"

#include <algorithm>

namespace kestrava {

int FingerTracker::Down(Vec2 position) {
    const int id = nextFingerId_++;
    fingers_[id] = Finger{position, position};
    order_.push_back(id);
    return id;
}

void FingerTracker::Move(int fingerId, Vec2 position) {
    if (auto it = fingers_.find(fingerId); it != fingers_.end() && !it->second.lifted) {
        it->second.position = position;
    }
}

void FingerTracker::Up(int fingerId) {
    if (auto it = fingers_.find(fingerId); it != fingers_.end()) {
        it->second.lifted = true;
    }
}

void FingerTracker::Cancel(int fingerId) {
    if (auto it = fingers_.find(fingerId); it != fingers_.end()) {
        it->second.canceled = true;
    }
}

void FingerTracker::CancelAll() {
    for (auto& [id, finger] : fingers_) {
        finger.canceled = true;
    }
}

void FingerTracker::Report(Input& input) {
    std::vector<Touch>& touches = touches_;
    std::vector<int>& gone = gone_;
    touches.clear();
    gone.clear();
    for (int id : order_) {
        Finger& finger = fingers_[id];
        Touch touch;
        touch.fingerId = id;
        // A new finger is reported where it touched down, whatever it did before the frame: the
        // way it went from there (a flick may come down, travel and lift between two frames) is
        // its movement in the next frame.
        touch.position = finger.began ? finger.reported : finger.position;
        touch.deltaPosition = finger.began ? Vec2{} : finger.position - finger.reported;
        if (finger.canceled) {
            touch.phase = TouchPhase::Canceled;
            gone.push_back(id);
        } else if (finger.began) {
            // A tap quicker than a frame still begins before it ends, in the next frame.
            touch.phase = TouchPhase::Began;
        } else if (finger.lifted) {
            touch.phase = TouchPhase::Ended;
            gone.push_back(id);
        } else if (finger.position == finger.reported) {
            touch.phase = TouchPhase::Stationary;
        } else {
            touch.phase = TouchPhase::Moved;
        }
        finger.began = false;
        finger.reported = touch.position;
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
    input.SetTouches(touches);
}

}  // namespace kestrava
