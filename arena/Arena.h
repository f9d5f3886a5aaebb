#pragma once

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Routine.h"

namespace kestrava {

class AudioSource;
class GameObject;
class HealthUI;
class HeroInputController;
class Image;

// The controller of a match scene ("Game", or "Endless" with EndlessMode set): the arena circle,
// both fighters' health and health bars, the readiness handshake that restarts both fighters
// after every exchange, the level results, the wind and the back key; the stalemate tap contest,
// endless scoring, the lessons and help prompts, pause and the rewarded continue. One per scene,
// reached through `instance`. Its operations live in one .cpp per concern: Arena.cpp (the match),
// ArenaStalemate.cpp, ArenaEndless.cpp, ArenaTutorials.cpp and ArenaPause.cpp.
//
// The arena reaches the fighters, the sound players and the HUD by named messages (ArenaNames);
// the fighters and the camera director call its operations directly.
class Arena : public Component {
public:
    KESTRAVA_COMPONENT(Arena)

    // The arena of the current match scene; set at creation, cleared when its object goes.
    static inline Arena* instance = nullptr;
    // Seconds of game time a gust of wind blows once it rises (the wind's wisps die away by then).
    static constexpr double GustSeconds = 7.0;

    // --- Configuration (the scene sets these) and the state other pieces read ---

    GameObject* Wind = nullptr;                     // wind effect, on during a gust
    bool WindEnabled = true;                        // the gust countdown is running
    Vec3 ArenaCenter;                               // set at scene start: the arena object's position
    Vec3 HeroStartingPos;                           // set at scene start: "HeroStartingPosition"
    Vec3 TigerStartingPos;                          // set at scene start: "TigerStartingPosition"
    float Radius = 3.0f;                            // radius of the arena circle, units
    GameObject* Hero = nullptr;                     // the hero's object
    GameObject* Tiger = nullptr;                    // the tiger's object
    bool EndlessMode = false;                       // true in the "Endless" scene
    HeroInputController* HeroController = nullptr;  // the hero's input, switched by the hero
    bool TutorialEnabled = true;                    // a new player gets the lessons
    bool WalkTutorialDone = false;
    bool AttackTutorialDone = false;
    bool DodgeTutorialDone = false;
    bool ShowDodgeHelpEverytime = true;  // the dodge hint at every leap after the lesson
    bool FrequentWalkHelpDone = false;
    bool StalemateHelpDone = false;  // the tap hint was shown in this scene
    GameObject* WalkHelpText = nullptr;
    GameObject* WalkHelpIndicator = nullptr;
    GameObject* AttackHelpIndicator = nullptr;
    GameObject* DodgeHelpIndicator = nullptr;
    GameObject* AttackHelpFeedback = nullptr;
    GameObject* AttackDisabledFeedback = nullptr;
    GameObject* DodgeLeftHelpFeedback = nullptr;
    GameObject* DodgeRightHelpFeedback = nullptr;
    GameObject* DodgeMessage = nullptr;
    GameObject* StalemateHelpText = nullptr;
    HealthUI* HeroHealthUI = nullptr;
    HealthUI* TigerHealthUI = nullptr;
    GameObject* EndlessModeScoreObject = nullptr;  // carries the endless score display
    GameObject* EndlessModeLocket = nullptr;       // carries the locket popup
    int HeroDamage = 21;                           // health the hero loses per hurt
    int TigerDamage = 21;                          // health the tiger loses per hurt
    GameObject* StalemateUIObject = nullptr;       // the tap panel
    Image* StalemateUIImage = nullptr;             // the tap meter: its fill decides the contest
    GameObject* StalemateSoundSource = nullptr;    // sound players ("Play", "Stop", "PlayPitch")
    GameObject* StalemateTapSoundSource = nullptr;
    GameObject* StalemateAfterSoundSource = nullptr;
    float StalemateTapSoundPitchMin = 0.0f;
    float StalemateTapSoundPitchMax = 0.0f;
    bool EndlessSharingPopup = false;  // the endless share panel is open
    bool EndlessModeGameOver = false;  // the endless run has ended
    GameObject* EndlessShareObject = nullptr;
    GameObject* PauseUI = nullptr;     // pause panel
    GameObject* AdPromptUI = nullptr;  // the offer of a second chance
    GameObject* AdSaveUI = nullptr;    // the "saved" panel after a watched video

    // --- Internal: the game sets these ---

    float StalemateTapPitch = 0.0f;  // pitch of the last tap sound
    bool TigerReady = false;
    bool HeroReady = false;
    int HeroHealth = 100;
    int TigerHealth = 100;
    int EndlessModeScore = 0;     // lockets won in this endless run
    bool IsInStalemate = false;   // a tap contest is running
    float StalemateValue = 0.5f;  // the tap meter's value, 0..1

    // --- Configuration of the tap contest ---

    float StalemateHeroIncrement = 0.1f;      // meter gained per tap
    float StalemateTigerDecrementMin = 0.0f;  // the tiger's push, meter per game second
    float StalemateTigerDecrementMax = 0.0f;
    float EndlessModeStalemateTigerDecrementMax = 0.0f;  // the push an endless match starts with
    float EndlessModeStalemateTigerValueStep = 50.0f;    // added after each clean endless win
    float StalemateTigerDecrement = 0.0f;                // internal: the push, set at scene start
    float StalemateTime = 3.0f;                          // read by nothing: the hero times the contest

    // --- Internal ---

    float WindTimer = 10.0f;    // game seconds until the next gust
    AudioSource* A = nullptr;   // the match music on the arena's object
    float MusicVolume = 1.0f;   // music volume restored after a contest
    int HeroAttackCount = 0;    // the hero's strike attempts
    int HeroHurtCount = 0;      // 1 from a rewarded continue until the next hurt, else 0
    float LevelTime = 0.0f;     // game time at scene start, then the time score
    float OldTimeScale = 1.0f;  // the time scale to restore when the pause ends
    bool GamePaused = false;

    // --- Operations ---

    // This scene's arena.
    virtual Arena* GetInstance();
    // Re-reads the save, takes the music source, becomes the instance; starts the tiger at once
    // unless a new player's lessons will.
    void Awake() override;
    // Takes the arena's geometry and the time score's start; sets the tap contest's difficulty.
    void Start() override;
    // A gust: the wind blows for 7 s of game time, then the 10 s countdown runs again.
    virtual Routine EnableWind();
    // A pause while the game is in the background, the back key (pause, declining the offer, or
    // closing the endless share panel), the wind countdown, the tap meter.
    void Update() override;
    // Pauses (time scale 0, pause panel) or resumes at the speed the game would have now: the time
    // scale the pause began with, or the one the game set for itself meanwhile (SetGameSpeed).
    // Nothing is paused after an endless game over, and nothing changes while a video is shown.
    virtual void TogglePause();
    // The walk lesson: the hint stays up and the tiger waits until the hero walks. A routine.
    virtual Routine ShowWalkTutorial();
    // 2 s of game time after the walk lesson, the strike lesson starts on the arena.
    virtual Routine ShowAttackTutorialAfterSomeTime();
    // The strike lesson: the game freezes until the player's first strike request.
    virtual Routine ShowAttackTutorial();
    // The dodge lesson at the first leap (the game freezes until a dodge swipe); later, the hint.
    virtual Routine ShowDodgeTutorial();
    // The hero started walking: the walk lesson and the walk hint are done.
    virtual void Walked();
    // The walk hint after a roar, up until the hero walks.
    virtual Routine ShowWalkHelp();
    // The walk hint on / off.
    virtual void ShowWalkHelpIndicator();
    virtual void HideWalkHelpIndicator();
    // Hides the refused-strike feedback and the walk hint, then shows the dodge hint.
    virtual void ShowDodgeHelpIndicator();
    // Hides the dodge lesson's message and the dodge hint.
    virtual void HideDodgeHelpIndicator();
    // A left / right dodge swipe was taken: the hint goes, its feedback picture comes.
    virtual void ShowLeftDodgeFeedback();
    virtual void ShowRightDodgeFeedback();
    // The strike hint on / off.
    virtual void ShowAttackHelpIndicator();
    virtual void HideAttackHelpIndicator();
    // A strike request was taken: the hints go, the feedback picture comes.
    virtual void ShowAttackHelpFeedback();
    // A strike request was pre-empted by the tiger (endless mode): the refusal picture comes.
    virtual void ShowAttackDisabledFeedback();
    // The refused-strike feedback off.
    virtual void HideAttackDisabledFeedback();
    // The tap hint of the first contest on / off.
    virtual void ShowStalemateHelpText();
    virtual void HideStalemateHelpText();
    // The point of the arena circle on the tiger's side.
    virtual Vec3 GetSafePositionFromTiger();
    // The tiger finished an exchange alive; both ready restarts both.
    virtual void TigerWaiting();
    // The hero finished an exchange; both ready restarts both.
    virtual void HeroWaiting();
    // Both fighters have reported since the last restart.
    virtual bool BothAreReady();
    // A wound to the hero: health, bar, death or the offer; in endless mode the end of the run.
    virtual void HeroHurt();
    // A wound to the tiger: health, bar, death; in endless mode a locket.
    virtual void TigerHurt();
    // Out of health: the hero is offered a second chance or dies; the tiger dies.
    virtual void CheckForLowHealth();
    // The offer accepted: the video plays while the game stays paused.
    virtual void OnShowAdClick();
    // The offer declined: the match resumes and the hero dies, or the endless run ends.
    virtual void OnDontShowAdClick();
    // The video was watched: one wound's worth of health back and the "saved" panel.
    virtual void OnAdSuccess();
    // The video was skipped or failed: as a declined offer.
    virtual void OnAdError();
    // Current health, 100 at the start; the tiger's may go below 0.
    virtual int GetTigerHealth();
    virtual int GetHeroHealth();
    // Whether this is the endless scene.
    virtual bool IsEndlessMode();
    // Lockets won in this endless run.
    virtual int GetEndlessModeScore();
    // Opens a tap contest: meter at 0.5, panel and sound up, music silent.
    virtual void StartStalemate();
    // Closes the contest without a verdict: panel, sounds and music back to normal.
    virtual void StopStalemate();
    // The hero's slow motion is over: a running contest is decided by the meter (above 0.7 wins).
    virtual void ForceStopStalemate();
    // Starts the endless run over in place: score 0, both fighters reset; health carries over.
    virtual void RestartEndlessMode();
    // Both fighters ready: "RestartAI" to the hero, then the tiger, and both flags cleared.
    virtual void RestartAIIfPossible();
    // The hero asked to strike.
    virtual void HeroTriedAttack();
    // Records the match's results: the time score (1000 less the game seconds played), the
    // strike attempts, the continue, and whether the hero ends with more health than the tiger.
    virtual void UpdateLevelData();

    // Sets the global time scale the game runs at (1 normal, 0 a lesson's freeze). While the game
    // is paused, it stays frozen and this becomes the speed the resume brings back.
    void SetGameSpeed(float timeScale);
    // Whether a panel holds the game (paused, an offer, a video, the "saved" panel, a game-over or
    // share panel, a menu): the hero's controls and the tap contest then take no input.
    bool PanelHoldsGame() const;

    // Forgets `instance` when this arena goes.
    void OnDestroy() override;
    const MessageTable& Messages() const override;

private:
    // The game is in the background (the player switched away or hid the window): it pauses as
    // the back key would, unless something already holds it. Whether it paused (part of Update).
    bool PauseInBackground();
    // A panel holds the game (pause, offer, "saved", the endless game over) or a lesson does (the
    // walk lesson holds the tiger back; the strike and dodge lessons stop the clock).
    bool GameIsHeld();
    // The tap meter's step of one frame (part of Update).
    void StalemateStep();
    // The contest is decided: the hero hears the verdict and normal speed returns.
    void EndStalemate(bool heroWon);
    // Freezes the game behind the offer of a second chance.
    void OfferRewardedContinue();
    // A declined, skipped or failed offer: the hero of a normal match dies; an endless run ends.
    void LoseWithoutContinue();
    // The endless run is over: the game-over panel with the score.
    void EndEndlessRun();
};

}  // namespace kestrava
