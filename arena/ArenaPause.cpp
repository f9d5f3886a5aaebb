#include <string>

#include "arena/Arena.h"
#include "arena/ArenaNames.h"
#include "arena/HealthUI.h"
#include "arena/RewardedAdManager.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/World.h"
#include "engine/ui/Backdrop.h"

// Arena: pause and the rewarded continue. A pause freezes the game (time scale 0) behind a panel
// and resumes at the time scale it began with, slow motion included; a game sent to the
// background pauses itself. The offer of a second chance is a pause with the offer's panel: a
// watched video gives back one wound's worth of health; declining, skipping or a failed video
// lets the hero die, or ends the endless run.
namespace kestrava {

void Arena::TogglePause() {
    // A video being shown owns the screen until it reports how it ended: its result decides.
    if (GetComponent<RewardedAdManager>()->IsShowing()) {
        return;
    }
    if (GamePaused) {
        for (GameObject* panel : {PauseUI, AdSaveUI, AdPromptUI}) {
            if (panel->ActiveSelf()) {
                panel->SetActive(false);
            }
        }
        // The speed the game would have now: the one saved or set for the resume, unless something
        // has already set the game moving again behind the panel.
        if (Clock().timeScale <= 0.0f) {
            Clock().timeScale = OldTimeScale;
        }
        GamePaused = false;
        return;
    }
    // After an endless game over there is nothing to pause: its panel already froze the game, and
    // only its restart may bring time back.
    if (EndlessModeGameOver) {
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
    return PanelHoldsGame() || EndlessModeGameOver || !WalkTutorialDone || Clock().timeScale <= 0.0f;
}

void Arena::SetGameSpeed(float timeScale) {
    // Held by a panel, the game stays frozen: the new speed is the one the resume brings back.
    if (GamePaused) {
        OldTimeScale = timeScale;
        return;
    }
    Clock().timeScale = timeScale;
}

bool Arena::PanelHoldsGame() const { return GamePaused || Backdrop::HoldsScreen(GetWorld()); }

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
    // Resumes only a game the offer holds: a decline heard without one must not pause the match.
    if (GamePaused) {
        TogglePause();
    }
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
    if (GamePaused) {
        TogglePause();
    }
    LoseWithoutContinue();
}

}  // namespace kestrava
