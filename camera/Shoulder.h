#pragma once

#include <cstdint>

#include "engine/Component.h"
#include "engine/Math.h"

namespace kestrava {

class Transform;
class TweenTransform;

// Where the over-the-shoulder view stands: behind the hero, on the far side from the tiger and
// turned aside by the spread angle, looking towards the middle of the two fighters.
struct ShoulderPose {
    Vec3 position;
    Quat rotation;
};

// The shoulder follow: sits on the camera rig and, while enabled, keeps the rig behind the
// hero's shoulder every late update; it also works out that pose for the director's tweened
// moves into the shoulder view. Only the camera director enables and disables it.
//
// While the rig tween on the same rig is running it has the last word: the follow stands aside
// in every late update in which the tween writes the rig, whichever of the two the engine calls
// first. That is what lets the shoulder view's 0.7 / 1 request jump most of the way and then
// settle over 0.3 s even though the follow is already on.
class Shoulder : public Component {
public:
    KESTRAVA_COMPONENT(Shoulder)
    // Only the picture: it places the camera rig, which nothing but the picture reads.
    bool OnlyFeedsThePicture() const override { return true; }

    // Degrees the line from the fighters' midpoint through the hero is turned about the vertical
    // to place the rig (negative: counter-clockwise seen from above).
    float SpreadAngle = -45.0f;
    // Degrees the look towards the midpoint is turned about the vertical.
    float LookAngle = -10.0f;
    // Horizontal distance of the rig from the hero, units.
    float Distance = 2.5f;
    // Height of the rig above the hero's position, units.
    float HeightFromFloor = 1.018f;
    // The hero, the tiger and the rig itself, taken at start.
    Transform* HT = nullptr;
    Transform* TT = nullptr;
    Transform* T = nullptr;

    // Takes the arena's hero and tiger and the own object.
    void Start() override;
    // The shoulder view for where the fighters stand now, without moving the rig.
    virtual ShoulderPose GetShoulderPositionAndRotation();
    // Places the rig in the shoulder view, unless the rig tween has the last word this frame.
    void LateUpdate() override;

private:
    // Whether the rig tween writes the rig's pose in this frame's late update, before or after us.
    bool RigTweenWritesThisFrame();
    // The rig tween on our object (or null) and whether the engine calls it before us, looked up
    // again only when the world's components have changed.
    void FindRigTween();

    const TweenTransform* tween_ = nullptr;
    bool tweenFirst_ = false;
    std::uint64_t tweenFoundAt_ = 0;  // the world's components version then; 0: never looked

    // The rig tween was running when the last late update of ours ended.
    bool tweenWasRunning_ = false;
};

}  // namespace kestrava
