#pragma once

#include <limits>
#include <string>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Routine.h"

namespace kestrava {

class Animator;
class GameObject;
class HeroScript;
class Transform;

// The controller of the opponent, on the tiger's root object; the model with its animator is a
// child. It owns the tiger's state (one of nine names), the decision loop that chooses between
// idling, circling and attacking, its answers to the hero's strikes, and the timed moves and
// turns. The animation states call back into it by name; those callbacks stage the leap, the
// hurt, the stalemate, the death and the scripted recoveries. The hero and the tiger tell each
// other their state changes by named messages; the arena is reached through its instance.
//
// Its operations live in one .cpp per concern: Tiger.cpp (states, the decision loop, timed moves
// and turns), TigerAttack.cpp (the leap, hits, the roar and the sounds), TigerSetPieces.cpp (the
// stalemate, death, victory and repositioning) and TigerScriptedMoves.cpp (the recoveries after a
// leap).
class Tiger : public Component {
public:
    KESTRAVA_COMPONENT(Tiger)

    static constexpr float Infinity = std::numeric_limits<float>::infinity();

    // --- State names, the values of `State` and of "TigerStateChanged" ---

    static constexpr std::string_view STATE_IDLE = "idle";
    static constexpr std::string_view STATE_WALKING = "walking";
    static constexpr std::string_view STATE_ATTACKING = "attacking";
    static constexpr std::string_view STATE_DODGING = "dodging";
    static constexpr std::string_view STATE_CAUTIOUS = "cautious";
    static constexpr std::string_view STATE_HURT = "hurt";
    static constexpr std::string_view STATE_DIE = "die";
    static constexpr std::string_view STATE_STALEMATE = "stalemate";
    static constexpr std::string_view STATE_WON = "won";

    // --- Fields, the scene's settings first ---

    float WalkSpeed = 10.0f;       // circling speed, degrees per second
    float DodgeSkill = 0.5f;       // chance of dodging a full-power strike; set by level in normal mode
    float AttackFrequency = 0.5f;  // chance of attacking at an idle decision; set by level in normal mode
    bool BloodEnabled = false;     // show the blood splash when hurt
    GameObject* SplashObject = nullptr;  // the blood splash, switched on and off
    // Sound players, each played with "Play".
    GameObject* HitSoundSource = nullptr;
    GameObject* HurtSoundSource = nullptr;
    GameObject* CautiousSoundSource = nullptr;
    GameObject* AttackSoundSource = nullptr;
    GameObject* RoarSoundSource = nullptr;
    GameObject* MultiHitSoundSource = nullptr;
    GameObject* MultiAttackSoundSource = nullptr;
    // Game seconds without a stalemate after which the next eligible strike always becomes one.
    float ForceStalemateInSeconds = 60.0f;
    GameObject* HT = nullptr;                  // the hero's object, from the arena at scene start
    HeroScript* HS = nullptr;                  // the hero's controller
    Transform* T = nullptr;                    // the tiger's own root object
    Vec3 ArenaCenter = Vec3::Zero();           // centre of circling and of stage 1 of a jump-and-turn
    Animator* Anim = nullptr;                  // the animator of the tiger's model
    int WalkDirection = 0;                     // -1 or +1 while circling, 0 otherwise
    int DodgeDirection = 0;                    // -1 or +1: side of the last dodge or hurt retreat
    Vec3 TurnTargetRotation = Vec3::Zero();    // direction (not normalised) the next turn faces
    Vec3 MoveTargetPosition = Vec3::Zero();    // running target of the scripted recoveries
    bool IsTurning = false;                    // a turn animation is running; circling waits
    bool IsRoaring = false;                    // the idle roar is playing
    std::string State;                         // current state name; empty before the first change
    int HurtType = 0;                          // the last hit: 0 spear stab, 1 jump attack
    std::string LastPlayerState;               // last hero state reported; empty at start
    float NextAIUpdateTimer = 0.0f;            // seconds until the next decision
    bool NextAIUpdateEnabled = false;          // the decision timer runs
    bool CanRoar = false;                      // set at the tiger's first attack; a stalemate needs it
    bool LastAttackHurted = false;             // hurt since its last dodge decision
    bool CanMoveToTarget = false;              // a timed move is running
    bool CanRotateToTarget = false;            // a timed turn is running
    Vec3 MoveTargetPos = Vec3::Zero();         // end point of the timed move
    Quat RotateTargetQuat = Quat::Identity();  // end orientation of the timed turn
    Vec3 StartPos = Vec3::Zero();              // start point of the timed move
    Quat StartRot = Quat::Identity();          // start orientation of the timed turn
    int AttackDodgeDir = 0;                    // -1 or +1: landing side of the leap
    float CurrentMoveTime = 0.0f;              // seconds into the timed move
    float CurrentRotateTime = 0.0f;            // seconds into the timed turn
    float TimeToMove = 1.0f;                   // duration of the timed move, seconds
    float TimeToRotate = 1.0f;                 // duration of the timed turn, seconds
    bool BusyOverTime = false;                 // new timed moves and turns are refused (death, retreat)
    float LastStalemateTime = 0.0f;  // game clock of the last stalemate granted (scene start at first)

    // --- The decision loop and the state (Tiger.cpp) ---

    // Finds the hero, the animator and itself; enters "idle"; sets the skill by hero level.
    void Start() override;
    // Decision timer, idle facing, circling, near attack, timed move and turn.
    void Update() override;
    // Starts the decision loop: first decision in 7 s (1 s above level 0).
    virtual void StartAI();
    // The hero's new state ("attacking" turns the tiger cautious at once).
    virtual void PlayerStateChanged(std::string s);
    // Asked when the hero starts a strike: true makes it a stalemate (chance 0.7 in 3, forced after
    // ForceStalemateInSeconds).
    virtual bool CanStalemate();
    // Endless mode: attacks first with chance one half; true means the hero does not strike.
    virtual bool AttackIfWanted();
    // The hero's strike is under way: a weak strike is always dodged, else by DodgeSkill.
    virtual void DodgeIfWanted();
    // The hero's stab landed: Hurt(0).
    virtual void StabHit();
    // The hero's jump attack landed: Hurt(1).
    virtual void JumpAttackHit();
    // A spear hit of kind `hurtType` (0 stab, 1 jump): wounds only a cautious tiger.
    virtual void Hurt(int hurtType);
    // The cautious animation's check: back to idle unless the hero still attacks.
    virtual void Cautious_Check();
    // Both fighters are ready: back to idle, first decision in 2 s (not when dead or won).
    virtual void RestartAI();
    // Reports the tiger ready to the arena (not when dead).
    virtual void Reset();
    // Enters `state` and runs its entry sequence; a routine, started by its callers.
    virtual Routine ChangeState(std::string state);
    // Timed move to `targetPos` from `startTime` over `endTime` seconds (scale entering twice).
    virtual void StartMoveToTarget(Vec3 targetPos, float startTime, float endTime);
    // Timed turn to face `targetDir` from `startTime` over `endTime` seconds.
    virtual void StartRotateToTarget(Vec3 targetDir, float startTime, float endTime);
    // Stops the timed move where it is.
    virtual void ClearMove();
    // Stops the timed turn where it is.
    virtual void ClearRotation();
    // A turn animation begins: turn to TurnTargetRotation over `time` seconds.
    virtual void TurnStart(float time);
    // The turn animation ended: circling may go on.
    virtual void TurnEnd();
    // One decision: idle, walk or attack by the hero's last state; `forceDecide` ignores the loop.
    virtual void DecideAction(bool forceDecide);
    // Attacks when the hero is closer than 5 units.
    virtual void AttackHeroIfNear();

    // --- Set pieces (TigerSetPieces.cpp) ---

    // Health gone: plays the death.
    virtual void Die();
    // The hero's stalemate begins.
    virtual void SwitchToStalemate();
    // The tiger won the tap contest.
    virtual void StalemateWon();
    // The tiger lost the tap contest (the hero has already dealt the damage).
    virtual void StalemateLost();
    // The hero has died and retreated: the tiger's victory pose.
    virtual void ShowVictory();
    // Endless restart: stops every routine on the tiger, idle opposite the hero, first decision in 5 s.
    virtual void EndlessModeForceReset();
    // Stands 3 units from the centre opposite the hero, facing it.
    virtual void PlaceAtOppositePosition();
    // The death state is entered: set at the starting point, side-on to the centre.
    virtual void DeadState_Start();
    // The tiger runs out of the arena and the hero celebrates; a routine.
    virtual Routine Retreat_Start();
    // Stalemate walk-in from 3 units beyond the centre over `timeToMove` seconds.
    virtual void Stalemate_Start(float timeToMove);
    // The tiger's win has played out: the hero takes its loss, the tiger reports ready in 2 s.
    virtual Routine StalemateWin_Reset();
    // The tiger's stalemate wound (argument ignored): front shot, wound effect, health check.
    virtual void StalemateHurt_Start(GameObject* t);
    // Backs off to its starting point over `t` seconds (only a flash when dead).
    virtual void Stalemate_Backing(float t);
    // Walks to the circle ahead of it in 1 s.
    virtual void StalemateLost_Walk();
    // Turns to the hero and reports ready after 0.5 s; a routine.
    virtual Routine StalemateLost_Reset();

    // --- The leap, hits, the roar and the sounds (TigerAttack.cpp) ---

    // The crouch: one unit towards the hero in 0.9 s, warns the hero.
    virtual void PrepareAttack_Start();
    // End of the crouch: nothing.
    virtual void PrepareAttack_End();
    // The leap: warns the hero, leaps to a unit short of it, picks the landing side; a routine.
    virtual Routine JumpAttack_Start();
    // The landing: slides to the circle and picks the recovery; a routine.
    virtual Routine JumpAttack_End();
    // A staged roar that places both fighters opposite each other; a routine.
    virtual Routine Roar();
    // The idle roar begins / ends.
    virtual void IdleRoar_Start();
    virtual void IdleRoar_Exit();
    // "Play" to each sound player.
    virtual void PlayHitSound();
    virtual void PlayHurtSound();
    virtual void PlayCautiousSound();
    virtual void PlayAttackSound();
    virtual void PlayRoarSound();
    virtual void PlayMultiHitSound();
    virtual void PlayMultiAttackSound();

    // --- Recoveries after a leap (TigerScriptedMoves.cpp) ---

    // Starts a recovery animation by its trigger.
    virtual void ScriptedJumpAndTurnRight();
    virtual void ScriptedJumpAndTurnLeft();
    virtual void ScriptedStandAndTurnRight();
    virtual void ScriptedStandAndTurnLeft();
    // Jump-and-turn stage 1: from 2 units behind a point 3 units beside the centre, 5 units on
    // towards the point opposite the hero, over `time` seconds.
    virtual void ScriptedLATR_S1_Start(float time);
    virtual void ScriptedLATL_S1_Start(float time);
    // Stage 2: one unit further ahead over `time` seconds.
    virtual void ScriptedLATR_S2_Start(float time);
    virtual void ScriptedLATL_S2_Start(float time);
    // Stage 3: to the point opposite the hero (right) or one more unit ahead (left), then after
    // `time` + 1 s placed opposite the hero and ready; routines.
    virtual Routine ScriptedLATR_S3_Start(float time);
    virtual Routine ScriptedLATL_S3_Start(float time);
    // Stand-and-turn: from one unit beside the point opposite the hero onto it over `time` seconds,
    // ready at once.
    virtual void ScriptedSATL_S1_Start(float time);
    virtual void ScriptedSATR_S1_Start(float time);

    const MessageTable& Messages() const override;

private:
    // Starts ChangeState(state) as a routine owned by the tiger.
    void Enter(std::string_view state);
    // Sends "Play" to a sound player.
    void PlaySound(GameObject* source) const;
    // Sends a message to the hero's object.
    void SendToHero(std::string_view message,
                    SendMessageOptions options = SendMessageOptions::RequireReceiver,
                    const MessageArg& arg = {}) const;
    bool HeroSaidIdleOrWalking() const;
    // "StalemateHurt_Start" as the animation sends it: no argument, or its state's float, both
    // ignored (no animation callback can carry an object).
    void StalemateHurtFromAnimation() { StalemateHurt_Start(nullptr); }
    Routine ClearWalkExpression();
    // Stage 1 of a jump-and-turn; `side` is -1 for the right variant, +1 for the left.
    void JumpAndTurnStage1(float side, float time);
    // Waits `time` + 1 s, places the tiger opposite the hero and reports it ready.
    Routine JumpAndTurnFinish(float time);
    // Stand-and-turn; `side` is +1 for the left variant, -1 for the right.
    void StandAndTurn(float side, float time);
};

}  // namespace kestrava
