#pragma once

#include "engine/Component.h"
#include "engine/Math.h"

namespace kestrava {

class Transform;

// The rig tween: sits on the camera rig and carries it smoothly from where it is to a target
// pose along a smoothstep curve, in the late update. The camera director asks for every tweened
// shot through TransformTo; a move that starts at its end is a cut.
//
// The first late update after a request shows the rig at the request's starting point of the
// curve: the game time of the frame the shot was asked in had already gone by when it was asked.
// From the next frame on, the frame's game time moves it along. So a 0.1 / 0.1 request lands at
// the first late update whatever the time scale, a 0.99 / 1 request stands at 99.97% of the way
// and lands 0.01 s of game time later, and the shoulder view's 0.7 / 1 jumps 78.4% of the way and
// settles over 0.3 s.
//
// While a move runs it has the last word on the rig's pose: the shoulder follow stands aside in
// every frame in which the rig tween writes (see Shoulder), whichever of the two the scene added
// first. Disabling the component pauses a running move; enabling it resumes it.
class TweenTransform : public Component {
public:
    KESTRAVA_COMPONENT(TweenTransform)
    // Only the picture: the rig's moves between shots.
    bool OnlyFeedsThePicture() const override { return true; }

    // Length of the move in seconds of game time (the request's endTime).
    float TotalTime = 1.0f;
    // Elapsed time of the move, seconds; starts at the request's startTime.
    float CurrentTime = 0.0f;
    // World pose when the move was requested.
    Vec3 StartPos;
    Quat StartRotation;
    // World pose the move ends on.
    Vec3 TargetPos;
    Quat TargetRotation;
    // A move is running.
    bool Ready = false;
    // Multiply the frame's game time by the global time scale once more (slower in slow motion).
    bool UseTimeScale = false;
    // The component's own object (the rig), taken when it is created.
    Transform* T = nullptr;

    // Takes the own object's transform.
    void Awake() override;
    // Moves from the current world pose to (targetPos, targetRotation), starting `startTime` seconds
    // into a move of `endTime` seconds: 0 / 1 a full 1 s move, 0.1 / 0.1 a cut. Replaces a running move.
    virtual void TransformTo(Vec3 targetPos, Quat targetRotation, float startTime, float endTime,
                             bool useTimeScale);
    // Advances a running move and places the rig on its curve.
    void LateUpdate() override;

private:
    // No game time has passed for the move yet: it was asked for since the last late update.
    bool justRequested_ = false;
};

}  // namespace kestrava
