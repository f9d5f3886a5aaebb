#pragma once

#include "engine/Component.h"

namespace kestrava {

class GameObject;

// An orbit camera: dragging the pointer turns the object (a camera) around a target object, the
// scroll wheel moves it nearer or farther, and an obstacle on the line from the target to the
// camera pulls it in. It works in the late update, after the target has moved. No game code
// refers to it; a scene that wants an orbit view puts it on a camera.
class TouchRotate : public Component {
public:
    KESTRAVA_COMPONENT(TouchRotate)

    // The drag axes move one unit per 10 pixels of pointer movement, the scroll axis a tenth of a
    // unit per notch.
    static constexpr float DragAxisPerPixel = 0.1f;
    static constexpr float ScrollAxisPerNotch = 0.1f;

    // The object orbited; without one the camera stays where it is.
    GameObject* target = nullptr;
    // Distance from the target, world units.
    float distance = 10.0f;
    // Degrees of yaw per unit of horizontal drag and unit of distance, times 0.02.
    float xSpeed = 250.0f;
    // Degrees of pitch per unit of vertical drag, times 0.02 (dragging up lowers the camera).
    float ySpeed = 120.0f;
    // Lowest and highest pitch, degrees.
    int yMinLimit = -20;
    int yMaxLimit = 80;
    // Nearest and farthest distance, world units.
    int distanceMin = 3;
    int distanceMax = 15;
    // Yaw and pitch of the camera, degrees.
    float x = 0.0f;
    float y = 0.0f;

    // Takes the object's current world yaw and pitch (Euler angles, each in [0, 360)).
    void Start() override;
    // Turns by this frame's drag, clamps pitch and distance, pulls in before an obstacle and
    // places the camera `distance` behind its rotation from the target.
    void LateUpdate() override;

    // The angle brought once into [-360, 360] (one correction of 360 either way), then clamped to
    // [min, max]: ClampAngle(-400, -20, 80) is -20, ClampAngle(370, -20, 80) is 10.
    static float ClampAngle(float angle, float min, float max);
};

}  // namespace kestrava
