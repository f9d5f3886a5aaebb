#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "common/MatchStory.h"
#include "engine/Component.h"

namespace kestrava {
class Achievements;
}

namespace kestrava::testing {

// Stands in for the game-services adapter on the "__GPG" object: it notes every message the
// screen sends it, in order ("UnlockAchievement(CgkI…)", "PostScore(1000)", "ShowAchievementsUI()").
class ServicesRecorder : public Component {
public:
    KESTRAVA_COMPONENT(ServicesRecorder)

    std::vector<std::string> calls;

    void UnlockAchievement(std::string_view id) {
        calls.push_back("UnlockAchievement(" + std::string(id) + ")");
    }
    void PostScore(int score) { calls.push_back("PostScore(" + std::to_string(score) + ")"); }
    void ShowAchievementsUI() { calls.push_back("ShowAchievementsUI()"); }

    const MessageTable& Messages() const override;
};

// The real "Achievements" scene, loaded by name and played headless with scripted fingers and
// keys, with a "__GPG" object that outlives the scenes and records what it is told. The match
// story underneath plays the match before it when a story needs one.
class AchievementsStory : public MatchStory {
protected:
    AchievementsStory();
    ~AchievementsStory() override;

    // Writes a save file with these values over the defaults.
    void SaveProgress(int level, int xp, int score, int unlocked = 0);
    // Records a finished match (won or lost) as the arena does and marks the screen as entered
    // from it, or (fromGame false) as opened from the menu.
    static void LastMatch(bool fromGame, bool won);
    // Loads the screen by name and runs until it has started; sets `screen`.
    void Open();
    // The value in the save file now (read back from the file).
    static int Saved(std::string_view key);

    // A finger tapping the middle of the element's rectangle, then two frames.
    void Tap(const GameObject& element);
    // Escape pressed for a frame and released.
    void PressEscape();
    // Runs frames until `done` holds or `seconds` of play went by; whether it held.
    bool RunUntil(const std::function<bool()>& done, double seconds);
    // Whether the buttons are up (the screen is no longer busy).
    bool Interactive() const;
    // The object of that name, active or not.
    GameObject& Object(std::string_view name) const;

    Achievements* screen = nullptr;
    ServicesRecorder* gpg = nullptr;
};

}  // namespace kestrava::testing
