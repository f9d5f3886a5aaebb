/*
 * Plays whole matches in the registered scenes with scripted fingers and keys. Load opens a scene
 * and must come before the helpers that use the arena or the fighters. The gestures and waits
 * advance time through Play, which calls Watch on the way, so changes of health, time scale and
 * dodge window are logged in among the game's own lines. The log helpers then check the order of
 * those lines or pick out faults.
 */
#include "common/MatchStory.h"

#include <algorithm>
#include <cstdio>

#include "arena/Arena.h"
#include "camera/CameraManager.h"
#include "common/MessageEcho.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/World.h"
#include "engine/ui/RectTransform.h"
#include "hero/HeroInputController.h"
#include "hero/HeroScript.h"
#include "save/Common.h"
#include "save/SaveKeys.h"
#include "save/SceneNames.h"
#include "scenes/Scenes.h"
#include "tiger/Tiger.h"

namespace kestrava::testing {

// %g drops trailing zeros: 1.0 gives "watch: time scale 1" and 0.3f gives "watch: time scale 0.3".
std::string TimeScaleNote(float timeScale) {
    char text[48];
    std::snprintf(text, sizeof text, "watch: time scale %g", static_cast<double>(timeScale));
    return text;
}

std::string HeroHealthNote(int health) { return "watch: hero health " + std::to_string(health); }

std::string TigerHealthNote(int health) { return "watch: tiger health " + std::to_string(health); }

MatchStory::MatchStory() {
    Common::Reset();
    Common::Attach(world);
    RegisterScenes(world);
}

MatchStory::~MatchStory() { Common::Reset(); }

void MatchStory::SaveHeroLevel(int level) {
    Common::Init();
    Common::SetUserDataValue("test", SaveKeys::HeroLevel, level);
    Common::SaveUserData();
}

// The instances are read only after the frames have run, so `frames` must be enough for the scene
// to wake. A failed ASSERT leaves this function but not the calling test.
void MatchStory::Load(std::string_view scene, int frames) {
    world.Scenes().LoadScene(scene);
    runner.RunFrames(frames);
    arena = Arena::instance;
    director = CameraManager::instance;
    ASSERT_NE(arena, nullptr);
    ASSERT_NE(director, nullptr);
    hero = arena->Hero->GetComponent<HeroScript>();
    input = arena->Hero->GetComponent<HeroInputController>();
    tiger = arena->Tiger->GetComponent<Tiger>();
    ASSERT_NE(hero, nullptr);
    ASSERT_NE(input, nullptr);
    ASSERT_NE(tiger, nullptr);
    // Starting values, so that Watch notes changes from here on and not the opening state.
    lastTimeScale_ = world.Clock().timeScale;
    lastHeroHealth_ = arena->HeroHealth;
    lastTigerHealth_ = arena->TigerHealth;
    lastDodgeWindow_ = input->SwipeDodgeEnabled;
}

void MatchStory::EchoMessages() {
    arena->Hero->AddComponent<MessageEcho>();
    arena->Tiger->AddComponent<MessageEcho>();
}

// Down, move and up each get a frame of their own, so the input sees three separate steps. A
// condition that is never true with a limit of 1 makes Play run a single frame.
void MatchStory::Swipe(Vec2 by) {
    const Vec2 from{960.0f, 540.0f};
    const int finger = runner.FingerDown(from);
    Play([] { return false; }, 1);
    runner.FingerMove(finger, {from.x + by.x, from.y + by.y});
    Play([] { return false; }, 1);
    runner.FingerUp(finger);
    Play([] { return false; }, 1);
}

void MatchStory::TapAt(Vec2 at) {
    const int finger = runner.FingerDown(at);
    Play([] { return false; }, 1);
    runner.FingerUp(finger);
    Play([] { return false; }, 2);
}

// The search also finds switched-off objects, so the hierarchy check has to turn those away. An
// area from (100, 40) to (300, 100) gives (200, 70); an empty area gives nothing.
std::optional<Vec2> MatchStory::MiddleOf(std::string_view object) const {
    const GameObject* found = world.FindIncludingInactive(object);
    const RectTransform* rect = found ? found->GetComponent<RectTransform>() : nullptr;
    if (!rect || !found->ActiveInHierarchy()) {
        return std::nullopt;
    }
    const Rect area = rect->ScreenRect(runner.ScreenSize());
    if (area.Width() <= 0.0f || area.Height() <= 0.0f) {
        return std::nullopt;
    }
    return (area.min + area.max) * 0.5f;
}

// True means there was a visible place to tap, not that the control responded. Otherwise no frame
// is run.
bool MatchStory::Tap(std::string_view control) {
    const std::optional<Vec2> middle = MiddleOf(control);
    if (middle) {
        TapAt(*middle);
    }
    return middle.has_value();
}

void MatchStory::PressBackKey() {
    runner.PressKey(Key::Escape);
    Play([] { return false; }, 1);
    runner.ReleaseKey(Key::Escape);
    Play([] { return false; }, 1);
}

// The finger stays down and no frame is run; the caller needs the returned id to lift it.
int MatchStory::HoldRightHalf() { return runner.FingerDown({1500.0f, 540.0f}); }

// Returns the strikes made, at most 20; contests on the way are tapped through and not counted.
// The tiger may still stand if a wait ran out or the scene ended.
int MatchStory::StrikeUntilTheTigerFalls() {
    int strikes = 0;
    while (SceneStillRuns() && tiger->State != "die" && strikes < 20) {
        const bool ready = Play(
            [&] {
                // Death and a contest also end the wait, since the hero may not become ready to
                // strike during either.
                return tiger->State == "die" || arena->IsInStalemate ||
                       (input->MovementEnabled && hero->State == "idle" && hero->CurrentPower >= 1.0f &&
                        tiger->State != "dodging");
            },
            60 * 30);
        if (!ready || tiger->State == "die") {
            break;
        }
        if (arena->IsInStalemate) {
            TapThroughTheContest();
            continue;
        }
        SwipeUp();
        ++strikes;
    }
    return strikes;
}

bool MatchStory::WaitUntilBothStandReady() {
    return Play(
        [&] {
            return input->MovementEnabled && hero->State == "idle" && hero->CurrentPower >= 1.0f &&
                   (tiger->State == "idle" || tiger->State == "walking") && tiger->NextAIUpdateTimer > 1.2f;
        },
        60 * 30);
}

// The tiger attacks at full frequency until CanRoar holds, then is held back while strikes try to
// start the contest. Its changed settings stay in force after the return, whatever the result.
bool MatchStory::StrikeIntoAContest() {
    tiger->AttackFrequency = 1.0f;
    if (!Play([&] { return tiger->CanRoar; }, 60 * 30)) {
        return false;
    }
    tiger->AttackFrequency = 0.0f;
    tiger->ForceStalemateInSeconds = 0.0f;
    for (int strike = 0; strike < 6; ++strike) {
        if (!WaitUntilBothStandReady()) {
            return false;
        }
        SwipeUp();
        // Each strike gets 60 * 3 = 180 frames to lead to a contest before the next is tried.
        if (Play([&] { return arena->IsInStalemate; }, 60 * 3)) {
            return true;
        }
    }
    return false;
}

void MatchStory::TapThroughTheContest() {
    // Fifteen taps a second: far more than the strongest tiger's push takes back.
    while (SceneStillRuns() && arena->IsInStalemate) {
        // One frame down and three up make four frames a tap: 60 / 4 = 15.
        const int finger = runner.FingerDown({960.0f, 540.0f});
        Play([] { return false; }, 1);
        runner.FingerUp(finger);
        Play([] { return false; }, 3);
    }
}

// Compares addresses without dereferencing, because `arena` keeps its old value after its scene is
// gone. Ask this before touching the arena or the fighters once a scene may have changed.
bool MatchStory::SceneStillRuns() const { return arena != nullptr && Arena::instance == arena; }

// Compares once per call, so two hits within one frame give one note with the final health.
void MatchStory::Watch() {
    if (!SceneStillRuns()) {
        return;
    }
    // Changes within one frame are noted in this order: dodge window, health, time scale.
    if (input->SwipeDodgeEnabled != lastDodgeWindow_) {
        lastDodgeWindow_ = input->SwipeDodgeEnabled;
        Log::Write(lastDodgeWindow_ ? DodgeWindowOpens : DodgeWindowCloses);
    }
    if (arena->HeroHealth != lastHeroHealth_) {
        lastHeroHealth_ = arena->HeroHealth;
        Log::Write(HeroHealthNote(lastHeroHealth_));
    }
    if (arena->TigerHealth != lastTigerHealth_) {
        lastTigerHealth_ = arena->TigerHealth;
        Log::Write(TigerHealthNote(lastTigerHealth_));
    }
    const float timeScale = world.Clock().timeScale;
    if (timeScale != lastTimeScale_) {
        lastTimeScale_ = timeScale;
        Log::Write(TimeScaleNote(timeScale));
    }
}

// Watch comes first, so the frame's notes are already logged when `everyFrame` and `done` look.
// Returns false when the limit is reached.
bool MatchStory::Play(const std::function<bool()>& done, int maxFrames) {
    return runner.RunUntil(
        [&] {
            Watch();
            if (everyFrame) {
                everyFrame();
            }
            return done();
        },
        maxFrames);
}

// Stops at the request for the scene, without waiting for it to load.
bool MatchStory::PlayUntilAchievementsAreRequested(int maxFrames) {
    return Play([] { return Common::GetNextSceneToLoad() == std::string(SceneNames::Achievements); },
                maxFrames);
}

// A fragment may match anywhere in a line, and each match uses up its line: two fragments found
// only in the same line do not count as in order.
bool MatchStory::LogInOrder(std::initializer_list<std::string_view> fragments) {
    const auto& lines = Log::Lines();
    auto at = lines.begin();
    for (std::string_view fragment : fragments) {
        at = std::find_if(at, lines.end(),
                          [&](const std::string& line) { return line.find(fragment) != std::string::npos; });
        if (at == lines.end()) {
            return false;
        }
        ++at;
    }
    return true;
}

// Once found, the flag stays set, so the first matching line and everything after it are returned;
// no match gives an empty text.
std::string MatchStory::LogFrom(std::string_view fragment) {
    std::string text;
    bool found = false;
    for (const std::string& line : Log::Lines()) {
        found = found || line.find(fragment) != std::string::npos;
        if (found) {
            text += line + "\n";
        }
    }
    return text;
}

std::vector<std::string> MatchStory::FaultLines() {
    std::vector<std::string> faults;
    for (const std::string& line : Log::Lines()) {
        // The search is case-sensitive, hence both spellings of "error".
        for (std::string_view fault : {"has no receiver", "SendMessage '", "Routine not started",
                                       "Invoke:", "not loaded", "error", "Error"}) {
            if (line.find(fault) != std::string::npos) {
                faults.push_back(line);
                // A line with several of these fragments is listed once.
                break;
            }
        }
    }
    return faults;
}

}  // namespace kestrava::testing
