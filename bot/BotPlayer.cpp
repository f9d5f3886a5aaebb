#include "bot/BotPlayer.h"

#include <algorithm>

#include "achievements/Achievements.h"
#include "arena/Arena.h"
#include "engine/FingerScript.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "hero/HeroInputController.h"
#include "hero/HeroScript.h"

namespace kestrava {

namespace {

// A swipe travels this far in one frame: well past the 0.3 inch a swipe needs on any screen.
constexpr float SwipeLength = 140.0f;
// While the walk lesson waits, a strike is refused and the bot walks at least this long before it
// tries again, whatever its strike wait: a held finger becomes a walk only after a tenth of a
// second, and the lesson ends at the first step.
constexpr float LessonWalkSeconds = 0.5f;

}  // namespace

void BotPlayer::FindFighters() {
    arena_ = Arena::instance;
    if (!arena_ || !arena_->Hero) {
        hero_ = nullptr;
        input_ = nullptr;
        return;
    }
    hero_ = arena_->Hero->GetComponent<HeroScript>();
    input_ = arena_->Hero->GetComponent<HeroInputController>();
}

void BotPlayer::LiftWalkFinger() {
    if (walkFinger_ >= 0 && Fingers) {
        Fingers->FingerUp(walkFinger_);
    }
    walkFinger_ = -1;
}

void BotPlayer::StartSwipe(Vec2 by) {
    const Vec2 screen = Fingers->ScreenSize();
    const Vec2 from{screen.x * 0.5f, screen.y * 0.5f};
    gestureFinger_ = Fingers->FingerDown(from);
    gestureTarget_ = Vec2{from.x + by.x, from.y + by.y};
    gesture_ = Gesture::SwipeMove;
}

void BotPlayer::Update() {
    if (!Fingers) {
        return;
    }
    // A gesture under way takes its next step first: a swipe moves in the frame after it touched
    // and lifts in the one after; a tap lifts in the frame after it touched.
    switch (gesture_) {
        case Gesture::SwipeMove:
            Fingers->FingerMove(gestureFinger_, gestureTarget_);
            gesture_ = Gesture::SwipeLift;
            return;
        case Gesture::SwipeLift:
        case Gesture::TapLift:
            Fingers->FingerUp(gestureFinger_);
            gestureFinger_ = -1;
            gesture_ = Gesture::None;
            return;
        case Gesture::None:
            break;
    }
    // Only a scene without a match can be the achievements screen; a match never looks for it.
    if (!Arena::instance) {
        if (!screen_) {
            screen_ = GetWorld().FindComponent<Achievements>();
        }
        if (screen_) {
            PlayAchievementsScreen(*screen_);
        }
        return;
    }
    if (Arena::instance != arena_ || !hero_ || !input_) {
        LiftWalkFinger();  // a new scene: the finger held in the last one lifts
        FindFighters();
        if (!hero_ || !input_) {
            return;
        }
    }
    const float dt = GetWorld().Clock().unscaledDeltaTime;

    if (arena_->IsInStalemate) {
        LiftWalkFinger();
        tapWait_ += dt;
        if (TapRate > 0.0f && tapWait_ >= 1.0f / TapRate) {
            tapWait_ = 0.0f;
            const Vec2 screen = Fingers->ScreenSize();
            gestureFinger_ = Fingers->FingerDown(Vec2{screen.x * 0.5f, screen.y * 0.5f});
            gesture_ = Gesture::TapLift;
            ++Taps;
        }
        return;
    }
    tapWait_ = 0.0f;

    if (input_->SwipeDodgeEnabled) {
        LiftWalkFinger();
        if (dodgeDecided_) {
            return;
        }
        dodgeWait_ += dt;
        if (dodgeWait_ < ReactionTime) {
            return;
        }
        dodgeDecided_ = true;
        // A lesson holds the game still until the swipe comes: a player who hesitates there
        // still swipes in the end, so a miss happens only while the leap is really coming.
        const bool frozen = GetWorld().Clock().timeScale <= 0.0f;
        if (!frozen && GetRandom().Value() < ErrorRate) {
            ++MissedDodges;
            return;
        }
        StartSwipe(Vec2{SwipeLength * static_cast<float>(WalkSide), 0.0f});
        ++Dodges;
        return;
    }
    dodgeWait_ = 0.0f;
    dodgeDecided_ = false;

    if (!input_->Enabled || !input_->MovementEnabled) {
        LiftWalkFinger();
        return;
    }
    // A strike the hero refuses (a lesson not reached yet) is tried again only after a walk.
    strikeWait_ -= dt;
    if (hero_->CurrentPower >= 1.0f && strikeWait_ <= 0.0f) {
        strikeWait_ = arena_->WalkTutorialDone ? StrikeRetry : std::max(StrikeRetry, LessonWalkSeconds);
        LiftWalkFinger();
        StartSwipe(Vec2{0.0f, SwipeLength});
        ++Strikes;
        return;
    }
    if (walkFinger_ < 0) {
        const Vec2 screen = Fingers->ScreenSize();
        const float x = WalkSide > 0 ? screen.x * 0.75f : screen.x * 0.25f;
        walkFinger_ = Fingers->FingerDown(Vec2{x, screen.y * 0.5f});
    }
}

void BotPlayer::PlayAchievementsScreen(const Achievements& screen) {
    // The unlock dialog first, then the way on: the next match after one, play from the menu.
    const GameObject* control = nullptr;
    const bool dialog = screen.DialogContainer && screen.DialogContainer->ActiveInHierarchy();
    if (dialog) {
        const Button* ok = screen.DialogContainer->GetComponentInChildren<Button>();
        control = ok ? &ok->GetGameObject() : nullptr;
    } else if (!screen.Busy) {
        for (const GameObject* way : {screen.ContinueButton, screen.PlayButton}) {
            if (way && way->ActiveInHierarchy()) {
                control = way;
                break;
            }
        }
    }
    if (control != reading_) {
        reading_ = control;
        readWait_ = 0.0f;
    }
    if (!control) {
        return;
    }
    readWait_ += GetWorld().Clock().unscaledDeltaTime;
    if (readWait_ >= (dialog ? DialogReadTime : ScreenReadTime)) {
        TapOn(*control);
        reading_ = nullptr;
    }
}

void BotPlayer::TapOn(const GameObject& control) {
    const RectTransform* rect = control.GetComponent<RectTransform>();
    if (!rect) {
        return;
    }
    gestureFinger_ = Fingers->FingerDown(rect->ScreenRect(Fingers->ScreenSize()).Center());
    gesture_ = Gesture::TapLift;
}

void BotPlayer::OnDisable() {
    LiftWalkFinger();
    if (gestureFinger_ >= 0 && Fingers) {
        Fingers->FingerUp(gestureFinger_);
    }
    gestureFinger_ = -1;
    gesture_ = Gesture::None;
}

}  // namespace kestrava
