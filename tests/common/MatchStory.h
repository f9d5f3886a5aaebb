#pragma once

#include <functional>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/HeadlessWorld.h"
#include "engine/Math.h"

namespace kestrava {
class Arena;
class CameraManager;
class HeroInputController;
class HeroScript;
class Tiger;
}  // namespace kestrava

namespace kestrava::testing {

// A match scene ("Game" or "Endless") loaded by name as the game loads it and played headless
// with scripted fingers, for the whole-match stories. Besides the log the game writes, a story
// can have the fighters' objects echo the duel's messages into the log (EchoMessages) and have
// Play() note in it each change of the time scale, of either fighter's health and of the dodge
// window, so that one ordered look at the log tells the whole exchange.
class MatchStory : public HeadlessWorld {
protected:
    MatchStory();
    ~MatchStory() override;

    // Writes the save file of a player of this hero level.
    void SaveHeroLevel(int level);
    // Loads the scene by name and runs its first frames; sets the handles below.
    void Load(std::string_view scene, int frames = 2);
    // Puts MessageEcho beside both fighters' controllers.
    void EchoMessages();

    // A finger put down mid-screen, moved by `by` pixels over one frame and lifted.
    void Swipe(Vec2 by);
    void SwipeUp() { Swipe({0.0f, 200.0f}); }
    void SwipeRight() { Swipe({140.0f, 0.0f}); }
    // A finger put down on the right half of the screen and left there; lift it with runner.FingerUp.
    int HoldRightHalf();

    // A finger put down at `at` (pixels) and lifted in the next frame; two more frames follow.
    void TapAt(Vec2 at);
    // A tap in the middle of the control's rectangle, where the player sees it; false when the
    // control is not on the screen (no rectangle, or switched off).
    bool Tap(std::string_view control);
    // The middle of the object's rectangle on the screen, if it has one.
    std::optional<Vec2> MiddleOf(std::string_view object) const;
    // The back key goes down in one frame and comes up in the next.
    void PressBackKey();

    // Swipes up at full power whenever the hero stands ready, tapping through any strike that
    // turns into a tap contest, until the tiger dies or 20 swipes went by; the swipes made.
    int StrikeUntilTheTigerFalls();
    // Taps mid-screen fifteen times a second until the tap contest is over.
    void TapThroughTheContest();
    // Plays until both fighters stand ready for a strike the tiger cannot answer at once (the
    // hero idle at full power, the tiger idle or walking with its next move more than 1.2 s
    // away), for at most 30 s of play; whether they did.
    bool WaitUntilBothStandReady();
    // Strikes whenever both stand ready until a strike turns into a tap contest; whether one did
    // within six strikes. A tiger takes no contest before its first leap: it leaps once first, and
    // the hero takes the wound.
    bool StrikeIntoAContest();

    // Runs frames until `done` holds (checked after each frame) or `maxFrames` ran, noting the
    // changes the story watches in the log after each frame; whether `done` held.
    bool Play(const std::function<bool()>& done, int maxFrames);
    // Plays until the match asks for the achievements screen; whether it did within `maxFrames`.
    bool PlayUntilAchievementsAreRequested(int maxFrames);
    // Whether the scene this story loaded is still the one running (its arena still exists).
    bool SceneStillRuns() const;

    // Whether the log holds lines containing each fragment, in this order (others between).
    static bool LogInOrder(std::initializer_list<std::string_view> fragments);
    // The log lines from the first that contains `fragment` on, one a line, for failure messages.
    static std::string LogFrom(std::string_view fragment);
    // Lines that tell of a fault in the scene's wiring: a message nobody took, a routine or a
    // delayed call that could not run, a graph that did not load.
    static std::vector<std::string> FaultLines();

    // Called after every frame Play() runs, before its `done`: a story's own watch over the frames.
    std::function<void()> everyFrame;

    Arena* arena = nullptr;
    CameraManager* director = nullptr;
    HeroScript* hero = nullptr;
    HeroInputController* input = nullptr;
    Tiger* tiger = nullptr;

private:
    void Watch();

    float lastTimeScale_ = 1.0f;
    int lastHeroHealth_ = 0;
    int lastTigerHealth_ = 0;
    bool lastDodgeWindow_ = false;
};

// The note Play() writes when a watched value changes.
std::string TimeScaleNote(float timeScale);
std::string HeroHealthNote(int health);
std::string TigerHealthNote(int health);
inline constexpr std::string_view DodgeWindowOpens = "watch: dodge window opens";
inline constexpr std::string_view DodgeWindowCloses = "watch: dodge window closes";

}  // namespace kestrava::testing
