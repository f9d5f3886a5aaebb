/*
 * Turns button messages and the Escape key into scene changes, prompts and service calls. Start
 * has to run first: it sets up Common and fetches the sound source for the clicks. Whether a
 * prompt is open is read from its object's active state and not from a field, so Escape and the
 * buttons work from the same fact. Matches and achievements go through the loading screen, while
 * the info scene is loaded directly.
 */
#include "frontend/Menu.h"

#include <string>

#include "engine/AudioSource.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/Services.h"
#include "engine/World.h"
#include "engine/ui/Backdrop.h"
#include "engine/ui/Text.h"
#include "frontend/FrontendNames.h"
#include "frontend/Sharing.h"
#include "save/Common.h"
#include "save/SaveKeys.h"
#include "save/SceneNames.h"

namespace kestrava {

namespace Names = FrontendNames;

namespace {

// Accepts null, so a scene without one of the prompts or the hint still works; IsActive likewise
// counts a missing object as closed.
void SetActive(GameObject* object, bool active) {
    if (object) {
        object->SetActive(active);
    }
}

bool IsActive(const GameObject* object) { return object && object->ActiveSelf(); }

}  // namespace

const MessageTable& Menu::Messages() const {
    static const MessageTable table(Component::Messages(),
                                    {
                                        Receive<&Menu::PlayButtonClicked>(Names::PlayButtonClicked),
                                        Receive<&Menu::HideModePrompt>(Names::HideModePrompt),
                                        Receive<&Menu::StartNormalMode>(Names::StartNormalMode),
                                        Receive<&Menu::StartEndlessMode>(Names::StartEndlessMode),
                                        Receive<&Menu::MovieInfoClicked>(Names::MovieInfoClicked),
                                        Receive<&Menu::AchievementsClicked>(Names::AchievementsClicked),
                                        Receive<&Menu::ShowLeaderboardUI>(Names::ShowLeaderboardUI),
                                        Receive<&Menu::ShareClicked>(Names::ShareClicked),
                                        Receive<&Menu::ToggleExitPrompt>(Names::ToggleExitPrompt),
                                        Receive<&Menu::ShowExitPrompt>(Names::ShowExitPrompt),
                                        Receive<&Menu::HideExitPrompt>(Names::HideExitPrompt),
                                        Receive<&Menu::QuitApplication>(Names::QuitApplication),
                                    });
    return table;
}

void Menu::Start() {
    // Comes first because the mute check and the version label below both rely on Common.
    Common::Init();
    Common::CheckSoundMute();
    A = GetComponent<AudioSource>();
    if (BuildVersionText) {
        BuildVersionText->text = "v" + Common::buildVersion;
    }
    // However the menu is entered, it opens on its buttons: no prompt left over from before.
    SetActive(PlayModePromptObject, false);
    SetActive(EndlessModeHint, false);
    SetActive(ExitPromptObject, false);
}

void Menu::Update() {
    // A panel over the menu (the leaderboard, the share panel) takes the back key for itself.
    if (!GetInput().KeyDown(Key::Escape) || Backdrop::HoldsScreen(GetWorld())) {
        return;
    }
    // The mode prompt has priority: if both prompts are open, the first press closes it and the
    // second closes the exit prompt.
    if (IsActive(PlayModePromptObject)) {
        HideModePrompt();
    } else {
        ToggleExitPrompt();
    }
}

void Menu::Click() const {
    // A missing or inactive source costs only the sound; the calling handler carries on.
    if (A && A->IsActiveAndEnabled()) {
        A->PlayOneShot(A->clip);
    }
}

void Menu::PlayButtonClicked() {
    Click();
    SetActive(PlayModePromptObject, true);
}

void Menu::HideModePrompt() {
    Click();
    SetActive(PlayModePromptObject, false);
}

void Menu::StartNormalMode() {
    Click();
    Common::ShowLoadingAndSwitchTo(SceneNames::Game);
}

void Menu::StartEndlessMode() {
    Click();
    // A score that was never saved counts as 0. A total of 4999 shows the hint and stays here;
    // 5000 loads the endless match.
    const int score = Common::GetUserDataValue(SaveKeys::Score).value_or(0);
    if (score < EndlessModeScore) {
        SetActive(EndlessModeHint, true);
        return;
    }
    Common::ShowLoadingAndSwitchTo(SceneNames::Endless);
}

void Menu::MovieInfoClicked() {
    Click();
    GetWorld().Scenes().LoadScene(SceneNames::Info);
}

void Menu::AchievementsClicked() {
    Click();
    // The flag belongs to Common and outlives this scene, so a true left from earlier has to be
    // cleared before the switch.
    Common::ComingFromGame = false;
    Common::ShowLoadingAndSwitchTo(SceneNames::Achievements);
}

void Menu::ShowLeaderboardUI() {
    Click();
    // Passes the request on under the same message name to another object, found by name at each
    // press. Without that object the press only clicks.
    if (GameObject* services = GetWorld().Find(Names::GameServicesObject)) {
        services->SendMessage(Names::ShowLeaderboardUI);
    }
}

void Menu::ShareClicked() {
    Click();
    Sharing::ShareGame(GetServices());
}

void Menu::ToggleExitPrompt() {
    // Leaves the click to the two methods called here; another one in this method would play the
    // sound twice.
    if (IsActive(ExitPromptObject)) {
        HideExitPrompt();
    } else {
        ShowExitPrompt();
    }
}

void Menu::ShowExitPrompt() {
    Click();
    SetActive(ExitPromptObject, true);
}

void Menu::HideExitPrompt() {
    Click();
    SetActive(ExitPromptObject, false);
}

void Menu::QuitApplication() {
    // Saving comes before Quit, and its outcome is not waited on or checked here: the game ends
    // even if this last try fails.
    if (Common::HasUnsavedChanges()) {
        Log::Write("Menu: saving the progress once more before the game ends");
        Common::SaveUserData();
    }
    GetServices().application->Quit();
}

}  // namespace kestrava
