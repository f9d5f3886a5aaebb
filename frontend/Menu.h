#pragma once

#include "engine/Component.h"

namespace kestrava {

class AudioSource;
class GameObject;
class Text;

// The main menu ("Menu"): play (a prompt with the normal and the endless match), achievements,
// the info screen, the leaderboard, the exit prompt on the back key, and the version label.
class Menu : public Component {
public:
    KESTRAVA_COMPONENT(Menu)

    // The total score that opens endless mode (the achievements screen opens it at the same score).
    static constexpr int EndlessModeScore = 5000;

    // The menu's own sound source, taken at start: the buttons' click.
    AudioSource* A = nullptr;
    // Shows "v" and the build version.
    Text* BuildVersionText = nullptr;
    GameObject* ExitPromptObject = nullptr;
    GameObject* PlayModePromptObject = nullptr;
    // Says what opens endless mode; shown when endless is chosen too early.
    GameObject* EndlessModeHint = nullptr;

    // Common::Init, the sound's mute, the version label; every prompt starts closed.
    void Start() override;
    // The back key: closes the mode prompt when it is open, else opens or closes the exit prompt.
    void Update() override;

    void PlayButtonClicked();
    void HideModePrompt();
    // The normal match, through the loading screen.
    void StartNormalMode();
    // The endless match from a total score of EndlessModeScore; below it, the hint.
    void StartEndlessMode();
    // The info screen, loaded directly.
    void MovieInfoClicked();
    // The achievements screen as browsed from the menu (not after a match).
    void AchievementsClicked();
    // The online leaderboard, when the game services' object is there.
    void ShowLeaderboardUI();
    // Shares the game: its name and store link, through the share sheet.
    void ShareClicked();
    void ToggleExitPrompt();
    void ShowExitPrompt();
    void HideExitPrompt();
    // Ends the application (the exit prompt's yes); progress that could not be saved yet gets
    // one more try first.
    void QuitApplication();

    const MessageTable& Messages() const override;

private:
    void Click() const;
};

}  // namespace kestrava
