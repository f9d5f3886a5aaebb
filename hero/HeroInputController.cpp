#include "hero/HeroInputController.h"

#include <cmath>

#include "arena/Arena.h"
#include "camera/CameraManager.h"
#include "engine/Camera.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/World.h"
#include "hero/HeroScript.h"

namespace kestrava {

namespace {

// A finger that stays still this long (game seconds) is a hold.
constexpr float HoldSeconds = 0.1f;
// A finger that has come this far from where it touched down (inches) is a swipe.
constexpr float SwipeInches = 0.3f;
// Movement within one frame below this many pixels is still holding still.
constexpr float StillPixels = 1.0f;

}  // namespace

void HeroInputController::Start() {
    H = GetComponent<HeroScript>();
    Enabled = true;
}

void HeroInputController::Update() {
    if (!Enabled) {
        return;
    }
    if (Arena::instance && Arena::instance->PanelHoldsGame()) {
        ReleaseToPanel();
        return;
    }
    ProcessKeyboardControls();
    const Input& input = GetInput();
    if (input.TouchCount() == 0) {
        return;
    }
    // Only the touch the platform lists last is ever followed.
    const Touch& touch = input.Touches().back();
    if (touch.fingerId != LastTouchId) {
        DownTime = 0.0f;
        TouchDownTriggered = false;
        SwipeStarted = false;
        TouchDownPos = touch.position;
        LastTouchId = touch.fingerId;
        return;
    }
    if (touch.phase == TouchPhase::Stationary) {
        HoldStill(false);
    }
    const bool moved = std::hypot(touch.deltaPosition.x, touch.deltaPosition.y) >= StillPixels;
    if (touch.phase == TouchPhase::Moved) {
        if (moved) {
            Swiping(touch.position);
        } else {
            HoldStill(true);
        }
    }
    // A canceled touch does not stop the walk: only a finger that lifts does.
    if (touch.phase == TouchPhase::Ended) {
        // A flick can travel and lift between two frames: the way it went since the last frame
        // is judged at the lift as it would be in a frame of its own.
        if (moved) {
            Swiping(touch.position);
            if (!Enabled) {
                return;  // the hero took the swipe and switched input off: the lift is not read
            }
        }
        H->StopIfWalking();
        LastTouchId = -1;
    }
}

void HeroInputController::Swiping(Vec2 position) {
    SwipeStarted = true;
    const Vec2 travel = position - TouchDownPos;
    const float distance = std::hypot(travel.x, travel.y);
    // A screen that reports 0 dots per inch makes every move away from the touch-down point a
    // full swipe.
    const float dpi = GetInput().Dpi();
    const bool farEnough = dpi > 0.0f ? distance / dpi > SwipeInches : distance > 0.0f;
    if (farEnough) {
        ProcessSwipe(Vec3{travel.x / distance, travel.y / distance, 0.0f});
    }
}

void HeroInputController::ReleaseToPanel() {
    // The panel takes the finger (or the arrow key) as a lift would: a walk stops, and a finger
    // still down when the panel goes starts afresh.
    if (H->State == H->STATE_WALKING) {
        H->StopIfWalking();
    }
    LastTouchId = -1;
}

void HeroInputController::HoldStill(bool logHold) {
    if (SwipeStarted || TouchDownTriggered) {
        return;
    }
    DownTime += Clock().deltaTime;
    if (DownTime > HoldSeconds) {
        if (logHold) {
            Log::Write("HoldingDown");
        }
        HoldingDown();
        TouchDownTriggered = true;
    }
}

void HeroInputController::SetEnabled(bool s) {
    Enabled = s;
    H->StopMovement();
}

void HeroInputController::SetMovementEnabled(bool s) {
    MovementEnabled = s;
    LastTouchId = -1;
}

void HeroInputController::SetSwipeDodgeEnabled(bool s) { SwipeDodgeEnabled = s; }

void HeroInputController::ProcessKeyboardControls() {
    const Input& input = GetInput();
    const bool leftDown = input.KeyDown(Key::Left);
    const bool rightDown = input.KeyDown(Key::Right);
    if (MovementEnabled) {
        if (leftDown || rightDown) {
            H->StartWalking(rightDown ? 1 : -1);
        }
        if (input.KeyUp(Key::Left) || input.KeyUp(Key::Right)) {
            H->StopIfWalking();
        }
        if (input.KeyDown(Key::Up)) {
            H->StartAttackJump();
        }
    }
    // Read after the walk: with both switches on one arrow press walks and queues a dodge.
    if (SwipeDodgeEnabled) {
        if (leftDown) {
            H->DodgeLeft();
        }
        if (rightDown) {
            H->DodgeRight();
        }
    }
}

void HeroInputController::HoldingDown() {
    const Input& input = GetInput();
    if (!MovementEnabled || input.TouchCount() == 0) {
        return;
    }
    const Vec2 viewport =
        CameraManager::GetInstance()->MainCamera->ScreenToViewportPoint(input.Touches().back().position);
    H->StartWalking(viewport.x < 0.5f ? -1 : 1);
}

void HeroInputController::ProcessSwipe(Vec3 direction) {
    const float x = direction.x;
    const float y = direction.y;
    if (x > -0.5f && x < 0.5f && y > 0.0f && MovementEnabled) {
        H->StartAttackJump();
    }
    if (!SwipeDodgeEnabled) {
        return;
    }
    if (y > -0.5f && y < 0.5f && x > 0.0f) {
        H->DodgeRight();
    }
    if (y > -0.5f && y < 0.5f && x < 0.0f) {
        H->DodgeLeft();
    }
}

}  // namespace kestrava
