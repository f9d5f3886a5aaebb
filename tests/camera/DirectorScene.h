#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "CameraTestSupport.h"
#include "camera/CameraManager.h"
#include "camera/HeadBobber.h"
#include "camera/Shake2.h"
#include "camera/Shoulder.h"
#include "camera/TweenTransform.h"
#include "common/BareArena.h"
#include "common/HeadlessWorld.h"
#include "engine/Camera.h"
#include "engine/Random.h"
#include "engine/Vignette.h"
#include "save/Common.h"

namespace kestrava::testing {

// One call of the director's mode switches, with what the rig was doing at that moment.
struct DirectorCall {
    std::string name;
    bool shoulderOn = false;
    bool tweenEnabled = false;
    bool tweenRunning = false;
    Vec3 tweenTarget;
};

// The real director, noting each call of its mode switches (layered mode, vignette, focus
// effect, black flash, the tween switch) before it carries it out.
class RecordingDirector : public CameraManager {
public:
    KESTRAVA_COMPONENT(RecordingDirector)

    std::vector<DirectorCall> calls;

    void DisableTween() override {
        Note("DisableTween");
        CameraManager::DisableTween();
    }
    void DisableLayeredCamera() override {
        Note("DisableLayeredCamera");
        CameraManager::DisableLayeredCamera();
    }
    void EnableLayeredCamera() override {
        Note("EnableLayeredCamera");
        CameraManager::EnableLayeredCamera();
    }
    void SetVignetting(bool s) override {
        Note(s ? "SetVignetting(true)" : "SetVignetting(false)");
        CameraManager::SetVignetting(s);
    }
    void SetFocusFX(bool s) override {
        Note(s ? "SetFocusFX(true)" : "SetFocusFX(false)");
        CameraManager::SetFocusFX(s);
    }
    void BlackFlash() override {
        Note("BlackFlash");
        CameraManager::BlackFlash();
    }

    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        for (const DirectorCall& call : calls) {
            names.push_back(call.name);
        }
        return names;
    }

private:
    void Note(std::string name) {
        const TweenTransform* tween = IdleCameraTweenTransformScript;
        calls.push_back({std::move(name), IdleCameraShoulderScript && IdleCameraShoulderScript->IsEnabled(),
                         tween && tween->IsEnabled(), tween && tween->Ready,
                         tween ? tween->TargetPos : Vec3{}});
    }
};

// Counts the shakes the main camera is sent, with the game time of each.
class ShakeCounter : public Component {
public:
    KESTRAVA_COMPONENT(ShakeCounter)

    std::vector<double> times;
    void Shake() { times.push_back(Clock().time); }
    const MessageTable& Messages() const override {
        static const MessageTable table(Component::Messages(), {Receive<&ShakeCounter::Shake>("Shake")});
        return table;
    }
};

// Advances `random` so that, once `before` has made its draws, the next real draw in [0, 1]
// satisfies `wanted`: the draws of the director's hurt effects can be forced this way, 0.5 exactly
// included. Every draw takes one number from the generator, so the search counts single draws.
inline void ArrangeDraw(Random& random, const std::function<void(Random&)>& before,
                        const std::function<bool(float)>& wanted) {
    Random counting = random;
    before(counting);
    long long skip = 0;
    while (!wanted(counting.Value())) {
        ++skip;
    }
    for (long long i = 0; i < skip; ++i) {
        random.Value();
    }
    // The arrangement holds only if the draws really line up; say so at once if they do not.
    Random check = random;
    before(check);
    ASSERT_TRUE(wanted(check.Value())) << "the draws did not line up after skipping " << skip;
}

// A bare match scene whose director records its switches, one frame in: the director has found
// the rig, and at the end of that frame it asked for the shoulder view. The hero stands at
// (0, 0, −3) facing the centre, the tiger at (0, 0, 3) facing it; the arena's centre is the origin.
class DirectorScene : public HeadlessWorld {
protected:
    explicit DirectorScene(bool endless = false) {
        Common::Reset();
        Common::Attach(world);
        scene.emplace(world, endless, &AddRecordingDirector);
        scene->tiger->GetTransform().localRotation = RotY(180.0f);
        runner.RunFrames(1);
    }
    ~DirectorScene() override { Common::Reset(); }

    static CameraManager& AddRecordingDirector(GameObject& object) {
        return object.AddComponent<RecordingDirector>();
    }

    RecordingDirector& director() { return static_cast<RecordingDirector&>(*scene->camera); }
    Transform& rig() { return scene->rig->GetTransform(); }
    Vec3 RigPosition() { return rig().Position(); }
    Quat RigRotation() { return rig().Rotation(); }
    bool ShoulderOn() { return scene->shoulder->IsEnabled(); }
    bool VignetteOn() { return scene->vignette->IsEnabled(); }
    // Layered mode: the background camera draws and the main camera adds the fighters over it.
    bool Layered() {
        const bool on = scene->bgCamera->IsEnabled();
        const Camera& main = *scene->mainCamera;
        EXPECT_EQ(main.layerMask, on ? director().FocusLayer : director().DefaultLayerMask);
        EXPECT_EQ(main.clearMode, on ? ClearMode::DepthOnly : ClearMode::SolidColor);
        return on;
    }
    // Lets the shoulder view of the scene start settle (0.3 s of game time and some).
    void Settle() { runner.RunFrames(30); }
    // One frame of `seconds` of real time.
    void Frame(double seconds) { world.Frame(seconds); }
    // A component on the winner's or loser's object to run the director's routines, as they do.
    Component& HeroRunner() { return *scene->hero->GetComponent<FighterRecorder>(); }
    Component& TigerRunner() { return *scene->tiger->GetComponent<FighterRecorder>(); }

    std::optional<BareArena> scene;
};

class EndlessDirectorScene : public DirectorScene {
protected:
    EndlessDirectorScene() : DirectorScene(true) {}
};

}  // namespace kestrava::testing
