#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/Camera.h"
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Routine.h"

namespace kestrava {

class GameObject;
class Shoulder;
class Text;
class TweenTransform;

// The camera director of a match scene, reached through `instance`: the hero, the tiger and the
// arena call a shot at each moment of the duel. Shots whose names begin with SwitchTo are cuts
// or direct placements, TweenTo moves; each sets the states it names (layered mode, shoulder
// follow, rig pose, vignette, in that order) and leaves the others as they are. The operations
// that return a routine are run by their caller, on the caller's own object.
//
// The camera is three objects: the rig (`IdleCamera`, carrying the shoulder follow and the rig
// tween), the main camera below it (head bob, shake, vignette) and the background camera, which
// draws only in layered mode, where the main camera draws just the focus layers over it.
//
// Its operations live in one .cpp per concern: CameraManager.cpp (the rig, the duel's shots,
// layered mode, the effects switches and the zoom), CameraManagerStalemate.cpp (the stalemate
// views, its slow-motion look and its wound effects) and CameraManagerOverlays.cpp (shake and
// head bob, the hurt effects and the ends of a match).
class CameraManager : public Component {
public:
    KESTRAVA_COMPONENT(CameraManager)
    // Only its update is left out where nobody sees the frames: it turns the rig and runs the zoom;
    // the shots, routines and messages go on.
    bool OnlyFeedsThePicture() const override { return true; }

    // The hero sends this to the director's object when it has lost a stalemate.
    static constexpr std::string_view StalemateHurtEffectMessage = "StalemateHurtEffect";
    // The endless panel's restart control sends this.
    static constexpr std::string_view HideEndlessModeGameOverMessage = "HideEndlessModeGameOver";

    // The director of the current match scene; set at creation, cleared when its object goes.
    static inline CameraManager* instance = nullptr;

    // --- The scene sets these ---

    // The hero's head; no shot reads it.
    GameObject* HeroHeadTransform = nullptr;
    // The camera rig every shot places.
    GameObject* IdleCamera = nullptr;
    // The rendering camera, a child of the rig, and the background camera of layered mode.
    Camera* MainCamera = nullptr;
    Camera* BgCamera = nullptr;
    // Layers the main camera draws in normal mode, and in layered mode over the background.
    std::uint32_t DefaultLayerMask = Camera::AllLayers;
    std::uint32_t FocusLayer = Camera::AllLayers;
    // Where the strike close-ups and the front shot after a roll stand: one taken at random.
    std::vector<GameObject*> StabCamTransforms;
    std::vector<GameObject*> FrontCamTransforms;
    std::vector<GameObject*> JumpAttackCamTransforms;
    // The side view for a tiger's leap.
    GameObject* DodgeCamTransform = nullptr;
    // The view of the tiger roaring, and of its victory.
    GameObject* TigerRoarCamTransform = nullptr;
    // The fixed stalemate shots: the hero winning, the tiger winning, the tiger backing off.
    GameObject* HeroStalemateCam = nullptr;
    GameObject* TigerStalemateCam = nullptr;
    GameObject* TigerFailStalemateCam = nullptr;
    // The full-screen hurt overlay; it fades out and hides itself.
    GameObject* HurtOverlay = nullptr;
    // Claw and bite pictures on the screen when the hero is wounded.
    GameObject* ClawMark = nullptr;
    GameObject* BiteMark = nullptr;
    // The black flash; it hides itself once shown.
    GameObject* StalemateFlash = nullptr;
    // The focus effect of a stalemate's slow motion.
    GameObject* FocusFx = nullptr;
    // Slash pictures for a wounded tiger (one at random), and the two of a won stalemate.
    std::vector<GameObject*> TigerSlashes;
    std::vector<GameObject*> TigerStalemateSlashes;
    // End-of-match texts; no operation reads them.
    GameObject* GameOverText = nullptr;
    GameObject* GameWinText = nullptr;
    // Hidden, in this order, when a match ends.
    std::vector<GameObject*> HideOnGameComplete;
    // The endless-mode game-over panel, its score, its share control and its two backgrounds.
    GameObject* EndlessGameOverObject = nullptr;
    Text* EndlessGameOverScoreText = nullptr;
    GameObject* EndlessGameOverShareButton = nullptr;
    GameObject* EndlessGameOverScoreBg = nullptr;
    GameObject* EndlessGameOverNoScoreBg = nullptr;

    // --- The director's own state ---

    // The rig's shoulder follow and rig tween, found when the scene starts.
    Shoulder* IdleCameraShoulderScript = nullptr;
    TweenTransform* IdleCameraTweenTransformScript = nullptr;
    // The rig turns to face the hero every frame (after a dodged leap).
    bool IsTrackingHero = false;
    // A field-of-view zoom is running: from FOVStartAmount to FOVAmount degrees over
    // FOVTweenDuration seconds of game time, CurrentFOVTime of them gone.
    bool IsFOVTweening = false;
    float FOVAmount = 60.0f;
    float FOVStartAmount = 60.0f;
    float FOVTweenDuration = 0.0f;
    float CurrentFOVTime = 0.0f;
    // The operation name of the last shot asked for ("SwitchToStabCamera", ...), for the debug
    // overlay and the tests that check what each shot frames.
    std::string_view LastShot;

    // --- Operations ---

    // The director of the current match scene.
    static CameraManager* GetInstance();

    // Becomes the instance.
    void Awake() override;
    // Finds the rig's follow and tween, and at the end of the first frame cuts to the shoulder view.
    void Start() override;
    // Turns the rig to the hero while tracking; runs the zoom.
    void Update() override;
    // The head bob's walking sway (true) or standing sway (false).
    virtual void EnableBobbing(bool status);
    // One camera shake with the head bob off for 1 s of game time.
    virtual Routine Shake();
    // The shoulder view: jumps 78.4% of the way at once, settles over 0.3 s, then follows.
    virtual void SwitchToShoulderCamera();
    // The strike close-ups, cut to one of their anchors in layered mode with the vignette.
    virtual void SwitchToStabCamera();
    virtual void SwitchToJumpAttackCamera();
    // The front shot at the end of a roll: one of its anchors, reached after 0.01 s, no vignette.
    virtual void SwitchToFrontCamera();
    // From the middle of the arena, 1 unit up: level with the hero, or towards the tiger's side.
    virtual void SwitchToArenaHeroCamera();
    virtual void SwitchToArenaTigerCamera();
    // The hero's death from the middle of the arena; the rig tween is switched off as well.
    virtual void SwitchToHeroDieCamera();
    // The tiger's death: beside the centre, then a 2 s move round to face it from its side.
    virtual void SwitchToTigerDieCamera();
    // Close in front of the tiger's face, looking back at it (its stalemate wound).
    virtual void SwitchToTigerFrontCam();
    // Switches off both the shoulder follow and the rig tween: tweens asked for then stand still.
    virtual void DisableTween();
    // The rig turns to face the hero every frame until StopTracking.
    virtual void TrackHero();
    virtual void StopTracking();
    // The roar view, placed at once.
    virtual void SwitchToTigerRoarCamera();
    // The tiger's victory: the roar view reached after 0.01 s, the rig tween switched back on.
    virtual void SwitchToTigerVictoryCamera();
    // The side view of a tiger's leap: a 1 s move of game time.
    virtual void TweenToDodgeCamera();
    // Moves into the shoulder view (hero: 0.1, 1.5 s, a 1.4 s move); the follow starts after `duration`.
    virtual Routine TweenToShoulderCamera(float startTime, float duration);
    // The fixed stalemate shots, placed at once: the hero won, the tiger won, the tiger backs off.
    virtual void SwitchToHeroStalemateCamera();
    virtual void SwitchToTigerWinStalemateCamera();
    virtual void SwitchToTigerFailStalemateCamera();
    // A stalemate begins: a black flash and a 1.5 s move to the view beside the hero.
    virtual void TweenToStalemateCam1();
    // The tap contest's look: focus effect, layered mode, vignette; and back off again.
    virtual void StalemateSlowmoStart();
    virtual void StalemateSlowmoExit();
    // The contest is decided: a cut to the hero's left when it lost (rig tween back on), right when it won.
    virtual void SwitchToStalemateCam2();
    virtual void SwitchToStalemateCam3();
    // Normal mode: the main camera draws the default layers itself; the background camera is off.
    virtual void DisableLayeredCamera();
    // Layered mode: the background camera draws, the main camera adds the focus layers over it.
    virtual void EnableLayeredCamera();
    // Switches the main camera's vignette on or off.
    virtual void SetVignetting(bool s);
    // Shows or hides the focus effect.
    virtual void SetFocusFX(bool s);
    // Shows the black flash.
    virtual void BlackFlash();
    // Zooms to `amount` degrees (30 for the tiger), `startTime` into a zoom of `duration` seconds.
    virtual void SetFOV(float amount, float startTime, float duration);
    // Back to 60 degrees at once.
    virtual void ResetFOV();
    // The hero is hurt: the hurt overlay, a claw mark (mirrored half the time), a shake.
    virtual void NormalHurtEffect();
    // A lost stalemate: overlay and claw, then bite and mirrored claw 0.5 s apart, each with a shake.
    virtual Routine StalemateHurtEffect();
    // Two shakes 0.5 s apart with the head bob off.
    virtual Routine StalemateShakeEffect();
    // The tiger is hurt: one slash at random, turned one of two ways, and a shake.
    virtual void TigerNormalHurtEffect();
    // The tiger's stalemate wound: its two slashes crossed, 0.5 s apart, a shake with each.
    virtual Routine TigerStalemateHurtEffect();
    // A match's end, run by the winner: objects hidden, results recorded, achievements 5 s later.
    virtual Routine ShowGameOver();
    virtual Routine ShowGameWin();
    // The endless run is over: the score panel (sharing only above 0); the game freezes behind it.
    virtual void ShowEndlessModeGameOver();
    // The panel's restart: a black flash, the hurt overlay and the panel hidden, time scale 1.
    virtual void HideEndlessModeGameOver();
    // Hides every object listed in HideOnGameComplete, in order.
    virtual void HideObjectsOnComplete();
    // A match was played; a normal one goes on to the achievements screen, an endless one stays.
    virtual void SwitchToAchievementScene();

    // Forgets `instance` when this director goes.
    void OnDestroy() override;
    const MessageTable& Messages() const override;

private:
    // The two ways a slash is turned on the screen, degrees about its z axis.
    static constexpr int SlashDown = -45;
    static constexpr int SlashAcross = 235;

    // The scene-start routine: the rig's components, then the shoulder view after the first frame.
    Routine BeginMatch();
    // The end-of-match routine that ShowGameOver and ShowGameWin share.
    Routine EndMatch();

    // The rig's transform.
    Transform& Rig() const;
    // Asks the rig tween for a move to the anchor's world pose.
    void TweenToAnchor(const GameObject& anchor, float startTime, float endTime);
    // Places the rig directly on the anchor's world pose.
    void PlaceAtAnchor(const GameObject& anchor);
    // One of the anchors, at random.
    GameObject& PickAnchor(const std::vector<GameObject*>& anchors);
    // Puts the rig in the middle of the arena, 1 unit up.
    void PlaceInMiddleOfArena();
    // Turns the rig to face a point, the height difference ignored.
    void LevelLookAt(Vec3 point);
    // Switches the main camera's head bob on or off.
    void SetHeadBob(bool on);
    // Sends the main camera a shake.
    void ShakeMainCamera();
    // Turns a picture on the screen about its own z axis.
    static void TurnAboutZ(GameObject& picture, float degrees);
};

}  // namespace kestrava
