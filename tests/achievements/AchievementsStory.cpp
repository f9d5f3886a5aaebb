/*
 * Drives the Achievements scene for its tests and keeps a record of the messages sent to the
 * game-services object. The constructor puts that object in the world before the scene is loaded.
 * A test writes a save and a last match if it needs them, then calls Open, which sets screen, and
 * acts through taps and Escape.
 */
#include "AchievementsStory.h"

#include "achievements/AchievementNames.h"
#include "achievements/Achievements.h"
#include "engine/GameObject.h"
#include "engine/World.h"
#include "engine/ui/RectTransform.h"
#include "save/Common.h"
#include "save/SaveKeys.h"
#include "save/SceneNames.h"
#include "scenes/AchievementsSceneValues.h"

namespace kestrava::testing {

const MessageTable& ServicesRecorder::Messages() const {
    // Built on the first call and shared from then on; chaining the base table keeps the messages
    // a plain component answers.
    static const MessageTable table(
        Component::Messages(),
        {
            Receive<&ServicesRecorder::UnlockAchievement>(AchievementNames::UnlockAchievement),
            Receive<&ServicesRecorder::PostScore>(AchievementNames::PostScore),
            Receive<&ServicesRecorder::ShowAchievementsUI>(AchievementNames::ShowAchievementsUI),
        });
    return table;
}

AchievementsStory::AchievementsStory() {
    GameObject& adapter = world.CreateObject(std::string(AchievementNames::GameServicesObject));
    // Without this the scene load would take the object away and leave gpg dangling.
    adapter.DontDestroyOnLoad();
    gpg = &adapter.AddComponent<ServicesRecorder>();
}

AchievementsStory::~AchievementsStory() = default;

void AchievementsStory::SaveProgress(int level, int xp, int score, int unlocked) {
    Common::Init();
    Common::SetUserDataValue("test", SaveKeys::HeroLevel, level);
    Common::SetUserDataValue("test", SaveKeys::HeroXP, xp);
    Common::SetUserDataValue("test", SaveKeys::Score, score);
    // Unlocks from the front of the order: 2 marks the entries at 0 and 1, so unlocked must not
    // exceed the table's length.
    for (int i = 0; i < unlocked; ++i) {
        Common::SetUserDataValue(
            "test", AchievementsSceneValues::AchievementOrder[static_cast<std::size_t>(i)].id, 1);
    }
    Common::SaveUserData();
}

void AchievementsStory::LastMatch(bool fromGame, bool won) {
    Common::UpdateLevelData(940, 9, 0, won);
    Common::ComingFromGame = fromGame;
}

void AchievementsStory::Open() {
    // The scene is built at the end of the first frame and starts in the second.
    world.Scenes().LoadScene(SceneNames::Achievements);
    runner.RunFrames(2);
    screen = world.FindComponent<Achievements>();
    ASSERT_NE(screen, nullptr);
}

int AchievementsStory::Saved(std::string_view key) {
    Common::LoadUserData();
    // A missing key reads as -12345, which keeps it apart from a saved 0.
    return Common::GetUserDataValue(key).value_or(-12345);
}

void AchievementsStory::Tap(const GameObject& element) {
    const RectTransform* rect = element.GetComponent<RectTransform>();
    ASSERT_NE(rect, nullptr) << element.name;
    const int finger = runner.FingerDown(rect->ScreenRect(runner.ScreenSize()).Center());
    runner.RunFrames(1);
    runner.FingerUp(finger);
    runner.RunFrames(2);
}

void AchievementsStory::PressEscape() {
    runner.PressKey(Key::Escape);
    runner.RunFrames(1);
    runner.ReleaseKey(Key::Escape);
    runner.RunFrames(1);
}

bool AchievementsStory::RunUntil(const std::function<bool()>& done, double seconds) {
    // Counts at 60 frames a second; the cast drops a fraction and the extra frame makes up for it,
    // so 0.5 seconds gives 31 frames and 0 still gives one.
    return runner.RunUntil(done, static_cast<int>(seconds * 60.0) + 1);
}

bool AchievementsStory::Interactive() const {
    return screen && !screen->Busy && screen->BackButton->ActiveSelf();
}

GameObject& AchievementsStory::Object(std::string_view name) const {
    GameObject* object = world.FindIncludingInactive(name);
    EXPECT_NE(object, nullptr) << name;
    return *object;
}

}  // namespace kestrava::testing
