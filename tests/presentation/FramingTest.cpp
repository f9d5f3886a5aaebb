#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "arena/Arena.h"
#include "arena/ArenaNames.h"
#include "camera/CameraManager.h"
#include "camera/ShotNames.h"
#include "camera/TweenTransform.h"
#include "common/MatchStory.h"
#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "engine/ui/RectTransform.h"
#include "hero/HeroInputController.h"
#include "hero/HeroScript.h"
#include "save/SceneNames.h"
#include "scenes/MatchSceneValues.h"
#include "tiger/Tiger.h"

// Every shot the director cuts or moves to frames what it is about: the duel's exchanges are
// played in the real match scenes, and at sampled frames of each shot the fighters' bodies are
// projected through the main camera. The subjects of the shot (both fighters, or the one the
// shot is about) must be in the picture, large enough to read and not behind the HUD's solid
// pieces, on a wide screen, an old 4:3 one and an ultra-wide one, and on a square window, a
// tablet held upright (3:4) and a phone held upright (9:16), where the camera turns and widens
// to keep them (see ShotFraming).
namespace kestrava::testing {
namespace {

namespace V = MatchSceneValues;

constexpr int MatchFrames = 60 * 60 * 3;
// A subject smaller than this share of the picture's height does not read.
constexpr float SmallestShare = 0.08f;
// At least this share of a subject's projected body lies inside the picture: a close-up may crop
// a tail or a foot, never half a fighter.
constexpr float LeastInside = 0.6f;
// At most this share of what is in the picture of a subject lies under the HUD's solid pieces.
constexpr float MostCovered = 0.4f;
// A shot is judged while the rig stands still: on its second frame (a cut has landed by then) and
// every few frames after.
constexpr int SettleFrames = 2;
// And then every this many frames.
constexpr int SampleEvery = 5;
constexpr float LateInAMove = 0.8f;
// Below this time scale the picture stands still for the player (the contest runs at 0.003).
constexpr float HeldTimeScale = 0.05f;

enum class Subjects { Both, Hero, Tiger };

// What each shot is about.
const std::map<std::string_view, Subjects>& ShotSubjects() {
    namespace S = ShotNames;
    static const std::map<std::string_view, Subjects> subjects{
        {S::SwitchToShoulderCamera, Subjects::Both},
        {S::TweenToShoulderCamera, Subjects::Both},
        {S::SwitchToStabCamera, Subjects::Both},
        {S::SwitchToJumpAttackCamera, Subjects::Both},
        {S::SwitchToFrontCamera, Subjects::Both},
        {S::TweenToDodgeCamera, Subjects::Both},
        {S::SwitchToArenaHeroCamera, Subjects::Hero},
        {S::SwitchToArenaTigerCamera, Subjects::Tiger},
        {S::SwitchToHeroDieCamera, Subjects::Hero},
        {S::SwitchToTigerDieCamera, Subjects::Tiger},
        {S::SwitchToTigerRoarCamera, Subjects::Tiger},
        {S::SwitchToTigerVictoryCamera, Subjects::Tiger},
        {S::SwitchToTigerFrontCam, Subjects::Tiger},
        {S::SwitchToHeroStalemateCamera, Subjects::Both},
        {S::SwitchToTigerWinStalemateCamera, Subjects::Both},
        {S::SwitchToTigerFailStalemateCamera, Subjects::Tiger},
        {S::TweenToStalemateCam1, Subjects::Both},
        {S::SwitchToStalemateCam2, Subjects::Both},
        {S::SwitchToStalemateCam3, Subjects::Both},
    };
    return subjects;
}

struct Screen {
    const char* name;
    Vec2 size;
};

class Framing : public MatchStory, public ::testing::WithParamInterface<Screen> {
protected:
    Framing() { runner.SetScreenSize(GetParam().size); }

    void Start(std::string_view scene) {
        SaveHeroLevel(1);  // no lessons: they hold the game still under their prompts
        Load(scene);
        everyFrame = [this] { Judge(); };
    }

    // The fighter's body on the screen, in pixels; empty when some of it is behind the camera.
    Rect Projected(const GameObject& model, const V::Bounds& bounds, bool& behind) const {
        const Transform& t = model.GetTransform();
        const Vec3 scale = t.LossyScale();
        Vec2 lo{1e9f, 1e9f};
        Vec2 hi{-1e9f, -1e9f};
        behind = false;
        for (int corner = 0; corner < 8; ++corner) {
            const Vec3 local{(corner & 1) ? bounds.max.x : bounds.min.x,
                             (corner & 2) ? bounds.max.y : bounds.min.y,
                             (corner & 4) ? bounds.max.z : bounds.min.z};
            const Vec3 point =
                t.Position() + t.Rotation() * Vec3{local.x * scale.x, local.y * scale.y, local.z * scale.z};
            const Vec3 v = director->MainCamera->WorldToViewportPoint(point);
            behind = behind || v.z <= director->MainCamera->UsedNearClip();
            lo = {std::min(lo.x, v.x), std::min(lo.y, v.y)};
            hi = {std::max(hi.x, v.x), std::max(hi.y, v.y)};
        }
        const Vec2 screen = runner.ScreenSize();
        return {{lo.x * screen.x, lo.y * screen.y}, {hi.x * screen.x, hi.y * screen.y}};
    }

    static float Area(const Rect& r) { return std::max(r.Width(), 0.0f) * std::max(r.Height(), 0.0f); }
    static Rect Overlap(const Rect& a, const Rect& b) {
        return {{std::max(a.min.x, b.min.x), std::max(a.min.y, b.min.y)},
                {std::min(a.max.x, b.max.x), std::min(a.max.y, b.max.y)}};
    }

    // The HUD's solid pieces now on the screen: the health bars, the power meter, the pause button.
    std::vector<Rect> SolidHud() const {
        std::vector<Rect> solid;
        for (const GameObject* piece : director->HideOnGameComplete) {
            if (!piece->ActiveInHierarchy()) {
                continue;
            }
            if (const auto placement = PlacementOf(*piece, runner.ScreenSize())) {
                solid.push_back(placement->ScreenRect());
            }
        }
        return solid;
    }

    // Where the camera and the fighter stand, for a failure's message.
    std::string Placed(const GameObject& model) const {
        const auto text = [](Vec3 v) {
            return "(" + std::to_string(v.x) + ", " + std::to_string(v.y) + ", " + std::to_string(v.z) + ")";
        };
        const Transform& eye = director->MainCamera->GetGameObject().GetTransform();
        return "camera at " + text(eye.Position()) + " looking " + text(eye.Forward()) + ", fighter at " +
               text(model.GetTransform().Position()) + ", hero at " + text(hero->GetTransform().Position()) +
               " facing " + text(hero->GetTransform().Forward());
    }

    void JudgeSubject(const char* who, const GameObject& model, const V::Bounds& bounds) {
        bool behind = false;
        const Rect body = Projected(model, bounds, behind);
        const Vec2 size = runner.ScreenSize();
        const Rect screen{{0.0f, 0.0f}, size};
        const Rect seen = Overlap(body, screen);
        const std::string where = std::string(who) + " in " + std::string(director->LastShot) + " at " +
                                  std::to_string(world.Clock().time) + " s (" + hero->State + " / " +
                                  tiger->State + ") " + Placed(model);
        ++judged[std::string(director->LastShot)];
        if (behind) {
            const Vec3 eye = director->MainCamera->GetGameObject().GetTransform().Position();
            const Vec3 at = model.GetTransform().Position();
            ADD_FAILURE() << where << ": partly behind the camera (the camera at " << eye.x << ", " << eye.y
                          << ", " << eye.z << ", the fighter at " << at.x << ", " << at.y << ", " << at.z
                          << ")";
            return;
        }
        EXPECT_GE(Area(seen), LeastInside * Area(body)) << where << ": mostly out of the picture";
        EXPECT_GE(std::max(seen.Height(), 0.0f), SmallestShare * size.y)
            << where << ": too small to read (" << seen.Height() / size.y << " of the height; body "
            << body.min.x << ", " << body.min.y << " to " << body.max.x << ", " << body.max.y << ")";
        float covered = 0.0f;
        for (const Rect& piece : SolidHud()) {
            covered += Area(Overlap(seen, piece));
        }
        EXPECT_LE(covered, MostCovered * std::max(Area(seen), 1.0f)) << where << ": behind the HUD";
    }

    void Judge() {
        if (!SceneStillRuns() || director->LastShot.empty()) {
            return;
        }
        if (director->LastShot != shot_) {
            shot_ = director->LastShot;
            shotFrames_ = 0;
        }
        ++shotFrames_;
        const TweenTransform* tween = director->IdleCameraTweenTransformScript;
        // A move is judged over its last fifth, by when it has covered nine tenths of the way:
        // some shots (the dodge view) give way to the next before they have quite landed.
        const bool moving = tween && tween->IsEnabled() && tween->Ready &&
                            tween->CurrentTime < LateInAMove * tween->TotalTime;
        // Slow motion holds a picture, moving or not, for as long as the player looks at it.
        const bool held = world.Clock().timeScale < HeldTimeScale;
        if ((moving && !held) || (shotFrames_ != SettleFrames && shotFrames_ % SampleEvery != 0)) {
            return;
        }
        const auto subjects = ShotSubjects().find(shot_);
        ASSERT_NE(subjects, ShotSubjects().end()) << "a shot the test does not know: " << shot_;
        const GameObject* heroModel = world.Find("HeroModel");
        const GameObject* tigerModel = world.Find("TigerModel");
        // A fighter the winner has hidden is no subject of any shot.
        if (subjects->second != Subjects::Tiger && heroModel && heroModel->ActiveInHierarchy()) {
            JudgeSubject("the hero", *heroModel, V::HeroBounds);
        }
        if (subjects->second != Subjects::Hero && tigerModel && tigerModel->ActiveInHierarchy()) {
            JudgeSubject("the tiger", *tigerModel, V::TigerBounds);
        }
    }

    // Plays on until the match has asked for the achievements screen.
    void PlayToTheEnd() { ASSERT_TRUE(PlayUntilAchievementsAreRequested(MatchFrames)) << LogFrom("Die"); }

    // Waits for both fighters to stand ready with a full meter, and strikes.
    void StrikeWhenReady() {
        ASSERT_TRUE(WaitUntilBothStandReady());
        SwipeUp();
    }

    // Shots judged, by name: each story says which it must have seen.
    std::map<std::string, int> judged;

    void ExpectJudged(std::initializer_list<std::string_view> shots) {
        for (std::string_view shot : shots) {
            EXPECT_GT(judged[std::string(shot)], 0) << shot << " was never judged";
        }
    }

private:
    std::string_view shot_;
    int shotFrames_ = 0;
};

// Strikes until the tiger falls: stabs and jump attacks land and miss, the hero rolls away, the
// tiger dies and the hero has its victory.
TEST_P(Framing, StrikesTheTigersDeathAndTheHerosVictory) {
    Start(SceneNames::Game);
    tiger->AttackFrequency = 0.0f;
    tiger->DodgeSkill = 0.0f;
    tiger->ForceStalemateInSeconds = -1.0f;
    StrikeUntilTheTigerFalls();
    ASSERT_EQ(tiger->State, "die");
    PlayToTheEnd();
    namespace S = ShotNames;
    ExpectJudged({S::SwitchToShoulderCamera, S::SwitchToFrontCamera, S::TweenToShoulderCamera,
                  S::SwitchToTigerDieCamera, S::SwitchToArenaHeroCamera});
}

// The slow-motion close-ups of both kinds of strike, judged while time stands nearly still.
TEST_P(Framing, BothStrikeCloseUps) {
    Start(SceneNames::Game);
    tiger->AttackFrequency = 0.0f;
    tiger->ForceStalemateInSeconds = -1.0f;
    for (float variation : {0.0f, 1.0f}) {
        hero->AttackTypeVariation = variation;
        StrikeWhenReady();
        ASSERT_TRUE(Play([&] { return world.Clock().timeScale < 0.5f; }, 60 * 5));
        ASSERT_TRUE(Play([&] { return world.Clock().timeScale > 0.5f; }, 60 * 5));
    }
    ExpectJudged({ShotNames::SwitchToStabCamera, ShotNames::SwitchToJumpAttackCamera});
}

// Leaps dodged and leaps that wound, the roar, then the hero's death and the tiger's victory.
TEST_P(Framing, LeapsTheHerosDeathAndTheTigersVictory) {
    Start(SceneNames::Game);
    tiger->AttackFrequency = 1.0f;
    tiger->ForceStalemateInSeconds = -1.0f;
    // The first two leaps are dodged, the rest wound.
    int dodges = 0;
    ASSERT_TRUE(Play(
        [&] {
            if (dodges < 2 && input->SwipeDodgeEnabled) {
                ++dodges;
                SwipeRight();
            }
            return arena->HeroHealth <= 0;
        },
        MatchFrames));
    PlayToTheEnd();
    namespace S = ShotNames;
    ExpectJudged({S::TweenToDodgeCamera, S::SwitchToArenaHeroCamera, S::SwitchToHeroDieCamera,
                  S::SwitchToTigerVictoryCamera});
}

// A tap contest won: the hero's blow, the tiger's wound and its backing off.
TEST_P(Framing, AStalemateWon) {
    Start(SceneNames::Game);
    tiger->AttackFrequency = 0.0f;
    tiger->ForceStalemateInSeconds = 0.0f;
    ASSERT_TRUE(StrikeIntoAContest());
    TapThroughTheContest();
    ASSERT_TRUE(Play([&] { return hero->State == "idle" && tiger->State == "idle"; }, 60 * 30));
    namespace S = ShotNames;
    ExpectJudged({S::TweenToStalemateCam1, S::SwitchToStalemateCam3, S::SwitchToHeroStalemateCamera,
                  S::SwitchToTigerFrontCam});
    // The backing-off view is asked for together with the move back to the shoulder, in one
    // frame: that move is judged instead.
}

// A tap contest lost: no finger taps, and the tiger's blows land.
TEST_P(Framing, AStalemateLost) {
    Start(SceneNames::Game);
    tiger->AttackFrequency = 0.0f;
    tiger->ForceStalemateInSeconds = 0.0f;
    ASSERT_TRUE(StrikeIntoAContest());
    ASSERT_TRUE(Play([&] { return hero->State == "idle" && tiger->State == "idle"; }, 60 * 30));
    namespace S = ShotNames;
    ExpectJudged({S::TweenToStalemateCam1, S::SwitchToStalemateCam2, S::SwitchToTigerWinStalemateCamera});
}

// An endless run lost at the first wound and fought again: the fight view comes back framed.
TEST_P(Framing, AnEndlessRestart) {
    Start(SceneNames::Endless);
    tiger->AttackFrequency = 1.0f;
    ASSERT_TRUE(Play([&] { return director->EndlessGameOverObject->ActiveSelf(); }, MatchFrames));
    GameObject* restart = world.Find("EndlessGameOverRestart");
    ASSERT_NE(restart, nullptr);
    restart->SendMessage(ArenaNames::OnRestartClick, {}, SendMessageOptions::RequireReceiver);
    judged.clear();
    // Two seconds of the new run: the shots it opens with are what is judged.
    static_cast<void>(Play([] { return false; }, 60 * 2));
    ExpectJudged({ShotNames::SwitchToShoulderCamera});
}

INSTANTIATE_TEST_SUITE_P(Screens, Framing,
                         ::testing::Values(Screen{"Wide", {1920.0f, 1080.0f}},
                                           Screen{"FourByThree", {1440.0f, 1080.0f}},
                                           Screen{"UltraWide", {2520.0f, 1080.0f}},
                                           Screen{"Square", {1080.0f, 1080.0f}},
                                           Screen{"ThreeByFour", {1080.0f, 1440.0f}},
                                           Screen{"Upright", {1080.0f, 1920.0f}}),
                         [](const ::testing::TestParamInfo<Screen>& screen) { return screen.param.name; });

}  // namespace
}  // namespace kestrava::testing
