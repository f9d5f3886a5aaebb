/*
 * Plays the front end as a user would: it launches a scene, sends touches and keys through the
 * runner, and runs frames so that the scenes can react. The save state in Common is static, so it
 * is reset before and after each story. Launch or SaveScore initialises it before use.
 */
#include "FrontendStory.h"

#include "engine/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "save/Common.h"
#include "save/SaveKeys.h"
#include "scenes/Scenes.h"

namespace kestrava::testing {

FrontendStory::FrontendStory() {
    Common::Reset();
    Common::Attach(world);
    RegisterScenes(world);
}

FrontendStory::~FrontendStory() { Common::Reset(); }

void FrontendStory::Launch(std::string_view scene) {
    Common::Init();
    world.LoadSceneNow(scene.empty() ? FirstScene : scene);
}

const std::string& FrontendStory::Scene() { return world.Scenes().ActiveScene(); }

bool FrontendStory::RunUntilScene(std::string_view scene, double seconds) {
    // Seconds become frames at 60 a second, with fractions cut off: 0.5 s allows 30 frames.
    return runner.RunUntil([&] { return Scene() == scene; }, static_cast<int>(seconds * 60.0));
}

void FrontendStory::TapAt(Vec2 at) {
    const int finger = runner.FingerDown(at);
    runner.RunFrames(1);
    runner.FingerUp(finger);
    runner.RunFrames(2);
}

void FrontendStory::Tap(std::string_view name) {
    GameObject* object = world.Find(name);
    // A failed assertion leaves only this method; the calling test carries on.
    ASSERT_NE(object, nullptr) << "no active object '" << name << "' in " << Scene();
    const RectTransform* rect = object->GetComponent<RectTransform>();
    ASSERT_NE(rect, nullptr) << "'" << name << "' is not on the screen";
    TapAt(rect->ScreenRect(runner.ScreenSize()).Center());
}

void FrontendStory::Drag(Vec2 from, Vec2 to, int steps) {
    const int finger = runner.FingerDown(from);
    runner.RunFrames(1);
    // Counts from 1 so that the last move lands exactly on the target: four steps give 0.25, 0.5,
    // 0.75 and 1.
    for (int i = 1; i <= steps; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(steps);
        runner.FingerMove(finger, from + (to - from) * t);
        runner.RunFrames(1);
    }
    runner.FingerUp(finger);
    runner.RunFrames(2);
}

void FrontendStory::Press(Key key) {
    runner.PressKey(key);
    runner.RunFrames(1);
    runner.ReleaseKey(key);
    runner.RunFrames(1);
}

bool FrontendStory::Showing(std::string_view name) const {
    // A missing object and a hidden one both give false, so a misspelt name looks like a hidden
    // object.
    const GameObject* object = world.FindIncludingInactive(name);
    return object && object->ActiveInHierarchy();
}

void FrontendStory::SaveScore(int score) {
    Common::Init();
    Common::SetUserDataValue("test", SaveKeys::Score, score);
    Common::SaveUserData();
}

}  // namespace kestrava::testing
