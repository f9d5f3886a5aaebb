/*
 * Builds a frustum from projection times view and checks a table of boxes, each given by its least
 * and greatest corner, against it. Ten units ahead the view reaches about 5.77 up and, at 16:9,
 * about 10.26 sideways, so the box from x = -12 to -8 straddles the left edge and must show. A
 * second frustum, with a translation multiplied in on the right, takes its boxes in model
 * coordinates.
 */
#include "engine/Frustum.h"

#include <gtest/gtest.h>

#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/World.h"

namespace kestrava {
namespace {

TEST(Frustum, LeavesOutOnlyBoxesWhollyOutsideTheView) {
    // A camera at the origin looking along +z (near 0.3, far 100, 60° high, 16:9).
    World world;
    Camera& camera = world.CreateObject("Eye").AddComponent<Camera>();
    const Matrix4 toClip =
        Matrix4::Perspective(60.0f, 16.0f / 9.0f, 0.3f, 100.0f) * camera.ViewMatrix();
    const Frustum frustum(toClip);
    struct Case {
        const char* what;
        Vec3 least;
        Vec3 most;
        bool shows;
    };
    const Case cases[] = {
        {"ahead", {-1, -1, 9}, {1, 1, 11}, true},
        {"behind", {-1, -1, -11}, {1, 1, -9}, false},
        {"round the eye", {-1, -1, -1}, {1, 1, 1}, true},
        {"far to the right", {30, -1, 9}, {32, 1, 11}, false},
        {"far to the left", {-32, -1, 9}, {-30, 1, 11}, false},
        {"high above", {-1, 20, 9}, {1, 22, 11}, false},
        {"across the left edge", {-12, -1, 9}, {-8, 1, 11}, true},
        {"past the far plane", {-1, -1, 120}, {1, 1, 130}, false},
        {"across the far plane", {-1, -1, 90}, {1, 1, 130}, true},
        {"closer than the near plane", {-0.1f, -0.1f, 0.05f}, {0.1f, 0.1f, 0.2f}, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(frustum.MayShow(c.least, c.most), c.shows) << c.what;
    }
    // In a model's own coordinates: the same box moved behind by the model's matrix.
    const Frustum moved(toClip * Matrix4::Translation({0.0f, 0.0f, -20.0f}));
    // The translation acts first, so z = 9..11 becomes -11..-9, the very box called "behind" in
    // the table.
    EXPECT_FALSE(moved.MayShow({-1, -1, 9}, {1, 1, 11}));
}

}  // namespace
}  // namespace kestrava
