#pragma once

#include <string>
#include <vector>

#include "engine/Component.h"

namespace kestrava {

class AudioSource;
class Image;
class Text;

// The caption picture of an achievement, by its id.
struct AchievementCaptionSprite {
    std::string name;
    std::string sprite;
};
// The words of an achievement's caption in the unlock dialog, by its id.
struct AchievementCaptionWords {
    std::string name;
    std::string words;
};
// The button object of an achievement, by its id.
struct AchievementButton {
    std::string name;
    GameObject* button = nullptr;
};
// The subtitle picture of an achievement's full-size view, by its id.
struct AchievementSubtitle {
    std::string name;
    std::string sprite;
};
// The online services' identifiers of an achievement, by its id.
struct AchievementServiceId {
    std::string name;
    std::string apple;   // Game Center
    std::string google;  // Google Play Games
};

// The controller of the achievements screen. It shows the hero level, the total score and the
// experience bar towards the next level; after a won match it fills the bar with the match's
// experience and, when the bar is full, unlocks the next achievement of a fixed order, announces
// it, reports it to the game service and analytics and saves. It also opens an unlocked
// achievement full-size, tells at which level a locked one opens, announces endless mode when the
// total score first reaches it, and leads back to the menu or into the next match.
class Achievements : public Component {
public:
    KESTRAVA_COMPONENT(Achievements)

    // Experience every won match is worth.
    static constexpr int WonMatchXP = 1000;
    // Seconds of game time before the bar starts to fill, and the endless dialog stays.
    static constexpr float BarTweenDelay = 0.3f;
    static constexpr float EndlessDialogSeconds = 3.0f;

    // --- Scene configuration ---
    std::vector<int> XPMarkers;                 // experience to complete each level; index = level
    std::vector<GameObject*> AchievementOrder;  // the boxes in unlock order; index = level - 1
    Image* AchievementBar = nullptr;            // its fill amount is the progress shown
    Text* NextTargetXPText = nullptr;
    GameObject* NextTargetXPParticle = nullptr;
    Text* ScoreText = nullptr;       // experience inside the level
    Text* TotalScoreText = nullptr;  // the total score
    Text* LevelText = nullptr;       // the hero level
    GameObject* LevelTextParticle = nullptr;
    GameObject* ContinueButton = nullptr;
    GameObject* BackButton = nullptr;
    GameObject* PlayButton = nullptr;
    GameObject* GoogleAchievementButton = nullptr;
    GameObject* DialogContainer = nullptr;
    GameObject* DialogAppearFX = nullptr;
    Image* DialogCaptionImage = nullptr;
    Text* DialogCaptionText = nullptr;  // the unlocked achievement's name in the dialog
    Image* AchievementSubtitleImage = nullptr;
    GameObject* EndlessUnlockedDialog = nullptr;
    GameObject* EndlessUnlockAppearFX = nullptr;
    GameObject* AchievementLockedObject = nullptr;
    std::vector<GameObject*> HideItemsOnAchievementOverflow;
    std::vector<AchievementCaptionSprite> CaptionImages;
    std::vector<AchievementCaptionWords> CaptionWords;
    std::vector<AchievementButton> AchievementButtons;
    std::vector<AchievementSubtitle> AchievementSubtitles;
    std::vector<AchievementServiceId> AchievementKeys;
    GameObject* AchievementMain = nullptr;    // the grid
    GameObject* AchievementSingle = nullptr;  // the full-size view

    // --- State ---
    int CurrentXP = 0;
    int CurrentLevel = 1;
    int NextTargetXP = 0;
    int ThisLevelXP = 0;
    int CurrentTotalScore = 0;
    int TargetTotalScore = 0;
    AudioSource* PercentBarAudioSource = nullptr;
    int LastLevelTime = 0;
    int LastLevelDamage = 0;
    int LastLevelAttack = 0;
    bool GameWon = false;
    int StartXP = 0;
    int ConsumedXP = 0;
    int RemainingXP = 0;
    float RemainingFillAmount = 0.0f;
    int ScoreTweenUpdateCounter = 0;
    int ScoreTweenUpdateInitialScore = 0;
    int ScoreTweenUpdateTargetScore = 0;
    int TotalScoreTweenUpdateInitialScore = 0;
    int TotalScoreTweenUpdateTargetScore = 0;
    GameObject* SelectedAchievementBox = nullptr;
    GameObject* SelectedAchievement = nullptr;
    std::string SelectedAchievementId;
    bool Busy = true;
    float BarTweenTime = 2.0f;
    int EndlessThreshold = 5000;
    bool ScoreBelowEndlessThreshold = false;

    // Reads the progress and the last match's results, then Setup.
    void Start() override;
    // Escape: back to the grid from the full-size view, else back to the menu; ignored while the
    // screen is busy or the unlock dialog is open, so the match's experience is always saved.
    void Update() override;

    // Shows the level, the score and the bar; fills it after a won match, else enables the buttons.
    void Setup();
    // Every won match is worth WonMatchXP, whatever its results.
    void CalculateThisLevelXP();
    // The experience inside the level after this match, capped at the level's target.
    void CalculateRemainingFillAmount();
    // Fills the bar from where it is to RemainingFillAmount over 2 s, after 0.3 s.
    void TweenBar();
    // The bar's step: fill `v`; the labels follow on every third step.
    void UpdateBar(float v);
    // The bar is filled: a full bar levels up, any other saves.
    void BarTweenComplete();
    // Raises the level, shows the unlock dialog, reports the unlock and writes it to the save file.
    void UnlockAchievement();
    // The dialog's OK: the dialog goes, the box plays its unlock, the buttons come, the game saves.
    void AchievementOkButtonClicked();
    // Shows the buttons, or first announces that endless mode has opened.
    void EnableInteractions();
    // The endless dialog for 3 s of game time, then the buttons.
    Routine ShowEndlessUnlocked();
    // Writes the level, the experience and the total score (and the unlocked box), posts the score.
    void SaveData();
    void BackToMenu();
    void BackToGame();
    void BackToAchievements();
    void ShowGoogleAchievements();
    // The share button of the single view: starts TakeScreenshotAndShare.
    void Share();
    // At the end of the frame, the shown item's picture as a JPEG in the shared file, then the
    // share with its message (and straight to the direct app when it is installed).
    Routine TakeScreenshotAndShare();
    void ShowAchievementMain();
    // Opens `item` full-size (not while busy); a missing item leaves the grid as it is.
    Routine ShowAchievementSingle(GameObject* item);
    // Shows the lock notice with the level at which achievement `id` opens.
    void ShowAchievementLocked(std::string_view id);

    // The lookups, from the last entry to the first; empty or null when none matches.
    std::string GetAchievementSpriteFor(std::string_view name) const;
    std::string GetAchievementCaptionWordsFor(std::string_view name) const;
    GameObject* GetAchievementButtonFor(std::string_view name) const;
    std::string GetAchievementSubtitleSpriteFor(std::string_view name) const;
    const AchievementServiceId* GetAchievementServiceIdFor(std::string_view name) const;

    const MessageTable& Messages() const override;

private:
    // The level's target from XPMarkers; 0 when the markers run out.
    int MarkerFor(int level) const;
    // experience / target; a target of 0 or less counts as a full bar.
    static float FillFor(int experience, int target);
    std::string SelectedBoxId() const;
    // Puts the unlocked box, the level, the experience and the total score into the save table.
    void StoreProgress() const;
    static GameObject* GameServicesObject(World& world);
};

}  // namespace kestrava
