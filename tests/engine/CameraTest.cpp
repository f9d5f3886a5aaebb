/*
 * Checks the camera's arithmetic and choices without drawing anything: pixel, viewport and world
 * conversions, the matrices, which objects and cameras take part in a picture, and how unusable
 * lens values are replaced. The tests set a screen size and plain fields on the camera, then ask a
 * question, so a changed field or screen counts in the next answer. Conversions are checked in
 * both directions where an inverse exists, and against tangents worked out by hand. The later
 * tests also read the log, because a refused lens has to be reported once rather than each time it
 * is used. The vignette tests cover the effect that shares the camera's object.
 */
#include "engine/Camera.h"

#include <gtest/gtest.h>

#include "common/ExpectNear.h"

#include <cmath>
#include <limits>

#include "common/HeadlessWorld.h"
#include "engine/Vignette.h"

namespace kestrava {
namespace {

using testing::ExpectNear;

class CameraTest : public testing::HeadlessWorld {
protected:
    Camera& AddCamera(const char* name, float depth = 0.0f) {
        Camera& camera = world.CreateObject(name).AddComponent<Camera>();
        camera.depth = depth;
        return camera;
    }
    // The screen for this frame and the following ones.
    void SetScreen(Vec2 size) {
        // Both places need the size. The input's copy is what makes it count at once, before a
        // frame has run; the runner hands its own size over with each frame, so without it the
        // next RunFrames would bring the old size back.
        runner.SetScreenSize(size);
        world.GetInput().SetScreenSize(size);
    }
};

TEST_F(CameraTest, ScreenPixelsBecomeViewportCoordinatesFromTheBottomLeftOnEveryScreen) {
    Camera& camera = AddCamera("MainCamera");
    struct Case {
        Vec2 screen;
        Vec2 pixels;
        Vec2 viewport;
    };
    // Each viewport value is the pixel divided by the screen on its own axis, with y counted
    // upwards: 480 / 1920 = 0.25 and 810 / 1080 = 0.75. The upright phone has different pixels,
    // 270 / 1080 and 1755 / 2340, for the same viewport point.
    const Case cases[] = {
        {{1920, 1080}, {0, 0}, {0, 0}},        // bottom-left corner
        {{1920, 1080}, {1920, 1080}, {1, 1}},  // top-right corner
        {{1920, 1080}, {960, 540}, {0.5f, 0.5f}},
        {{1920, 1080}, {480, 810}, {0.25f, 0.75f}},
        {{1080, 2340}, {1080, 0}, {1, 0}},  // a tall phone held upright: bottom-right corner
        {{1080, 2340}, {270, 1755}, {0.25f, 0.75f}},
        {{800, 600}, {0, 600}, {0, 1}},  // top-left corner
        {{800, 600}, {200, 150}, {0.25f, 0.25f}},
    };
    for (const Case& c : cases) {
        SetScreen(c.screen);
        const Vec2 viewport = camera.ScreenToViewportPoint(c.pixels);
        EXPECT_FLOAT_EQ(viewport.x, c.viewport.x) << c.screen.x << "x" << c.screen.y;
        EXPECT_FLOAT_EQ(viewport.y, c.viewport.y) << c.screen.x << "x" << c.screen.y;
        // The way back multiplies by the same screen size, so the screen must not change between
        // the two calls.
        const Vec2 back = camera.ViewportToScreenPoint(viewport);
        EXPECT_FLOAT_EQ(back.x, c.pixels.x);
        EXPECT_FLOAT_EQ(back.y, c.pixels.y);
    }
}

TEST_F(CameraTest, AFingerLeftOfTheMiddlePixelIsOnTheLeftHalf) {
    // The hero walks left for a hold on the left half of the screen (viewport x below 0.5).
    Camera& camera = AddCamera("MainCamera");
    SetScreen({2340, 1080});
    // 1169 / 2340 is about 0.4996, while 1170 / 2340 is exactly 0.5. The left half is strictly
    // below 0.5, so the middle pixel belongs to the right.
    EXPECT_LT(camera.ScreenToViewportPoint({1169.0f, 500.0f}).x, 0.5f);
    EXPECT_GE(camera.ScreenToViewportPoint({1170.0f, 500.0f}).x, 0.5f);
    // The screen size is read when asked: a frame delivers the new one.
    runner.SetScreenSize({1000, 500});
    // The size was given to the runner alone this time, so it needs a frame to arrive. At the old
    // width the pixel would read 1000 / 2340, about 0.43, instead of 1.
    runner.RunFrames(1);
    EXPECT_FLOAT_EQ(camera.ScreenToViewportPoint({1000.0f, 250.0f}).x, 1.0f);
}

TEST_F(CameraTest, AScreenOfNoSizeGivesTheViewportCentre) {
    Camera& camera = AddCamera("MainCamera");
    // Dividing by this size would give infinities or NaN, which would then spread into whatever
    // uses the touch position. The centre and an aspect of 1 stand in for it.
    SetScreen({0, 0});
    const Vec2 viewport = camera.ScreenToViewportPoint({300, 200});
    EXPECT_FLOAT_EQ(viewport.x, 0.5f);
    EXPECT_FLOAT_EQ(viewport.y, 0.5f);
    EXPECT_FLOAT_EQ(camera.Aspect(), 1.0f);
    // The projection divides by the aspect, so this stays finite only because the aspect falls
    // back to 1.
    const Vec3 centre = camera.WorldToViewportPoint({0, 0, 5});
    EXPECT_TRUE(std::isfinite(centre.x) && std::isfinite(centre.y));
}

TEST_F(CameraTest, TheLayerMaskSelectsObjectsByTheirLayer) {
    Camera& camera = AddCamera("MainCamera");  // layer 0 itself
    auto place = [&](const char* name, int layer) {
        GameObject& object = world.CreateObject(name);
        object.layer = layer;
        return &object;
    };
    GameObject* arena = place("Arena", 0);
    GameObject* hero = place("Hero", 8);
    GameObject* tiger = place("Tiger", 9);
    GameObject* sky = place("Sky", 31);
    GameObject* asleep = place("InactiveTiger", 9);
    asleep->SetActive(false);
    GameObject* stray = place("Stray", 32);  // not a layer: no mask draws it

    // A new camera's mask takes in layers 0 to 31, and the list comes in creation order. The
    // camera's own object is on layer 0, so it is listed too; the inactive tiger and the object on
    // layer 32 are not.
    EXPECT_EQ(camera.VisibleObjects(),
              (std::vector<GameObject*>{&camera.GetGameObject(), arena, hero, tiger, sky}));

    // Layer 0 is no longer in the mask, so the arena and the camera's own object drop out
    // together.
    camera.layerMask = Camera::LayerBit(8) | Camera::LayerBit(9);
    EXPECT_EQ(camera.VisibleObjects(), (std::vector<GameObject*>{hero, tiger}));
    EXPECT_TRUE(camera.Sees(*asleep));  // its layer is in the mask; it is skipped for being inactive

    camera.layerMask = Camera::LayerBit(31);
    EXPECT_EQ(camera.VisibleObjects(), (std::vector<GameObject*>{sky}));

    camera.layerMask = 0;
    EXPECT_TRUE(camera.VisibleObjects().empty());
    camera.layerMask = Camera::AllLayers;
    EXPECT_FALSE(camera.Sees(*stray));
    // Layers run from 0 to 31. Shifting a 32-bit value by -1 or 32 is undefined in C++, so these
    // must give an empty mask, which matches no object.
    EXPECT_EQ(Camera::LayerBit(-1), 0u);
    EXPECT_EQ(Camera::LayerBit(32), 0u);
}

TEST_F(CameraTest, TheViewAxisMapsToTheCentreAndTheFieldOfViewToTheEdges) {
    // A camera somewhere above the arena, turned and tilted, looking at the middle.
    Camera& camera = AddCamera("MainCamera");
    Transform& t = camera.GetTransform();
    // The position comes before LookAt, because the turn towards the target depends on where the
    // camera stands.
    t.localPosition = {3.0f, 2.0f, -4.0f};
    t.LookAt({0.0f, 1.0f, 0.0f});
    const Vec3 eye = t.Position();
    const Vec3 forward = t.Forward();
    const Vec3 up = t.Up();
    const Vec3 right = t.Right();

    struct Case {
        Vec2 screen;
        float fieldOfView;
    };
    for (const Case c : {Case{{1920, 1080}, 60.0f}, Case{{1920, 1080}, 30.0f}, Case{{1080, 2340}, 60.0f},
                         Case{{800, 800}, 90.0f}}) {
        SetScreen(c.screen);
        camera.fieldOfView = c.fieldOfView;
        // Half the height of the view one unit ahead; it grows in proportion to distance. At 60
        // degrees it is tan(30) = 0.577, and at 16:9 the half width is 0.577 * 16 / 9 = 1.026. At
        // 90 degrees on a square screen both are 1.
        const float halfHeight = std::tan(c.fieldOfView * Deg2Rad * 0.5f);
        const float halfWidth = halfHeight * c.screen.x / c.screen.y;
        for (const float distance : {1.0f, 7.5f, 200.0f}) {
            SCOPED_TRACE(::testing::Message() << c.fieldOfView << " degrees, distance " << distance);
            const Vec3 ahead = eye + forward * distance;
            // The z of a viewport point is the distance along the view axis, in world units. It
            // therefore stays the same for the edge points below, although they lie farther from
            // the eye in a straight line.
            ExpectNear(camera.WorldToViewportPoint(ahead), {0.5f, 0.5f, distance}, 1e-3f);
            ExpectNear(camera.WorldToViewportPoint(ahead + up * (distance * halfHeight)),
                       {0.5f, 1.0f, distance}, 1e-3f);
            ExpectNear(camera.WorldToViewportPoint(ahead - up * (distance * halfHeight)),
                       {0.5f, 0.0f, distance}, 1e-3f);
            ExpectNear(camera.WorldToViewportPoint(ahead + right * (distance * halfWidth)),
                       {1.0f, 0.5f, distance}, 1e-3f);
        }
        // The top and right edges combined give the corner in pixels, which must be the screen
        // size itself to within half a pixel.
        const Vec3 topRightPixel = camera.WorldToScreenPoint(eye + forward * 5.0f + up * (5.0f * halfHeight) +
                                                             right * (5.0f * halfWidth));
        EXPECT_NEAR(topRightPixel.x, c.screen.x, 0.5f);
        EXPECT_NEAR(topRightPixel.y, c.screen.y, 0.5f);
    }
    // Behind the camera the distance is negative.
    EXPECT_LT(camera.WorldToViewportPoint(eye - forward * 3.0f).z, 0.0f);
}

TEST_F(CameraTest, TheMatricesPutTheClipPlanesAtTheEndsOfTheDepthRange) {
    Camera& camera = AddCamera("MainCamera");
    camera.nearClip = 0.5f;
    camera.farClip = 50.0f;
    camera.GetTransform().localPosition = {1.0f, 1.0f, 1.0f};
    camera.GetTransform().SetEulerAngles({0.0f, 90.0f, 0.0f});  // looking along +x
    // The view matrix stands on the right because it applies first, taking world points to eye
    // space before the projection. The camera is at x = 1 looking along +x, so the near plane is
    // at 1 + 0.5 = 1.5 and the far plane at 1 + 50 = 51. They land on -1 and 1 after the division
    // by w.
    const Matrix4 viewProjection = camera.ProjectionMatrix() * camera.ViewMatrix();
    EXPECT_NEAR(viewProjection.MultiplyPoint({1.5f, 1.0f, 1.0f}).z, -1.0f, 1e-4f);
    EXPECT_NEAR(viewProjection.MultiplyPoint({51.0f, 1.0f, 1.0f}).z, 1.0f, 1e-4f);
    // Eye space looks down −z with x to the camera's right: world +x ahead, world −z to the right.
    ExpectNear(camera.ViewMatrix().MultiplyPoint({4.0f, 1.0f, 1.0f}), {0.0f, 0.0f, -3.0f});
    // From the eye at (1, 1, 1), the point at x = 4 is 3 ahead and so has z = -3, and the point at
    // z = -2 is 3 to the right and so has x = 3.
    ExpectNear(camera.ViewMatrix().MultiplyPoint({1.0f, 1.0f, -2.0f}), {3.0f, 0.0f, 0.0f});
}

TEST_F(CameraTest, ARayThroughAViewportPointProjectsBackOntoIt) {
    Camera& camera = AddCamera("MainCamera");
    SetScreen({2340, 1080});
    camera.fieldOfView = 45.0f;
    camera.GetTransform().localPosition = {0.0f, 1.0f, 0.0f};
    camera.GetTransform().SetEulerAngles({10.0f, 200.0f, 0.0f});
    for (const Vec2 viewport : {Vec2{0.5f, 0.5f}, Vec2{0.0f, 0.0f}, Vec2{1.0f, 1.0f}, Vec2{0.2f, 0.9f}}) {
        const Ray ray = camera.ViewportPointToRay(viewport);
        // A unit direction is what makes the 12 below a distance in world units.
        EXPECT_NEAR(Length(ray.direction), 1.0f, 1e-5f);
        const Vec3 back = camera.WorldToViewportPoint(ray.At(12.0f));
        EXPECT_NEAR(back.x, viewport.x, 1e-4f);
        EXPECT_NEAR(back.y, viewport.y, 1e-4f);
    }
    // (1170, 540) is the middle of a 2340 by 1080 screen, so its ray runs along the view axis.
    ExpectNear(camera.ScreenPointToRay({1170.0f, 540.0f}).direction, camera.GetTransform().Forward());
}

TEST_F(CameraTest, LayeredModeDrawsTheBackgroundCameraFirstAndTheFocusLayersOverIt) {
    // The camera director's two-camera look: the background camera draws the arena, the main
    // camera clears only depth and draws the fighters over it.
    constexpr std::uint32_t fighters = Camera::LayerBit(8);
    constexpr std::uint32_t everything = Camera::LayerBit(0) | fighters;
    Camera& main = AddCamera("MainCamera", 0.0f);
    main.layerMask = everything;
    main.clearMode = ClearMode::SolidColor;
    Camera& background = AddCamera("BgCamera", -1.0f);
    background.layerMask = Camera::LayerBit(0);
    background.SetEnabled(false);
    GameObject& hero = world.CreateObject("Hero");
    hero.layer = 8;

    // A camera that is switched off is left out of the list, so the main camera draws everything
    // alone.
    EXPECT_EQ(Camera::AllCameras(world), (std::vector<Camera*>{&main}));

    main.layerMask = fighters;
    main.clearMode = ClearMode::DepthOnly;
    background.SetEnabled(true);
    // Depth -1 comes before 0 although the background camera was created later. The order matters:
    // a depth-only clear keeps the colours already there, so the arena has to be drawn before the
    // fighters.
    EXPECT_EQ(Camera::AllCameras(world), (std::vector<Camera*>{&background, &main}));
    EXPECT_EQ(main.VisibleObjects(), (std::vector<GameObject*>{&hero}));
    EXPECT_FALSE(background.Sees(hero));

    // Going back needs all three changes. With the background off, a main camera still limited to
    // the fighters' layer would leave the arena undrawn.
    main.layerMask = everything;
    main.clearMode = ClearMode::SolidColor;
    background.SetEnabled(false);
    EXPECT_EQ(Camera::AllCameras(world), (std::vector<Camera*>{&main}));
}

TEST_F(CameraTest, CamerasDrawByDepthThenInCreationOrderAndOnlyOnActiveObjects) {
    Camera& a = AddCamera("A", 1.0f);
    Camera& b = AddCamera("B", -2.0f);
    Camera& c = AddCamera("C", 1.0f);
    // NaN compares false with every number, which would break the consistent order a sort relies
    // on, so it has to be given a definite place.
    Camera& d = AddCamera("D", std::numeric_limits<float>::quiet_NaN());  // draws as depth 0
    Camera& hidden = AddCamera("Hidden", -5.0f);
    hidden.GetGameObject().SetActive(false);
    // The depths in order are -2, 0 for the NaN, then 1 and 1, where A goes before C because it
    // was created first. Hidden, at -5, would lead the list if its object were active.
    EXPECT_EQ(Camera::AllCameras(world), (std::vector<Camera*>{&b, &d, &a, &c}));
    world.DestroyImmediate(b.GetGameObject());
    EXPECT_EQ(Camera::AllCameras(world), (std::vector<Camera*>{&d, &a, &c}));
}

TEST_F(CameraTest, ANarrowerScreenWidensTheViewToKeepItsWidth) {
    Camera& camera = AddCamera("MainCamera");
    camera.fieldOfView = 60.0f;
    camera.widenBelowAspect = 4.0f / 3.0f;
    // The half width of the view at 4:3: what every narrower screen keeps.
    const float keptHalfWidth = std::tan(30.0f * Deg2Rad) * 4.0f / 3.0f;
    struct Case {
        Vec2 screen;
        bool widened;
    };
    // 1440 by 1080 is exactly 4:3, the limit itself, and keeps its 60 degrees.
    for (const Case& c : {Case{{1920, 1080}, false}, Case{{1440, 1080}, false}, Case{{1080, 1080}, true},
                          Case{{1080, 1920}, true}}) {
        SetScreen(c.screen);
        const float aspect = c.screen.x / c.screen.y;
        const float halfWidth = std::tan(camera.UsedFieldOfView() * Deg2Rad * 0.5f) * aspect;
        if (c.widened) {
            EXPECT_NEAR(halfWidth, keptHalfWidth, 1e-4f) << c.screen.x << "x" << c.screen.y;
            // A point at the kept edge of the view projects onto the screen's edge.
            const Vec3 edge = camera.WorldToViewportPoint(camera.GetGameObject().GetTransform().Position() +
                                                          Vec3{keptHalfWidth, 0.0f, 1.0f});
            EXPECT_NEAR(edge.x, 1.0f, 1e-4f);
        } else {
            EXPECT_FLOAT_EQ(camera.UsedFieldOfView(), 60.0f) << c.screen.x << "x" << c.screen.y;
        }
    }
    // The screen is still the narrow 1080 by 1920 from the last case, so getting 60 back shows
    // that zero turns the widening off.
    camera.widenBelowAspect = 0.0f;
    EXPECT_FLOAT_EQ(camera.UsedFieldOfView(), 60.0f);
}

TEST_F(CameraTest, AWidthOfViewAskedForIsKeptWhereTheScreenIsTooNarrowForIt) {
    Camera& camera = AddCamera("MainCamera");
    camera.fieldOfView = 60.0f;
    camera.widenBelowAspect = 0.85f;
    const float nan = std::numeric_limits<float>::quiet_NaN();
    struct Case {
        Vec2 screen;
        float asked;
        float used;  // vertical degrees
    };
    // The largest vertical angle wins among the field of view, the widening and the width asked
    // for. At 1080 by 1920, 50 across needs a half-angle tangent of tan(25) / 0.5625 = 0.829, less
    // than the 0.872 of the widening, so it changes nothing. In the last case tan(85) / (100 /
    // 1920) gives about 179.5 degrees, which is held at 179.
    const Case cases[] = {
        // A wide screen already shows more than 80 degrees across (91.5 at 16:9): nothing changes.
        {{1920, 1080}, 80.0f, 60.0f},
        // A phone held upright: 60 degrees high widened to 0.85's width (82.2 high), then to the
        // 80 across asked for: tan(40) / (9 / 16) = tan(56.2).
        {{1080, 1920}, 0.0f, 82.2f},
        {{1080, 1920}, 50.0f, 82.2f},  // less than the 0.85 widening already shows
        {{1080, 1920}, 80.0f, 112.4f},
        // A width that cannot be asked for asks nothing; a vertical past 179 is held there.
        {{1080, 1920}, nan, 82.2f},
        {{1080, 1920}, 180.0f, 82.2f},
        {{100, 1920}, 170.0f, 179.0f},
    };
    for (const Case& c : cases) {
        SetScreen(c.screen);
        camera.leastWidthOfView = c.asked;
        EXPECT_NEAR(camera.UsedFieldOfView(), c.used, 0.1f)
            << c.screen.x << "x" << c.screen.y << " " << c.asked;
    }
    // The point at the edge of the width asked for projects onto the picture's edge.
    SetScreen({1080, 1920});
    camera.leastWidthOfView = 80.0f;
    const Vec3 edge = camera.WorldToViewportPoint(camera.GetGameObject().GetTransform().Position() +
                                                  Vec3{std::tan(40.0f * Deg2Rad), 0.0f, 1.0f});
    EXPECT_NEAR(edge.x, 1.0f, 1e-4f);
    // A width that cannot be used is passed over without a log line, unlike a refused field of
    // view.
    EXPECT_TRUE(Log::Lines().empty());
}

TEST_F(CameraTest, ALensThatCannotBeDrawnIsRefusedOnceAndTheDefaultsDraw) {
    Camera& camera = AddCamera("MainCamera");
    SetScreen({1000, 1000});
    // Both ends are refused as well: 0 degrees has no extent and the tangent of half of 180 has no
    // finite value.
    for (const float bad : {0.0f, 180.0f, -30.0f, std::numeric_limits<float>::quiet_NaN()}) {
        camera.fieldOfView = bad;
        EXPECT_FLOAT_EQ(camera.UsedFieldOfView(), 60.0f) << bad;
    }
    camera.fieldOfView = 60.0f;
    camera.nearClip = 0.0f;
    EXPECT_FLOAT_EQ(camera.UsedNearClip(), 0.3f);
    // Each plane would do by itself, but near lies beyond far. The pair is replaced together, so
    // the near plane goes back to 0.3 too and is not kept at 10.
    camera.nearClip = 10.0f;
    camera.farClip = 5.0f;
    EXPECT_FLOAT_EQ(camera.UsedNearClip(), 0.3f);
    EXPECT_FLOAT_EQ(camera.UsedFarClip(), 1000.0f);
    for (const float value : camera.ProjectionMatrix().m) {
        EXPECT_TRUE(std::isfinite(value));
    }
    // One line for the field of view, one for the clip planes, however often they are drawn.
    ASSERT_EQ(Log::Lines().size(), 2u);
    // The lines quote the first refused values, 0 degrees and planes at 0 and 1000. The later bad
    // values add nothing to the log.
    EXPECT_TRUE(Log::Contains("Camera on 'MainCamera': a field of view of 0 degrees is refused"));
    EXPECT_TRUE(Log::Contains("Camera on 'MainCamera': clip planes at 0 and 1000 are refused"));
}

TEST_F(CameraTest, TheVignetteIsSwitchedOnAndOffWithItsComponent) {
    Camera& camera = AddCamera("MainCamera");
    Vignette& vignette = camera.GetGameObject().AddComponent<Vignette>();
    vignette.intensity = 0.6f;
    EXPECT_FLOAT_EQ(vignette.Strength(), 0.6f);
    // Switching off changes the strength but leaves the intensity alone, which is how 0.6 comes
    // back without being set again.
    vignette.SetEnabled(false);  // the director's SetVignetting(false)
    EXPECT_FLOAT_EQ(vignette.Strength(), 0.0f);
    vignette.SetEnabled(true);
    EXPECT_FLOAT_EQ(vignette.Strength(), 0.6f);
    camera.GetGameObject().SetActive(false);
    EXPECT_FLOAT_EQ(vignette.Strength(), 0.0f);
    // The cases below need the object active again; otherwise each strength would read 0 whatever
    // the intensity.
    camera.GetGameObject().SetActive(true);

    struct Case {
        float intensity;
        float strength;
    };
    // Strength is held between 0 and 1, and NaN counts as 0, so a bad intensity darkens nothing.
    for (const Case c :
         {Case{1.5f, 1.0f}, Case{-0.5f, 0.0f}, Case{std::numeric_limits<float>::quiet_NaN(), 0.0f}}) {
        vignette.intensity = c.intensity;
        EXPECT_FLOAT_EQ(vignette.Strength(), c.strength) << c.intensity;
    }
    EXPECT_EQ(camera.GetComponent<Vignette>(), &vignette);  // how the renderer finds it
    EXPECT_TRUE(Log::Lines().empty());
}

TEST_F(CameraTest, AVignetteWithoutACameraSaysItDarkensNothing) {
    // The line is logged as soon as the component is added to an active object; no frame has to
    // run first.
    world.CreateObject("Overlay").AddComponent<Vignette>();
    ASSERT_EQ(Log::Lines().size(), 1u);
    EXPECT_EQ(Log::Lines()[0], "Vignette on 'Overlay' has no camera on its object: it darkens nothing");
}

}  // namespace
}  // namespace kestrava
