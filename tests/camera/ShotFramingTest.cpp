#include "camera/ShotFraming.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "camera/CameraManager.h"
#include "camera/ShotNames.h"
#include "common/ExpectNear.h"
#include "common/HeadlessWorld.h"
#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/Transform.h"

namespace kestrava {
namespace {

// The camera as a match builds it, with nothing else: the rig, the framing's object under it, the
// main camera under that and the background camera under the main one; two fighters' bodies
// (a person's and a long low animal's) and a director that takes no shot of its own, whose last
// shot the tests name.
class ShotFramingTest : public testing::HeadlessWorld {
protected:
    ShotFramingTest() {
        rig = &world.CreateObject("IdleCamera");
        GameObject& aim = world.CreateObject("CameraAim", rig);
        framing = &aim.AddComponent<ShotFraming>();
        GameObject& mainObject = world.CreateObject("MainCamera", &aim);
        main = &mainObject.AddComponent<Camera>();
        main->widenBelowAspect = 0.85f;
        background = &world.CreateObject("BgCamera", &mainObject).AddComponent<Camera>();
        background->widenBelowAspect = 0.85f;
        hero = &world.CreateObject("Hero");
        tiger = &world.CreateObject("Tiger");
        GameObject& directorObject = world.CreateObject("CameraManager");
        director = &directorObject.AddComponent<CameraManager>();
        director->SetEnabled(false);  // only its last shot is read
        director->LastShot = ShotNames::SwitchToShoulderCamera;
        framing->Hero = {hero, {-0.3f, 0.0f, -0.2f}, {0.3f, 1.85f, 0.25f}};
        framing->Tiger = {tiger, {-0.3f, 0.0f, -0.9f}, {0.3f, 1.2f, 1.3f}};
        framing->Cameras = {main, background};
        framing->Director = director;
        SetScreen({1080, 1920});
    }

    void SetScreen(Vec2 size) {
        runner.SetScreenSize(size);
        world.GetInput().SetScreenSize(size);
    }

    // The rig at `position`, turned `yaw` degrees and looking `pitch` degrees down.
    void PlaceRig(Vec3 position, float yaw, float pitch = 0.0f) {
        rig->GetTransform().SetPosition(position);
        rig->GetTransform().SetRotation(Quat::Euler(pitch, yaw, 0.0f));
    }

    // A body's corners in the main camera's picture: x from its left side (0) to its right (1),
    // z the distance ahead.
    std::array<Vec3, 8> Corners(const ShotFraming::Body& body) const {
        std::array<Vec3, 8> corners;
        for (int corner = 0; corner < 8; ++corner) {
            const Vec3 local{(corner & 1) ? body.max.x : body.min.x, (corner & 2) ? body.max.y : body.min.y,
                             (corner & 4) ? body.max.z : body.min.z};
            const Transform& t = body.model->GetTransform();
            corners[static_cast<std::size_t>(corner)] =
                main->WorldToViewportPoint(t.Position() + t.Rotation() * local);
        }
        return corners;
    }
    // The lowest and the highest x of a body's corners.
    std::array<float, 2> Across(const ShotFraming::Body& body) const {
        std::array<float, 2> span{1e9f, -1e9f};
        for (const Vec3& corner : Corners(body)) {
            span = {std::min(span[0], corner.x), std::max(span[1], corner.x)};
        }
        return span;
    }
    bool AllAhead(const ShotFraming::Body& body) const {
        const auto corners = Corners(body);
        return std::all_of(corners.begin(), corners.end(),
                           [&](const Vec3& corner) { return corner.z > main->UsedNearClip(); });
    }
    bool InsideTheSides(const ShotFraming::Body& body) const {
        const auto span = Across(body);
        return span[0] >= 0.0f && span[1] <= 1.0f;
    }

    GameObject* rig = nullptr;
    ShotFraming* framing = nullptr;
    Camera* main = nullptr;
    Camera* background = nullptr;
    GameObject* hero = nullptr;
    GameObject* tiger = nullptr;
    CameraManager* director = nullptr;
};

// Over random placements of both fighters and of the rig on upright and square screens: where the
// framing could do what it had to within its limits, both bodies are inside the picture's sides;
// where the shot's own look already held them, it turns and widens nothing.
TEST_F(ShotFramingTest, KeepsBothFightersInsideThePicturesSidesAndLeavesAShotThatHoldsThem) {
    Random random(17);
    const Vec2 screens[] = {{1080, 1920}, {1080, 1440}, {1080, 1080}};
    int turned = 0;
    int widened = 0;
    int left = 0;
    int behind = 0;
    for (int trial = 0; trial < 3000; ++trial) {
        SetScreen(screens[trial % 3]);
        PlaceRig({random.Range(-4.0f, 4.0f), random.Range(0.5f, 3.0f), random.Range(-4.0f, 4.0f)},
                 random.Range(-180.0f, 180.0f), random.Range(-5.0f, 25.0f));
        const Transform& eye = rig->GetTransform();
        for (GameObject* fighter : {hero, tiger}) {
            const float angle = random.Range(-60.0f, 60.0f);
            const float distance = random.Range(2.5f, 9.0f);
            const Vec3 ahead = RotY(angle, Vec3{eye.Forward().x, 0.0f, eye.Forward().z});
            fighter->GetTransform().SetPosition(Vec3{eye.Position().x, 0.0f, eye.Position().z} +
                                                Normalize(ahead) * distance);
            fighter->GetTransform().SetRotation(Quat::Euler(0.0f, random.Range(-180.0f, 180.0f), 0.0f));
        }
        // The shot as composed: no turn, no widening. A fighter partly behind the camera is one no
        // turn brings in (the framing leaves it), so such a placement is not tried.
        framing->GetTransform().localRotation = Quat::Identity();
        main->leastWidthOfView = 0.0f;
        if (!AllAhead(framing->Hero) || !AllAhead(framing->Tiger)) {
            ++behind;
            continue;
        }
        const bool heldAsComposed = InsideTheSides(framing->Hero) && InsideTheSides(framing->Tiger);
        const float composedWidth =
            2.0f * std::atan(std::tan(main->UsedFieldOfView() * Deg2Rad * 0.5f) * main->Aspect()) * Rad2Deg;
        runner.RunFrames(1);
        const std::string trace = "trial " + std::to_string(trial) + ": turn " +
                                  std::to_string(framing->Turn) + ", width " +
                                  std::to_string(framing->WidthAsked);
        if (heldAsComposed) {
            // The margin may still ask for a small turn, or a widening by the margin either side.
            EXPECT_LE(std::abs(framing->Turn), framing->Margin + 0.01f) << trace;
            EXPECT_LE(framing->WidthAsked, composedWidth + 2.0f * framing->Margin + 0.01f) << trace;
        }
        const bool withinLimits = std::abs(framing->Turn) < framing->MostTurn - 1e-3f &&
                                  framing->WidthAsked < framing->WidestWidthOfView - 1e-3f;
        if (withinLimits) {
            EXPECT_TRUE(InsideTheSides(framing->Hero)) << trace;
            EXPECT_TRUE(InsideTheSides(framing->Tiger)) << trace;
        } else {
            ++left;
        }
        turned += std::abs(framing->Turn) > 0.5f ? 1 : 0;
        widened += framing->WidthAsked > 0.0f ? 1 : 0;
        // The background camera shows what the main camera shows.
        EXPECT_EQ(background->leastWidthOfView, main->leastWidthOfView);
    }
    // The placements tried call for all three: turns, widenings and limits reached.
    EXPECT_GT(turned, 300);
    EXPECT_GT(widened, 100);
    EXPECT_GT(left, 10);
    EXPECT_LT(behind, 300);
}

TEST_F(ShotFramingTest, TurnsByAsLittleAsBringsAFighterInAndOnlyOnNarrowScreens) {
    // The tiger 6 ahead and 35 degrees to the right: past the side of an upright picture (26
    // degrees either side with the 0.85 widening), inside a wide one.
    PlaceRig({0.0f, 1.0f, 0.0f}, 0.0f);
    hero->GetTransform().SetPosition({0.0f, 0.0f, 4.0f});
    tiger->GetTransform().SetPosition(RotY(35.0f, Vec3{0.0f, 0.0f, 6.0f}));
    struct Case {
        Vec2 screen;
        bool turns;
    };
    for (const Case c : {Case{{1920, 1080}, false}, Case{{1440, 1080}, false}, Case{{2520, 1080}, false},
                         Case{{1080, 1440}, true}, Case{{1080, 1920}, true}}) {
        SetScreen(c.screen);
        runner.RunFrames(1);
        SCOPED_TRACE(std::to_string(c.screen.x) + "x" + std::to_string(c.screen.y));
        EXPECT_EQ(framing->WidthAsked, 0.0f);
        if (!c.turns) {
            EXPECT_EQ(framing->Turn, 0.0f);
            EXPECT_EQ(framing->GetTransform().localRotation, Quat::Identity());
            continue;
        }
        // Right, and just so far that the tiger's far side sits the margin inside the picture's edge.
        EXPECT_GT(framing->Turn, 5.0f);
        EXPECT_TRUE(InsideTheSides(framing->Tiger));
        EXPECT_NEAR(Across(framing->Tiger)[1], 0.97f, 0.03f);
        EXPECT_TRUE(InsideTheSides(framing->Hero));
    }
}

TEST_F(ShotFramingTest, AShotAboutOneFighterFramesThatOneAndAHiddenOrBehindFighterIsLeftOut) {
    PlaceRig({0.0f, 1.0f, 0.0f}, 0.0f);
    hero->GetTransform().SetPosition({0.0f, 0.0f, 5.0f});
    tiger->GetTransform().SetPosition(RotY(50.0f, Vec3{0.0f, 0.0f, 5.0f}));
    struct Case {
        const char* story;
        std::string_view shot;
        bool tigerShown;
        Vec3 tigerAt;
        bool turns;
    };
    const Vec3 aside = RotY(50.0f, Vec3{0.0f, 0.0f, 5.0f});
    const Case cases[] = {
        {"a shot of both turns to the tiger", ShotNames::SwitchToShoulderCamera, true, aside, true},
        {"the view of the hero alone", ShotNames::SwitchToArenaHeroCamera, true, aside, false},
        {"the fallen hero alone", ShotNames::SwitchToHeroDieCamera, true, aside, false},
        {"a tiger its winner has hidden", ShotNames::SwitchToShoulderCamera, false, aside, false},
        {"a tiger behind the camera", ShotNames::SwitchToShoulderCamera, true, {1.0f, 0.0f, -3.0f}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.story);
        director->LastShot = c.shot;
        tiger->SetActive(c.tigerShown);
        tiger->GetTransform().SetPosition(c.tigerAt);
        runner.RunFrames(1);
        EXPECT_EQ(framing->Turn != 0.0f, c.turns) << framing->Turn;
        EXPECT_TRUE(InsideTheSides(framing->Hero));
    }
    // The tiger's own shots frame the tiger and let the hero go.
    tiger->SetActive(true);
    tiger->GetTransform().SetPosition({0.0f, 0.0f, 5.0f});
    hero->GetTransform().SetPosition(RotY(-50.0f, Vec3{0.0f, 0.0f, 5.0f}));
    for (std::string_view shot : {ShotNames::SwitchToTigerRoarCamera, ShotNames::SwitchToTigerVictoryCamera,
                                  ShotNames::SwitchToTigerDieCamera, ShotNames::SwitchToTigerFrontCam}) {
        director->LastShot = shot;
        runner.RunFrames(1);
        EXPECT_EQ(framing->Turn, 0.0f) << shot;
    }
}

TEST_F(ShotFramingTest, FightersTooFarApartToTurnForWidenTheViewUpToItsWidest) {
    PlaceRig({0.0f, 1.0f, 0.0f}, 0.0f);
    struct Case {
        float apart;  // degrees between the fighters, seen from the camera
        bool atWidest;
    };
    for (const Case c : {Case{60.0f, false}, Case{120.0f, true}}) {
        hero->GetTransform().SetPosition(RotY(-0.5f * c.apart, Vec3{0.0f, 0.0f, 5.0f}));
        tiger->GetTransform().SetPosition(RotY(0.5f * c.apart, Vec3{0.0f, 0.0f, 7.0f}));
        runner.RunFrames(1);
        SCOPED_TRACE(c.apart);
        ASSERT_GT(framing->WidthAsked, 0.0f);
        EXPECT_EQ(main->leastWidthOfView, framing->WidthAsked);
        EXPECT_EQ(background->leastWidthOfView, framing->WidthAsked);
        if (c.atWidest) {
            EXPECT_FLOAT_EQ(framing->WidthAsked, framing->WidestWidthOfView);
        } else {
            EXPECT_LT(framing->WidthAsked, framing->WidestWidthOfView);
            EXPECT_TRUE(InsideTheSides(framing->Hero));
            EXPECT_TRUE(InsideTheSides(framing->Tiger));
        }
    }
    // Brought together again, the fighters need no widening: none stays asked for.
    hero->GetTransform().SetPosition({-0.5f, 0.0f, 5.0f});
    tiger->GetTransform().SetPosition({0.5f, 0.0f, 7.0f});
    runner.RunFrames(1);
    EXPECT_EQ(framing->WidthAsked, 0.0f);
    EXPECT_EQ(main->leastWidthOfView, 0.0f);
}

TEST_F(ShotFramingTest, ARigPlacedOnceIsTurnedByTheSameAmountEveryFrame) {
    // A direct placement: nothing writes the rig again, and the turn must not pile up.
    PlaceRig({0.0f, 1.0f, 0.0f}, 30.0f, 10.0f);
    hero->GetTransform().SetPosition(RotY(30.0f, Vec3{0.0f, 0.0f, 4.0f}));
    tiger->GetTransform().SetPosition(RotY(70.0f, Vec3{0.0f, 0.0f, 6.0f}));
    runner.RunFrames(1);
    const float turn = framing->Turn;
    ASSERT_GT(turn, 1.0f);
    const Vec3 forward = main->GetGameObject().GetTransform().Forward();
    runner.RunFrames(30);
    EXPECT_FLOAT_EQ(framing->Turn, turn);
    testing::ExpectNear(main->GetGameObject().GetTransform().Forward(), forward, 1e-5f);
    // About the rig's own vertical: the picture keeps the rig's downward look.
    EXPECT_NEAR(Dot(main->GetGameObject().GetTransform().Up(), rig->GetTransform().Up()), 1.0f, 1e-5f);
}

}  // namespace
}  // namespace kestrava
