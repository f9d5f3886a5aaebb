#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "arena/Arena.h"
#include "arena/HealthUI.h"
#include "camera/CameraManager.h"
#include "engine/Camera.h"
#include "engine/Figure.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/WeaponTrail.h"
#include "engine/World.h"
#include "engine/ui/RectTransform.h"
#include "hero/HeroScript.h"
#include "render/RenderFixture.h"
#include "scenes/MatchSceneValues.h"
#include "scenes/models/FighterFigures.h"

// The match as a player sees it: pictures of the "Game" scene drawn by the OpenGL renderer on
// Mesa's software rasteriser, checked where the scene says things are.
namespace kestrava::testing {
namespace {

bool IsTigerFur(Rgb c) { return c.r > 120 && c.g < c.r * 72 / 100 && c.b < c.r * 45 / 100; }
bool IsHeroTunic(Rgb c) { return c.b > 90 && c.b > c.r + 40 && c.b > c.g + 15; }
bool IsHeroSlot(Rgb c) { return c.g > 150 && c.g > c.r + 60 && c.g > c.b + 60; }
bool IsTigerSlot(Rgb c) { return c.r > 180 && c.g > 80 && c.g < c.r * 75 / 100 && c.b < 80; }

int Brightness(Rgb c) { return (c.r * 299 + c.g * 587 + c.b * 114) / 1000; }

float Saturation(Rgb c) {
    const int high = std::max({c.r, c.g, c.b});
    const int low = std::min({c.r, c.g, c.b});
    return high == 0 ? 0.0f : static_cast<float>(high - low) / static_cast<float>(high);
}

class MatchPicture : public RenderedMatch {
protected:
    // Where a point of the world lands in the picture, by the main camera (pixels, from the top).
    Vec2 OnScreen(Vec3 point) const {
        const Vec3 screen = CameraManager::instance->MainCamera->WorldToScreenPoint(point);
        return {screen.x, static_cast<float>(Height) - screen.y};
    }
    Vec3 Above(const char* name, float height) const {
        return world.Find(name)->GetTransform().Position() + Vec3{0.0f, height, 0.0f};
    }
    // How many pixels within `radius` of `at` satisfy `is`.
    template <typename Test>
    static int CountNear(const Picture& picture, Vec2 at, int radius, Test is) {
        int count = 0;
        for (int y = -radius; y <= radius; ++y) {
            for (int x = -radius; x <= radius; ++x) {
                count += is(PixelAt(picture, static_cast<int>(at.x) + x, static_cast<int>(at.y) + y)) ? 1 : 0;
            }
        }
        return count;
    }
    // The mean brightness of the pixels within `radius` of `at`.
    static float MeanBrightness(const Picture& picture, Vec2 at, int radius) {
        int sum = 0, n = 0;
        for (int y = -radius; y <= radius; ++y) {
            for (int x = -radius; x <= radius; ++x) {
                sum += Brightness(PixelAt(picture, static_cast<int>(at.x) + x, static_cast<int>(at.y) + y));
                ++n;
            }
        }
        return static_cast<float>(sum) / static_cast<float>(n);
    }
    // The number of separate runs of slot-coloured pixels along the best row of a health bar's
    // frame: its lit segments.
    template <typename Test>
    static int LitSlots(const Picture& picture, const HealthUI& bar, Test is) {
        // Only the bar's own rows and columns: a flag of the fighter's colour in the stands
        // behind the bar is no slot.
        const auto placement = PlacementOf(
            bar.GetGameObject(), {static_cast<float>(picture.width), static_cast<float>(picture.height)});
        if (!placement) {
            return 0;
        }
        const Rect area = placement->ScreenRect();
        const int fromX = std::max(static_cast<int>(area.min.x), 0);
        const int toX = std::min(static_cast<int>(area.max.x), picture.width);
        const int top = std::max(picture.height - static_cast<int>(area.max.y), 0);
        const int bottom = std::min(picture.height - static_cast<int>(area.min.y), picture.height);
        int bestRow = -1, bestCount = 0;
        for (int y = top; y < bottom; ++y) {
            int count = 0;
            for (int x = fromX; x < toX; ++x) {
                count += is(PixelAt(picture, x, y)) ? 1 : 0;
            }
            if (count > bestCount) {
                bestCount = count;
                bestRow = y;
            }
        }
        // A slot's run is at least a third of a slot wide: a stray pixel of the frame's rim or of
        // the stands is none.
        const int shortest =
            std::max(static_cast<int>(placement->scale.x * MatchSceneValues::HealthSlotSize.x / 3.0f), 1);
        int runs = 0;
        int length = 0;
        for (int x = fromX; bestRow >= 0 && x <= toX; ++x) {
            const bool lit = x < toX && is(PixelAt(picture, x, bestRow));
            if (lit) {
                ++length;
            } else {
                runs += length >= shortest ? 1 : 0;
                length = 0;
            }
        }
        return runs;
    }
};

TEST_F(MatchPicture, TheArenaShowsTheHeroAndTheTigerWhereTheMainCameraSeesThem) {
    runner.RunFrames(60);
    const Picture picture = Draw();
    SavePicture(picture, "match.png");
    ASSERT_EQ(picture.width, Width);
    ASSERT_EQ(picture.height, Height);

    // Not a blank screen: the picture has many colours from top to bottom.
    int distinct = 0;
    Rgb previous;
    for (int y = 0; y < Height; y += 9) {
        const Rgb c = PixelAt(picture, Width / 3, y);
        distinct +=
            std::abs(c.r - previous.r) + std::abs(c.g - previous.g) + std::abs(c.b - previous.b) > 12 ? 1 : 0;
        previous = c;
    }
    EXPECT_GT(distinct, 8);

    const Vec2 tiger = OnScreen(Above("TigerModel", 0.8f));
    const Vec2 hero = OnScreen(Above("HeroModel", 1.3f));
    ASSERT_TRUE(tiger.x > 0 && tiger.x < Width && tiger.y > 0 && tiger.y < Height)
        << tiger.x << ", " << tiger.y;
    ASSERT_TRUE(hero.x > 0 && hero.x < Width && hero.y > 0 && hero.y < Height) << hero.x << ", " << hero.y;
    EXPECT_GT(CountNear(picture, tiger, 12, IsTigerFur), 60) << "no tiger at " << tiger.x << ", " << tiger.y;
    EXPECT_GT(CountNear(picture, hero, 12, IsHeroTunic), 60) << "no hero at " << hero.x << ", " << hero.y;
    // The arena around them is neither of them.
    EXPECT_EQ(CountNear(picture, {tiger.x, tiger.y - 150.0f}, 8, IsTigerFur), 0);
    EXPECT_EQ(CountNear(picture, {tiger.x, tiger.y - 150.0f}, 8, IsHeroTunic), 0);
}

TEST_F(MatchPicture, EachHealthBarLightsTheSlotsItsHealthIsWorth) {
    const struct {
        int health;
        int slots;
    } cases[] = {{100, 10}, {79, 8}, {42, 5}, {16, 2}, {3, 1}, {0, 0}};
    for (const auto& c : cases) {
        Arena::instance->HeroHealthUI->UpdateHealth(c.health);
        Arena::instance->TigerHealthUI->UpdateHealth(100 - c.health);
        const Picture picture = Draw();
        SavePicture(picture, "health-" + std::to_string(c.health) + ".png");
        EXPECT_EQ(LitSlots(picture, *Arena::instance->HeroHealthUI, IsHeroSlot), c.slots)
            << "hero health " << c.health;
        const int tigerSlots = 100 - c.health <= 0 ? 0 : std::min(10, 10 * (100 - c.health) / 100 + 1);
        EXPECT_EQ(LitSlots(picture, *Arena::instance->TigerHealthUI, IsTigerSlot), tigerSlots)
            << "tiger health " << 100 - c.health;
    }
}

TEST_F(MatchPicture, LayeredModeGreysTheArenaAndKeepsTheFightersSharpOnTop) {
    runner.RunFrames(30);
    const Picture normal = Draw();
    CameraManager::instance->EnableLayeredCamera();
    const Picture layered = Draw();
    SavePicture(normal, "layered-off.png");
    SavePicture(layered, "layered-on.png");

    // The stands and the sky, away from the fighters and the HUD, lose most of their colour.
    auto meanSaturation = [](const Picture& picture) {
        float sum = 0.0f;
        int n = 0;
        for (int y = Height / 6; y < Height / 3; y += 4) {
            for (int x = 0; x < Width; x += 8) {
                sum += Saturation(PixelAt(picture, x, y));
                ++n;
            }
        }
        return sum / static_cast<float>(n);
    };
    EXPECT_LT(meanSaturation(layered), meanSaturation(normal) * 0.6f);

    // The fighters are drawn over it in full colour.
    const Vec2 tiger = OnScreen(Above("TigerModel", 0.8f));
    const Vec2 hero = OnScreen(Above("HeroModel", 1.3f));
    EXPECT_GT(CountNear(layered, tiger, 12, IsTigerFur), 60);
    EXPECT_GT(CountNear(layered, hero, 12, IsHeroTunic), 60);

    // Back to the normal view, the arena has its colour again.
    CameraManager::instance->DisableLayeredCamera();
    EXPECT_GT(meanSaturation(Draw()), meanSaturation(layered) * 1.5f);
}

TEST_F(MatchPicture, TheSpearsTrailFollowsTheDrawnSpearTipThroughAJumpAttack) {
    auto* trail = world.FindComponent<WeaponTrail>();
    auto* hero = world.FindComponent<HeroScript>();
    ASSERT_NE(trail, nullptr);
    ASSERT_NE(hero, nullptr);
    GameObject& trailObject = trail->GetGameObject();
    // The test poses the hero's figure from its own copy of the model, to know where the spear's
    // tip is drawn each frame.
    const Figure& figure = *trailObject.GetComponentInParent<Figure>();
    const Model model = BuildHeroFigure();
    std::vector<PartPose> pose;
    std::vector<Matrix4> parts;
    std::map<double, Vec3> tips;

    // A full-power upward swipe, always the jump attack, which shows the trail as the hero comes
    // down from the leap. Every frame is drawn, as the game draws them.
    Arena::instance->WalkTutorialDone = true;
    hero->AttackTypeVariation = 1.0f;
    hero->CurrentPower = 1.0f;
    hero->StartAttackJump();
    int checked = 0;
    Picture last, lastWithout;
    for (int frame = 0; frame < 400 && checked < 4; ++frame) {
        runner.RunFrames(1);
        Picture withTrail = Draw();
        tips[world.Clock().time] = *PosedTip(figure, model, pose, parts);
        if (!trailObject.ActiveInHierarchy() || trail->Points().size() < 8 || frame % 3 != 0) {
            continue;
        }
        // The last two looks are in layered mode, the fighters drawn over the greyed arena.
        if (checked == 2) {
            CameraManager::instance->EnableLayeredCamera();
            withTrail = Draw();
        }
        // The same moment without the ribbon: what differs is the ribbon alone.
        trailObject.SetActive(false);
        const Picture without = Draw();
        trailObject.SetActive(true);
        SavePicture(withTrail, "trail-" + std::to_string(checked) + ".png");
        auto ribbonNear = [&](Vec2 at, int radius) {
            int count = 0;
            for (int y = -radius; y <= radius; ++y) {
                for (int x = -radius; x <= radius; ++x) {
                    const int px = static_cast<int>(at.x) + x, py = static_cast<int>(at.y) + y;
                    const Rgb a = PixelAt(withTrail, px, py), b = PixelAt(without, px, py);
                    count += std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) > 30 ? 1 : 0;
                }
            }
            return count;
        };
        // Just below each fresh point's drawn tip the ribbon shines; at the spot on the hero where
        // the trail laid the point, well away from the blade, it does not.
        int fresh = 0, alongTheTip = 0, awayFromTheBlade = 0, atTheLaidSpot = 0;
        for (const WeaponTrail::Point& point : trail->Points()) {
            ASSERT_TRUE(tips.contains(point.laidAt));
            const Vec3 tip = tips[point.laidAt];
            if (point.alpha > 0.5f) {
                ++fresh;
                alongTheTip += ribbonNear(OnScreen(tip + Vec3{0.0f, -0.05f, 0.0f}), 2) > 0 ? 1 : 0;
            }
            const Vec2 laid = OnScreen(point.position), drawn = OnScreen(tip);
            if (std::hypot(laid.x - drawn.x, laid.y - drawn.y) > 60.0f) {
                ++awayFromTheBlade;
                atTheLaidSpot += ribbonNear(OnScreen(point.position), 3) > 0 ? 1 : 0;
            }
        }
        EXPECT_GE(fresh, 5) << "look " << checked;
        EXPECT_GE(alongTheTip, fresh * 8 / 10)
            << "look " << checked << ": " << alongTheTip << " of " << fresh;
        EXPECT_GT(awayFromTheBlade, 0) << "look " << checked;
        EXPECT_EQ(atTheLaidSpot, 0) << "look " << checked;
        last = withTrail;
        lastWithout = without;
        ++checked;
    }
    ASSERT_EQ(checked, 4) << "the jump attack showed too short a trail";

    // Stopped, the ribbon is gone from the picture: it is the picture without it again.
    auto differing = [](const Picture& a, const Picture& b) {
        int count = 0;
        for (int y = 0; y < Height; ++y) {
            for (int x = 0; x < Width; ++x) {
                const Rgb p = PixelAt(a, x, y), q = PixelAt(b, x, y);
                count += std::abs(p.r - q.r) + std::abs(p.g - q.g) + std::abs(p.b - q.b) > 30 ? 1 : 0;
            }
        }
        return count;
    };
    trail->Deactivate();
    EXPECT_GT(differing(last, lastWithout), 200);
    EXPECT_LT(differing(Draw(), lastWithout), 10);
}

// The vignette goes on in the composite when the upscale smooths the scene's edges, and over the
// scene's own picture before a plain copy up when it does not (a ring round the middle, where it
// is nothing): it must look the same either way, at the corners and along every edge.
TEST_F(MatchPicture, TheVignetteDarkensTheCornersAndLeavesTheMiddleWhicheverWayTheSceneIsScaledUp) {
    const float w = static_cast<float>(Width);
    const float h = static_cast<float>(Height);
    const Vec2 corners[] = {{30.0f, 30.0f}, {w - 30.0f, h - 30.0f}};
    const Vec2 edges[] = {{15.0f, h / 2.0f}, {w - 15.0f, h / 2.0f}, {w / 2.0f, 15.0f}, {w / 2.0f, h - 15.0f}};
    const Vec2 middle{w / 2.0f, h * 0.55f};
    float darkened[2][2] = {};
    float edgeShare[2][4] = {};
    for (bool smoothEdges : {true, false}) {
        SCOPED_TRACE(smoothEdges ? "edges smoothed" : "plain copy up");
        CameraManager::instance->SetVignetting(false);
        const Picture plain = Draw(smoothEdges);
        CameraManager::instance->SetVignetting(true);
        const Picture framed = Draw(smoothEdges);
        SavePicture(framed, smoothEdges ? "vignette.png" : "vignette-plain-copy.png");
        for (int i = 0; i < 2; ++i) {
            darkened[smoothEdges][i] = MeanBrightness(framed, corners[i], 10) / MeanBrightness(plain, corners[i], 10);
            EXPECT_LT(darkened[smoothEdges][i], 0.8f);
        }
        for (int i = 0; i < 4; ++i) {
            edgeShare[smoothEdges][i] = MeanBrightness(framed, edges[i], 6) / MeanBrightness(plain, edges[i], 6);
        }
        EXPECT_NEAR(MeanBrightness(framed, middle, 10), MeanBrightness(plain, middle, 10), 6.0f);
    }
    for (int i = 0; i < 2; ++i) {
        EXPECT_NEAR(darkened[true][i], darkened[false][i], 0.05f) << "corner " << i;
    }
    for (int i = 0; i < 4; ++i) {
        EXPECT_LT(edgeShare[true][i], 0.97f) << "edge " << i;
        EXPECT_NEAR(edgeShare[true][i], edgeShare[false][i], 0.05f) << "edge " << i;
    }
}

}  // namespace
}  // namespace kestrava::testing

namespace kestrava::testing {
namespace {

TEST_F(MatchPicture, ThePausePanelDimsTheDuelBehindItsBackdropAndKeepsItsControlsBright) {
    runner.RunFrames(60);
    const Picture playing = Draw();
    Arena::instance->TogglePause();
    runner.RunFrames(1);
    const Picture paused = Draw();
    SavePicture(paused, "paused.png");
    // Beside the panel, towards the corner, the duel shows at half its brightness.
    const Vec2 beside{Width * 0.12f, Height * 0.6f};
    const float before = MeanBrightness(playing, beside, 10);
    const float after = MeanBrightness(paused, beside, 10);
    EXPECT_NEAR(after, before * 0.5f, before * 0.1f + 2.0f) << before << " -> " << after;
    // The panel's continue control in the middle is drawn over the backdrop, undimmed.
    EXPECT_GT(MeanBrightness(paused, {Width * 0.5f, Height * 0.5f - 5.0f}, 4), after);
}

}  // namespace
}  // namespace kestrava::testing
