#pragma once

#include <cstdint>
#include <vector>

#include "engine/Color.h"
#include "engine/Component.h"
#include "engine/Matrix4.h"
#include "engine/Ray.h"

namespace kestrava {

class World;

// What a camera does to the picture before it draws its objects.
enum class ClearMode {
    Skybox,      // sky behind everything, depth cleared
    SolidColor,  // the camera's background colour, depth cleared
    DepthOnly,   // keep the colour already drawn (by a camera of lower depth), clear only depth
    Nothing,     // keep colour and depth
};

// A perspective camera on an object: it looks along the object's forward axis (+z) with the
// object's up as up, from the object's world position (its scale does not matter). The renderer asks for
// every enabled camera in depth order and draws, for each, the objects whose layer is in its mask after
// clearing as its clear mode says. Layered mode is two cameras: a background camera of lower
// depth draws the arena, then the main camera, clearing depth only, draws the fighters over it.
//
// Cameras fill the whole screen. Viewport coordinates run from 0 to 1 across the screen with
// the origin at the bottom left, like screen pixels.
class Camera : public Component {
public:
    KESTRAVA_COMPONENT(Camera)

    // Every layer bit set: the camera sees every object.
    static constexpr std::uint32_t AllLayers = 0xFFFFFFFFu;
    // The mask bit of a layer (0..31); 0 for a layer outside that range.
    static constexpr std::uint32_t LayerBit(int layer) {
        return layer >= 0 && layer < 32 ? std::uint32_t{1} << layer : 0u;
    }

    // Vertical field of view in degrees; 60 normally, 30 at the end of the tiger's zoom.
    float fieldOfView = 60.0f;
    // On a screen narrower than this (width over height), the vertical field of view widens so
    // that the picture keeps the width of view it has at this shape: a phone held upright sees
    // what a 4:3 screen sees, with more above and below. 0 keeps the vertical field of view on
    // every screen.
    float widenBelowAspect = 0.0f;
    // The horizontal field of view, degrees, the picture keeps at least: where the screen is too
    // narrow for it, the vertical field of view widens until it is kept. Set frame by frame by
    // whatever keeps a shot's subjects in view on an upright screen; 0 asks nothing.
    float leastWidthOfView = 0.0f;
    // Distances to the near and far clip planes, world units.
    float nearClip = 0.3f;
    float farClip = 1000.0f;
    // The layers this camera draws, one bit per GameObject::layer.
    std::uint32_t layerMask = AllLayers;
    ClearMode clearMode = ClearMode::Skybox;
    // The colour a SolidColor clear fills with.
    Color backgroundColor = Color::Black();
    // Draw order: cameras of lower depth draw first (a background camera at −1 under the main one
    // at 0); not a number counts as 0.
    float depth = 0.0f;

    // Whether the object's layer is in the mask (whether it is active is not asked).
    bool Sees(const GameObject& object) const;
    // The active objects of the world this camera draws, in creation order.
    std::vector<GameObject*> VisibleObjects() const;

    // Screen pixels (origin bottom left, Input::ScreenSize) to viewport coordinates (0..1). On a
    // screen of no size yet every point is the viewport centre.
    Vec2 ScreenToViewportPoint(Vec2 screenPixels) const;
    // Viewport coordinates to screen pixels.
    Vec2 ViewportToScreenPoint(Vec2 viewport) const;
    // Screen width over height; 1 on a screen of no size; 16/9 for 1920×1080.
    float Aspect() const;

    // A world point to viewport coordinates; z is its distance in front of the camera along the
    // view axis (world units; negative behind the camera, where x and y come out mirrored).
    Vec3 WorldToViewportPoint(Vec3 world) const;
    // A world point to screen pixels, z as above.
    Vec3 WorldToScreenPoint(Vec3 world) const;
    // The ray from the camera through a viewport point (the centre is the view axis).
    Ray ViewportPointToRay(Vec2 viewport) const;
    // The ray from the camera through a point on the screen, in pixels.
    Ray ScreenPointToRay(Vec2 screenPixels) const;

    // World to eye space, OpenGL convention (x right, y up, looking down −z): our objects look
    // along +z, so the view matrix turns the camera's forward into −z.
    Matrix4 ViewMatrix() const;
    // Eye space to clip space for the current screen aspect (see Matrix4::Perspective).
    Matrix4 ProjectionMatrix() const;

    // The lens actually used: a field of view outside 1..179 degrees, or clip planes that are not
    // 0 < near < far, are refused (one log line per camera for each) and the defaults used instead.
    // The field of view is the vertical one on this screen, widened as widenBelowAspect and
    // leastWidthOfView say.
    float UsedFieldOfView() const;
    float UsedNearClip() const;
    float UsedFarClip() const;

    // The enabled cameras on active objects, in drawing order: by depth, ties in creation order.
    static std::vector<Camera*> AllCameras(const World& world);

private:
    bool ClipPlanesAreSane() const;

    mutable bool fieldOfViewReported_ = false;
    mutable bool clipPlanesReported_ = false;
};

}  // namespace kestrava
