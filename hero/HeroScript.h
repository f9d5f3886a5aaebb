#pragma once

#include <string>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Routine.h"

namespace kestrava {

class Animator;
class GameObject;
class Image;
class Tiger;
class Transform;
class WeaponTrail;

// The player's character, on the hero's root object; the model with its animator and the
// animation-event relay is a direct child. It owns the hero's seven states, entered through one
// state-change routine, the walk around the arena circle, the timed moves and turns every scripted
// move uses, the attack-power meter and the strike request, the dodges and the reactions to the
// tiger's leap, the stalemate, victory and retreat sequences, the control switches and the
// sounds. The tiger and the arena reach it by named messages named after its operations.
//
// Its operations live in one .cpp per concern: HeroScript.cpp (states, walking, timed moves and
// turns, the switches, resets and sounds), HeroScriptStrikes.cpp (the meter and the strikes),
// HeroScriptReactions.cpp (dodges, the tiger's leap, the roll away, death and retreat) and
// HeroScriptStalemate.cpp (the stalemate and the victory pose).
class HeroScript : public Component {
public:
    KESTRAVA_COMPONENT(HeroScript)

    // --- The scene's settings ---

    float WalkSpeed = 30.0f;                  // degrees per second around the arena centre
    float AttackTypeVariation = 0.5f;         // chance that a strike is the jump attack, not the stab
    WeaponTrail* Trail = nullptr;             // the spear's trail
    GameObject* StalemateBgEffect = nullptr;  // shown while a won stalemate plays
    // Sound players, each played with "Play".
    GameObject* HurtSoundSource = nullptr;
    GameObject* SwishSoundSource = nullptr;
    GameObject* DodgeSoundSource = nullptr;
    GameObject* SlowmoSoundSource = nullptr;
    GameObject* MultislashSoundSource = nullptr;
    GameObject* WinSoundSource = nullptr;
    GameObject* DustPuffParticle = nullptr;      // the victory pose plants the spear
    GameObject* SpearGlowParticle = nullptr;     // the victory pose raises the spear
    GameObject* AttackMeterContainer = nullptr;  // the power meter, slid off screen and back
    Image* PowerFillerUI = nullptr;              // the meter's fill
    GameObject* PowerUIGlow = nullptr;           // on while power is full
    float StartingPower = 1.0f;                  // power at scene start for a hero of level 0
    float PowerIncrement = 1.0f;                 // power regained per game second
    GameObject* SpearPowerParticle = nullptr;    // optional: on while power is full
    GameObject* ImpactParticle = nullptr;        // optional: the flash and sparks of a wound

    // --- The hero's own state ---

    float CurrentPower = 0.0f;           // 0 empty .. 1 full
    float LastAttackPower = 0.0f;        // power at the last strike request; the tiger reads it
    float CurrentPowerIncrement = 0.0f;  // power per game second; negative while draining
    Vec3 AttackMeterPos = Vec3::Zero();  // the meter's resting local position
    Vec3 ArenaCenter = Vec3::Zero();     // the centre the walk circles
    Animator* Anim = nullptr;            // the model's animator
    Transform* T = nullptr;              // the hero's own placement
    Tiger* TigerScript = nullptr;        // the tiger's controller
    std::string State;                   // current state name; empty before the first change

    static constexpr std::string_view STATE_IDLE = "idle";
    static constexpr std::string_view STATE_WALKING = "walking";
    static constexpr std::string_view STATE_ATTACKING = "attacking";
    static constexpr std::string_view STATE_DODGING = "dodging";
    static constexpr std::string_view STATE_HURTING = "hurting";
    static constexpr std::string_view STATE_DIE = "die";
    static constexpr std::string_view STATE_STALEMATE = "stalemate";

    int WalkDirection = 0;                     // -1 to the hero's left, +1 to its right, 0 standing
    int AttackType = 0;                        // 0 the stab, 1 the jump attack
    float TimeToMove = 1.0f;                   // seconds of the current move to a point
    float TimeToRotate = 1.0f;                 // seconds of the current turn
    float CurrentMoveTime = 0.0f;              // seconds into the current move
    float CurrentRotateTime = 0.0f;            // seconds into the current turn
    Vec3 StartPos = Vec3::Zero();              // where the current move began
    Quat StartRotation = Quat::Identity();     // the facing the current turn began from
    Quat RotateTargetQuat = Quat::Identity();  // the facing the current turn ends on
    bool CanMoveToTarget = false;              // a move to a point is running
    bool CanRotateToTarget = false;            // a turn is running
    Vec3 MoveTargetPos = Vec3::Zero();         // target of the current (or last) move
    int DodgeQueue = 0;                        // the queued dodge: 1 right, -1 left, 0 none
    bool StalemateWon = false;                 // the hero won the last tap contest

    // --- States, walking and the timed moves (HeroScript.cpp) ---

    // Starts the scene-start routine.
    void Start() override;
    // Scene start: the meter's resting place, idle, the walk lesson, the tiger, the trail, the power.
    virtual Routine SceneStart();
    // Meter, idle or walk, then the timed move and turn (game time × time scale).
    void Update() override;
    // Idle: nothing; the hero keeps its facing.
    virtual void Idle();
    // Walks WalkSpeed degrees per second around the centre, facing the tiger level.
    virtual void Walk();
    // Advances the move to a point; the last update lands exactly on the target.
    virtual void UpdateMoveToTarget();
    // Advances the turn.
    virtual void UpdateRotateToTarget();
    // The tiger's new state: "attacking" stops the hero and turns it to the tiger.
    virtual void TigerStateChanged(const std::string& s);
    // The tiger crouches: dodge view after 0.11 s, the dodge window 0.5 s later.
    virtual Routine TigerPreparingAttack();
    // The leap: a queued dodge now, else the hurt 0.4 s later.
    virtual Routine TigerAttackStart();
    // Enters state `s` with its entry actions and tells the tiger; nothing when already in it.
    virtual Routine ChangeState(std::string s);
    // The current state name.
    virtual std::string GetState();
    // Power at the last strike request (1 = full: the tiger may fail to dodge).
    virtual float GetLastAttackPower();
    // Health gone: the death.
    virtual void Die();
    // Walks to the hero's left (-1) or right (+1).
    virtual void StartWalking(int dir);
    // Stops and goes idle, whatever the state.
    virtual void StopIfWalking();
    // Stands still without changing the state.
    virtual void StopMovement();

    // --- The meter and the strikes (HeroScriptStrikes.cpp) ---

    // An upward swipe: spends or drains the power, then a stalemate, a pre-emption or a strike.
    virtual void StartAttackJump();
    // An early strike drains the meter at 2.5 × PowerIncrement for 1 game second.
    virtual Routine AddPowerIncrement();

    // --- Dodges (HeroScriptReactions.cpp) ---

    // Carries out a queued dodge; true when one was started.
    virtual bool DodgeIfQueued();
    // Queues a dodge to the right.
    virtual void DodgeRight();
    // Queues a dodge to the left.
    virtual void DodgeLeft();

    // --- Switches, timed moves and resets (HeroScript.cpp) ---

    // All input on: master, walking and striking, dodging.
    virtual void EnableAllControls();
    // Walking and striking on.
    virtual void EnableMovementControls();
    // Dodging on.
    virtual void EnableSwipeControls();
    // All input off.
    virtual void DisableAllControls();
    // Walking and striking off.
    virtual void DisableMovementControls();
    // Dodging off.
    virtual void DisableSwipeControls();
    // Moves to `targetPos` over `endTime` seconds, `startTime` of them already gone (0 in the hero).
    virtual void StartMoveToTarget(Vec3 targetPos, float startTime, float endTime);
    // Turns to look along `targetDir` over `endTime` seconds, `startTime` already gone.
    virtual void StartRotateToTarget(Vec3 targetDir, float startTime, float endTime);
    // The trail goes off and comes back on 0.1 game seconds later (HeroScriptStrikes.cpp).
    virtual Routine ShowWeaponTrail();
    // The hero has finished its exchange: it reports ready to the arena.
    virtual void Reset();
    // Both fighters are ready: idle, all input on except dodging.
    virtual void RestartAI();
    // An endless run starts over: routines stopped, idle, opposite the tiger, shoulder view.
    virtual void EndlessModeForceReset();
    // 3 units from the centre on the far side from the tiger, facing it.
    virtual void PlaceAtOppositePosition();

    // --- Stalemate and victory (HeroScriptStalemate.cpp) ---

    // The tiger won the tap contest: one unit in from the start, arena view, health check.
    virtual void StalemateLost();
    // The arena's verdict of the tap contest.
    virtual void SetStalemateWon(bool state);
    // The tiger is beaten: the victory pose and the win overlay.
    virtual void ShowVictory();
    // After death: the tiger hidden, the hero backs away, then the tiger's victory (Reactions).
    virtual Routine Retreat_Start();
    // The stalemate walk-in to 1.4 units from the centre over `timeToMove` seconds.
    virtual void Stalemate_Start(float timeToMove);
    // The tap contest at time scale 0.003 for at most three real seconds.
    virtual Routine Stalemate_Slowmo();
    // The cut that fits the verdict (the argument is ignored; may be empty).
    virtual void StalemateRem_Start(GameObject* t);
    // Half a real second of near-frozen blow, then the winner's animation.
    virtual Routine Stalemate_Complete();
    // The end of a won stalemate: two hurts to the tiger, its loss, ready after 1 s.
    virtual Routine StalemateWin_Reset();
    // A lost stalemate: two hurts 1 s apart, back to the start, ready after 2 s more (argument ignored).
    virtual Routine Stalemate_Backing(float t);
    // The victory pose plants the spear: shake and dust.
    virtual void VictorySpearDown();
    // The victory pose raises the spear: glow.
    virtual void VictorySpearUp();

    // --- Strike moves (HeroScriptStrikes.cpp) ---

    // The stab's roll: to 2.5 units short of the tiger over `t` seconds.
    virtual void MoveToTiger(float t);
    // The leap: to 2 units short of the tiger over `t` seconds.
    virtual void MoveToTigerJumpAttack(float t);
    // Turns to face the tiger over `t` seconds (HeroScript.cpp).
    virtual void RotateToTiger(float t);
    // The stab's close-up at time scale 0.01 for one real second.
    virtual Routine StabSlowMo();
    // The stab lands: "StabHit" to the tiger.
    virtual void StabCheck();
    // The tiger decides on its dodge: "DodgeIfWanted".
    virtual void EnemyDodgePos();
    // The jump attack's close-up at time scale 0.01 for one real second, with the trail.
    virtual Routine JumpAttackSlowMo();
    // The jump attack lands: "JumpAttackHit" to the tiger.
    virtual void JumpAttackCheck();
    // The roll away to a quarter of the circle on a random side; the tiger placed opposite (Reactions).
    virtual Routine MoveToRollPoint(float mt, float rt);

    // --- Timed-move helpers, sounds and the meter (HeroScript.cpp) ---

    // Puts the hero on the move's target at once.
    virtual void PlaceAtTargetPoint();
    // Move and turn off, then idle.
    virtual void SwitchToIdleState();
    // Stops the move where it is.
    virtual void ClearMove();
    // Stops the turn where it is.
    virtual void ClearRotation();
    // "Play" to each sound player.
    virtual void PlaySwishSound();
    virtual void PlayHurtSound();
    virtual void PlayDodgeSound();
    virtual void PlaySlowmoSound();
    virtual void PlayMultiSlashSound();
    virtual void PlayWinSound();
    // A wound lands: the impact at the hero is shown afresh (the flash and sparks, no blood).
    virtual void ShowImpact();
    // Slides the meter 200 units up from where it is over 1 s.
    virtual void HideAttackMeter();
    // Slides the meter back to its resting place over 1 s.
    virtual void ShowAttackMeter();
    // The hero's object goes off: the trail goes off with it.
    void OnDisable() override;

    const MessageTable& Messages() const override;

private:
    // Starts ChangeState(s) as a routine owned by the hero.
    void Enter(std::string_view s);
    // Walk direction 0, on the animator too.
    void StandStill();
    // The dodge move of a "dodging" entry, by DodgeQueue.
    void DodgeMove();
    // Entry actions of "dodging" and "hurting", with their waits (HeroScriptReactions.cpp).
    Routine EnterDodging();
    Routine EnterHurting();
    // The automatic dodge 1 s after a hurt, away from the tiger's facing.
    void AutomaticDodge();
    // Head bob for "walking", then "PlayerStateChanged" to the tiger.
    void Notify();
    // The meter's step of the per-frame update.
    void AdvancePower();
    // "Play" to a sound player (receiver required).
    void PlaySound(GameObject* source) const;
    // Sends a message to the tiger's object.
    void SendToTiger(std::string_view message, const MessageArg& arg = {},
                     SendMessageOptions options = SendMessageOptions::RequireReceiver) const;
    // Whether the spear's trail is still in the world (a scene unload frees it first).
    bool TrailAlive() const;
    // Puts the hero at `position` looking at the arena centre.
    void PlaceFacingCentre(Vec3 position);
    // Bound to "StalemateRem_Start" and "Stalemate_Backing", which arrive with or without argument.
    void StalemateRemStartMessage();
    Routine StalemateBackingMessage();
};

}  // namespace kestrava
