#pragma once

#include <string_view>

#include "engine/Component.h"
#include "engine/Math.h"

namespace kestrava {

class Achievements;
class Arena;
class FingerScript;
class GameObject;
class HeroInputController;
class HeroScript;

// A player made of scripted fingers: it touches the screen only through the engine's input model,
// so the hero reads it exactly as it reads a person. It holds a finger on one half of the screen
// to walk, lifts it and swipes up when it judges the power meter full, swipes sideways once the
// dodge window opens after its reaction time (missing now and then at its error rate, drawn from
// the world's random source), and taps through a stalemate at its tap rate. On the achievements
// screen it reads for a moment, taps OK on the unlock dialog and then the button to the next
// match, so a demo goes on from match to match with its progress saved.
// The object the program and the simulator seat the bot on.
inline constexpr std::string_view BotObjectName = "Bot";

class BotPlayer : public Component {
public:
    KESTRAVA_COMPONENT(BotPlayer)

    FingerScript* Fingers = nullptr;  // where the bot's fingers go; nothing happens without one
    float ReactionTime = 0.25f;       // real seconds from the dodge window opening to the swipe
    float ErrorRate = 0.0f;    // chance of letting a dodge window pass without a swipe (never in a lesson)
    float TapRate = 8.0f;      // stalemate taps per real second
    int WalkSide = 1;          // the half of the screen held to walk: 1 right, -1 left
    float StrikeRetry = 1.0f;  // real seconds walked after a swipe up before the next one
    int Strikes = 0;           // upward swipes made
    int Dodges = 0;            // sideways swipes made
    int MissedDodges = 0;      // dodge windows let pass on purpose (the error rate)
    int Taps = 0;              // stalemate taps made
    float DialogReadTime = 10.0f;  // real seconds it reads the unlock dialog before its OK: a demo's moment
    float ScreenReadTime = 2.0f;   // real seconds it looks at the screen before going on

    // Plays one frame: finishes a gesture under way, else picks the next one.
    void Update() override;
    // Lifts every finger the bot holds.
    void OnDisable() override;

private:
    enum class Gesture { None, SwipeMove, SwipeLift, TapLift };

    void LiftWalkFinger();
    void StartSwipe(Vec2 by);
    void FindFighters();
    // The achievements screen: OK on the unlock dialog, then the next match (or play).
    void PlayAchievementsScreen(const Achievements& screen);
    void TapOn(const GameObject& control);

    Arena* arena_ = nullptr;
    HeroScript* hero_ = nullptr;
    HeroInputController* input_ = nullptr;
    int walkFinger_ = -1;
    int gestureFinger_ = -1;
    Gesture gesture_ = Gesture::None;
    Vec2 gestureTarget_;
    float dodgeWait_ = 0.0f;               // real seconds the open dodge window has waited for the bot
    bool dodgeDecided_ = false;            // the bot has swiped or chosen to miss in this window
    float tapWait_ = 0.0f;                 // real seconds since the last stalemate tap
    float strikeWait_ = 0.0f;              // real seconds of walking before the next strike may be tried
    Achievements* screen_ = nullptr;       // the achievements screen, once found
    const GameObject* reading_ = nullptr;  // the control the bot is about to tap
    float readWait_ = 0.0f;                // real seconds it has looked at it
};

}  // namespace kestrava
