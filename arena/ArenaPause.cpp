#include <string>

#include "arena/Arena.h"
#include "arena/ArenaNames.h"
#include "arena/HealthUI.h"
#include "arena/RewardedAdManager.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/Time.h"

// Arena: pause and the rewarded continue. A pause freezes the game (time scale 0) behind a panel
// and resumes at the time scale it began with, slow motion included; a game sent to the
// background pauses itself. The offer of a second chance is a pause with the offer's panel: a
// watched video gives back one wound's worth of health; declining, skipping or a failed video
// lets the hero die, or ends the endless run.
namespace kestrava {

void Arena::TogglePause() {
    if (GamePaused) {
        for (GameObject* panel : {PauseUI, AdSaveUI, AdPromptUI}) {
            if (panel->ActiveSelf()) {
                panel->SetActive(false);
            }
        }
        Clock().timeScale = OldTimeScale;
        GamePaused = false;
        return;
    }
    if (!PauseUI->ActiveSelf()) {
        PauseUI->SetActive(true);
    }
    OldTimeScale = Clock().timeScale;
    Clock().timeScale = 0.0f;
    GamePaused = true;
}

bool Arena::PauseInBackground() {
    // Nobody watches a game in the background: the tiger must not go on wounding an idle hero.
    // A match that began, or a hold that ended, while the player was away pauses too.
    if (GetInput().InForeground() || GameIsHeld()) {
        return false;
    }
    TogglePause();
    return true;
}

bool Arena::GameIsHeld() {
    return GamePaused || EndlessModeGameOver || !WalkTutorialDone || Clock().timeScale <= 0.0f;
}

void Arena::OfferRewardedContinue() {
    // A second wound while the offer already holds the game still (the two wounds of a lost
    // contest) must not take the frozen 0 as the speed to come back to: the match would never
    // move again. A wound that comes while the game moves under the pause panel (a contest
    // decided during the pause sets normal speed) saves that speed, like any other offer.
    if (!GamePaused || Clock().timeScale > 0.0f) {
        OldTimeScale = Clock().timeScale;
    }
    Clock().timeScale = 0.0f;
    GamePaused = true;
    AdPromptUI->SetActive(true);
}

void Arena::OnShowAdClick() {
    // The game stays paused while the video plays.
    AdPromptUI->SetActive(false);
    GetComponent<RewardedAdManager>()->Show(std::string(ArenaNames::OnAdSuccess),
                                            std::string(ArenaNames::OnAdError));
}

void Arena::OnDontShowAdClick() {
    TogglePause();
    AdPromptUI->SetActive(false);
    LoseWithoutContinue();
}

void Arena::OnAdSuccess() {
    Log::Write("Ad success");
    // One wound's worth back, with no ceiling; the "saved" panel's resume ends the pause.
    ++HeroHurtCount;
    HeroHealth += HeroDamage;
    HeroHealthUI->UpdateHealth(HeroHealth);
    if (!AdSaveUI->ActiveSelf()) {
        AdSaveUI->SetActive(true);
    }
}

void Arena::OnAdError() {
    TogglePause();
    LoseWithoutContinue();
}

}  // namespace kestrava
