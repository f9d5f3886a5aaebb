#include "arena/Arena.h"
#include "arena/ArenaNames.h"
#include "engine/GameObject.h"
#include "engine/Time.h"

// Arena: the lessons of a new player and the help prompts. The walk lesson holds the tiger back
// until the hero walks; the strike and dodge lessons freeze the game (time scale 0, input still
// works) until the move is made. The hero detects the moves and sets the lesson flags; the
// prompts are scene objects switched on and off here. A lesson that begins or ends while the game
// is paused sets the speed the resume brings back, so the pause never undoes it.
namespace kestrava {

Routine Arena::ShowWalkTutorial() {
    if (WalkTutorialDone) {
        co_return;  // no lesson: the tiger was started at creation
    }
    while (!WalkTutorialDone) {
        if (!WalkHelpIndicator->ActiveSelf()) {
            WalkHelpText->SetActive(true);
            ShowWalkHelpIndicator();
        }
        co_await NextFrame{};
    }
    WalkHelpText->SetActive(false);
    HideWalkHelpIndicator();
    Tiger->SendMessage(ArenaNames::StartAI, {}, SendMessageOptions::RequireReceiver);
    StartRoutine(ShowAttackTutorialAfterSomeTime());
}

Routine Arena::ShowAttackTutorialAfterSomeTime() {
    co_await Seconds(2.0);
    StartRoutine(ShowAttackTutorial());
}

Routine Arena::ShowAttackTutorial() {
    if (AttackTutorialDone) {
        co_return;
    }
    if (!AttackHelpIndicator->ActiveSelf()) {
        ShowAttackHelpIndicator();
    }
    SetGameSpeed(0.0f);
    while (!AttackTutorialDone) {
        co_await NextFrame{};
    }
    SetGameSpeed(1.0f);
}

Routine Arena::ShowDodgeTutorial() {
    if (DodgeTutorialDone) {
        if (ShowDodgeHelpEverytime) {
            ShowDodgeHelpIndicator();  // the hint at every leap
        }
        co_return;
    }
    SetGameSpeed(0.0f);
    if (!DodgeHelpIndicator->ActiveSelf()) {
        ShowDodgeHelpIndicator();
    }
    if (!DodgeMessage->ActiveSelf()) {
        DodgeMessage->SetActive(true);
    }
    while (!DodgeTutorialDone) {
        co_await NextFrame{};
    }
    SetGameSpeed(1.0f);
}

void Arena::Walked() {
    WalkTutorialDone = true;
    FrequentWalkHelpDone = true;
}

Routine Arena::ShowWalkHelp() {
    FrequentWalkHelpDone = false;
    ShowWalkHelpIndicator();
    while (!FrequentWalkHelpDone) {
        co_await NextFrame{};
    }
    HideWalkHelpIndicator();
}

void Arena::ShowWalkHelpIndicator() { WalkHelpIndicator->SetActive(true); }

void Arena::HideWalkHelpIndicator() { WalkHelpIndicator->SetActive(false); }

void Arena::ShowDodgeHelpIndicator() {
    HideAttackDisabledFeedback();
    HideWalkHelpIndicator();
    DodgeHelpIndicator->SetActive(true);
}

void Arena::HideDodgeHelpIndicator() {
    if (DodgeMessage->ActiveSelf()) {
        DodgeMessage->SetActive(false);
    }
    DodgeHelpIndicator->SetActive(false);
}

void Arena::ShowLeftDodgeFeedback() {
    HideDodgeHelpIndicator();
    DodgeLeftHelpFeedback->SetActive(true);
}

void Arena::ShowRightDodgeFeedback() {
    HideDodgeHelpIndicator();
    DodgeRightHelpFeedback->SetActive(true);
}

void Arena::ShowAttackHelpIndicator() { AttackHelpIndicator->SetActive(true); }

void Arena::HideAttackHelpIndicator() { AttackHelpIndicator->SetActive(false); }

void Arena::ShowAttackHelpFeedback() {
    HideWalkHelpIndicator();
    HideAttackHelpIndicator();
    HideAttackDisabledFeedback();
    AttackHelpFeedback->SetActive(true);
}

void Arena::ShowAttackDisabledFeedback() {
    HideWalkHelpIndicator();
    HideAttackHelpIndicator();
    AttackDisabledFeedback->SetActive(true);
}

void Arena::HideAttackDisabledFeedback() { AttackDisabledFeedback->SetActive(false); }

}  // namespace kestrava
