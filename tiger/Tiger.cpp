/*
 * Runs the opponent as a state machine driven from two sides: Update counts down to timed
 * decisions, and named messages cut in between them. Both change state through ChangeState, whose
 * entry sequence tells the hero, sets the animator and may go on for seconds. Entries that need a
 * new facing store it in TurnTargetRotation, which TurnStart later makes a timed turn; Update
 * carries out timed moves and turns frame by frame. NextAIUpdateEnabled gates the loop: attacks,
 * wounds and the hero's strikes switch it off, RestartAI and Cautious_Check switch it on again.
 */
#include "tiger/Tiger.h"

#include <algorithm>

#include "arena/Arena.h"
#include "arena/ArenaNames.h"
#include "camera/CameraManager.h"
#include "engine/Animator.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "hero/HeroNames.h"
#include "hero/HeroScript.h"
#include "save/Common.h"
#include "tiger/TigerNames.h"

// The tiger's states, its decision loop and its timed moves and turns. The other concerns of the
// class live in TigerAttack.cpp, TigerSetPieces.cpp and TigerScriptedMoves.cpp.
namespace kestrava {

namespace {
// Squared distance under which the tiger leaps at the hero without waiting for a decision.
constexpr float NearAttackDistanceSquared = 25.0f;
// Placements on the arena circle are this far from the centre.
constexpr float CircleRadius = 3.0f;
}  // namespace

// --- Scene start and the frame ---

void Tiger::Start() {
    // The arena's instance must exist by now, and the hero comes first because HS is looked up on
    // it.
    HT = Arena::instance->Hero;
    HS = HT->GetComponent<HeroScript>();
    T = &GetTransform();
    Anim = GetComponentInChildren<Animator>();
    // Comes after the lookups above: entering idle already messages the hero through HT, sets the
    // animator and reads both positions.
    Enter(STATE_IDLE);
    // Replaces the value of a StartAI received during the arena's creation: the first decision
    // comes 5 s into the match. The loop itself stays as StartAI left it.
    NextAIUpdateTimer = 5.0f;
    // Counting from scene start keeps the first stalemate from being forced before
    // ForceStalemateInSeconds have passed.
    LastStalemateTime = static_cast<float>(Clock().time);
    if (!Arena::instance->IsEndlessMode()) {
        const auto level = static_cast<float>(Common::GetHeroLevel());
        // Level 3 gives Lerp(0.1, 0.5, 0.3) = 0.22, and from level 10 on the value stays at 0.5.
        // Endless mode keeps the configured value instead.
        DodgeSkill = Clamp(Lerp(0.1f, 0.5f, Clamp01(level / 10.0f)), 0.1f, 0.5f);
        // Rises twice as fast as the dodge skill: level 3 gives Lerp(0.3, 0.9, 0.6) = 0.66, and
        // level 5 already reaches the 0.9 cap.
        AttackFrequency = Clamp(Lerp(0.3f, 0.9f, Clamp01(level / 5.0f)), 0.3f, 0.9f);
        // Now and then a seasoned player meets a tiger that attacks at every chance.
        if (level > 1.0f && GetRandom().Range(0.0f, 1.0f) < 0.1f) {
            AttackFrequency = 0.9f;
        }
    }
    Log::Write("DodgeSkill = " + std::to_string(DodgeSkill));
    Log::Write("AttackFrequency = " + std::to_string(AttackFrequency));
}

void Tiger::Update() {
    const float frameTime = Clock().deltaTime;
    // The decision timer and the timed moves take the time scale a second time: in slow motion
    // they all but stop.
    const float twiceScaled = frameTime * Clock().timeScale;

    // An infinite timer stays infinite however much is taken off, so states that set Infinity
    // cannot run into a decision.
    if (NextAIUpdateEnabled) {
        NextAIUpdateTimer -= twiceScaled;
    }
    // An expired timer is not reset here. While the hero's last report is neither idle nor
    // walking, the decision is tried again each frame and falls due as soon as such a report
    // arrives.
    if (NextAIUpdateTimer <= 0.0f) {
        DecideAction(false);
    }
    if (State == STATE_IDLE) {
        const Vec3 toHero = HT->GetTransform().Position() - T->Position();
        // Closes a share of the remaining angle per frame, 0.2 of it at 0.02 s, so the turn eases
        // out as it nears the hero.
        T->SetRotation(Slerp(T->Rotation(), Quat::LookRotation(toHero), frameTime * 10.0f));
        AttackHeroIfNear();
    }
    // State is read afresh, so a near attack started in the idle block above already keeps the
    // tiger from circling in this frame.
    if (State == STATE_WALKING) {
        if (!IsTurning) {
            // The sign is flipped: at 10 degrees per second and a 0.02 s frame at normal speed,
            // WalkDirection +1 rotates by -0.2 degrees and -1 by +0.2.
            T->RotateAround(ArenaCenter, Vec3::Up(),
                            WalkSpeed * static_cast<float>(-WalkDirection) * twiceScaled);
        }
        AttackHeroIfNear();
    }

    // The frame that passes the end still runs. With 0.7 s to go through, 0.69 + 0.02 = 0.71
    // clamps t to 1 and lands exactly on the target; the next frame finds 0.71 above 0.7 and
    // clears the flag.
    if (CanMoveToTarget && CurrentMoveTime <= TimeToMove) {
        CurrentMoveTime += twiceScaled;
        // A move of no duration lands at once rather than dividing by zero.
        const float t = TimeToMove > 0.0f ? Clamp01(CurrentMoveTime / TimeToMove) : 1.0f;
        T->SetPosition(t >= 1.0f ? MoveTargetPos : StartPos + (MoveTargetPos - StartPos) * t);
    } else {
        CanMoveToTarget = false;
    }
    // Placed after the idle facing, so while a timed turn runs, its rotation is the one that
    // stands at the end of the frame.
    if (CanRotateToTarget && CurrentRotateTime <= TimeToRotate) {
        CurrentRotateTime += twiceScaled;
        const float t = TimeToRotate > 0.0f ? Clamp01(CurrentRotateTime / TimeToRotate) : 1.0f;
        if (t >= 1.0f) {
            // Sets the exact end orientation, so no interpolation remainder is left, and ends the
            // turn in this same frame.
            T->SetRotation(RotateTargetQuat);
            CanRotateToTarget = false;
        } else {
            T->SetRotation(Slerp(StartRot, RotateTargetQuat, t));
        }
    } else {
        CanRotateToTarget = false;
    }
}

// --- The decision loop ---

void Tiger::StartAI() {
    NextAIUpdateTimer = Common::GetHeroLevel() > 0 ? 1.0f : 7.0f;
    NextAIUpdateEnabled = true;
}

void Tiger::PlayerStateChanged(std::string s) {
    LastPlayerState = std::move(s);
    if (LastPlayerState == TigerNames::HeroAttacking) {
        // Forced, because the strike must be answered even while the loop is switched off.
        // LastPlayerState has to be stored before this call, which reads it.
        DecideAction(true);
        // Nothing more is decided until the hero reports idle or walking again.
        LastPlayerState.clear();
    }
}

// False for an empty report too, so nothing is decided on this ground before the hero's first
// message or after a strike has cleared it.
bool Tiger::HeroSaidIdleOrWalking() const {
    return LastPlayerState == TigerNames::HeroIdle || LastPlayerState == TigerNames::HeroWalking;
}

void Tiger::DecideAction(bool forceDecide) {
    if (!NextAIUpdateEnabled && !forceDecide) {
        return;
    }
    if (HeroSaidIdleOrWalking()) {
        // Only idle and walking lead to a choice; in other states the timer and the flag stay as
        // they are.
        if (State == STATE_IDLE) {
            if (GetRandom().Range(0.0f, 1.0f) < AttackFrequency) {
                Enter(STATE_ATTACKING);
                NextAIUpdateTimer = 5.0f;
                // The loop stays off during the attack, so no further decision can interrupt it
                // until RestartAI or another operation sets the flag again.
                NextAIUpdateEnabled = false;
            } else {
                // Chosen before the state change, which reads it.
                WalkDirection = GetRandom().Range(0.0f, 1.0f) < 0.5f ? -1 : 1;
                Enter(STATE_WALKING);
                NextAIUpdateTimer = static_cast<float>(GetRandom().Range(5, 10));
                NextAIUpdateEnabled = true;
            }
        } else if (State == STATE_WALKING) {
            // A timed decision while circling leads back to idle, not straight to an attack; only
            // coming near the hero starts one from a walk.
            WalkDirection = 0;
            Enter(STATE_IDLE);
            NextAIUpdateTimer = static_cast<float>(GetRandom().Range(3, 5));
            NextAIUpdateEnabled = true;
        }
    }
    if (LastPlayerState == TigerNames::HeroAttacking) {
        // Whatever the tiger was doing, a strike makes it wary.
        Enter(STATE_CAUTIOUS);
        // The wait has no time limit: the tiger leaves it through Cautious_Check, a dodge, a wound
        // or another state change.
        NextAIUpdateTimer = Infinity;
        NextAIUpdateEnabled = false;
    }
}

void Tiger::AttackHeroIfNear() {
    // With the loop off there is no near attack either, which covers the time before StartAI and
    // an attack already under way.
    if (!NextAIUpdateEnabled || !HeroSaidIdleOrWalking()) {
        return;
    }
    const Vec3 apart = HT->GetTransform().Position() - T->Position();
    // Compares squares to spare the root. Offsets of 3 and 3.9 give 24.21 and attack; 3 and 4 give
    // exactly 25 and do not.
    if (Dot(apart, apart) < NearAttackDistanceSquared) {
        Log::Write(std::string(HS->GetState()));
        Log::Write("near attack");
        Enter(STATE_ATTACKING);
        NextAIUpdateEnabled = false;
    }
}

bool Tiger::AttackIfWanted() {
    // When the draw fails, neither the state nor the timer changes, so the caller can go on as if
    // it had not asked.
    if (GetRandom().Range(0.0f, 1.0f) < 0.5f) {
        Enter(STATE_ATTACKING);
        NextAIUpdateEnabled = false;
        NextAIUpdateTimer = 5.0f;
        return true;
    }
    return false;
}

// Each test sees the state the ones before it left.
void Tiger::DodgeIfWanted() {
    // A weak strike is always dodged, whatever the tiger is doing.
    if (HS->GetLastAttackPower() < 1.0f) {
        LastAttackHurted = false;
        Enter(STATE_DODGING);
    }
    // A full-power strike right after one that hurt is always dodged.
    if (State == STATE_CAUTIOUS && LastAttackHurted) {
        // Cleared as it is used: one wound guarantees one dodge, and later strikes depend on
        // DodgeSkill again.
        LastAttackHurted = false;
        Enter(STATE_DODGING);
    }
    // Reached in the cautious state only if neither test above caused a dodge, so one strike leads
    // to at most one. A DodgeSkill of 0.22 dodges about 22 strikes in 100.
    if (State == STATE_CAUTIOUS && GetRandom().Range(0.0f, 1.0f) < DodgeSkill) {
        Enter(STATE_DODGING);
    }
}

void Tiger::Cautious_Check() {
    // Asks the hero directly, because PlayerStateChanged has already cleared LastPlayerState after
    // the strike.
    const std::string heroState(HS->GetState());
    Log::Write("Checking Cautious");
    if (heroState == TigerNames::HeroAttacking) {
        // The loop is still off at this point, so the tiger stays cautious until a later check or
        // another event.
        return;
    }
    Log::Write("Cancelling Cautious");
    Anim->SetTrigger(TigerNames::CautiousReset);
    Enter(STATE_IDLE);
    NextAIUpdateTimer = 1.0f;
    NextAIUpdateEnabled = true;
}

void Tiger::RestartAI() {
    // Death and victory are final for this path: without the test, a late ready signal would put
    // the tiger back to idle and restart its decisions.
    if (State == STATE_DIE || State == STATE_WON) {
        return;
    }
    Log::Write("Tiger RestartAI");
    Enter(STATE_IDLE);
    NextAIUpdateTimer = 2.0f;
    NextAIUpdateEnabled = true;
}

void Tiger::Reset() {
    Log::Write("Tiger reset");
    // A dead tiger never reports ready: the match is over.
    if (State != STATE_DIE) {
        Arena::instance->TigerWaiting();
    }
}

bool Tiger::CanStalemate() {
    // Drawn every time, so the sequence of draws does not depend on the tiger's state.
    const float r = GetRandom().Range(0.0f, 3.0f);
    // Needs a tiger that is idle or circling, has more than a second left before its next decision
    // and has attacked at least once.
    if ((State != STATE_IDLE && State != STATE_WALKING) || NextAIUpdateTimer <= 1.0f || !CanRoar) {
        return false;
    }
    const auto now = static_cast<float>(Clock().time);
    // With the last one granted at 40 s and a limit of 60 s, a strike at 101 s is forced through,
    // while one at 90 s needs a draw below 0.7, about 23 in 100.
    if (now - LastStalemateTime > ForceStalemateInSeconds || r < 0.7f) {
        // Recorded as soon as the answer is yes, which starts the forced wait over. The state
        // itself is not changed here.
        LastStalemateTime = now;
        return true;
    }
    return false;
}

// --- States ---

void Tiger::Enter(std::string_view state) { StartRoutine(ChangeState(std::string(state))); }

// Takes the name by value: the routine is suspended at its waits and outlives the caller, so a
// view or reference could dangle.
Routine Tiger::ChangeState(std::string state) {
    // Entering the current state again does nothing: no message, no trigger and no second entry
    // sequence.
    if (State == state) {
        co_return;
    }
    // Set before the first wait and before the hero is told, so callers that test State right
    // after Enter, as DodgeIfWanted does, see the new one.
    State = state;
    SendToHero(TigerNames::TigerStateChanged, SendMessageOptions::DontRequireReceiver, State);
    // A trigger left pending from an earlier state could otherwise fire later and pull the
    // animation away from the new state.
    Anim->ResetTrigger(TigerNames::Cautious);
    Anim->ResetTrigger(TigerNames::Dodge);
    Anim->ResetTrigger(TigerNames::Attack);
    Anim->ResetTrigger(TigerNames::Hurt);
    Log::Write("Tiger => " + state);

    const Vec3 centre = Arena::instance->ArenaCenter;
    if (state == STATE_IDLE) {
        Anim->SetInteger(TigerNames::Walk, 0);
        // The height is the tiger's own, not zero.
        const Vec3 hero = HT->GetTransform().Position();
        const Vec3 tiger = T->Position();
        // Only stores the direction; the timed turn begins when TurnStart reads it.
        TurnTargetRotation = {hero.x - tiger.x, tiger.y, hero.z - tiger.z};
    } else if (state == STATE_WALKING) {
        Anim->SetInteger(TigerNames::Walk, WalkDirection);
        Anim->SetFloat(TigerNames::WalkLookDirection, WalkDirection < 0 ? 1.0f : 0.0f);
        const float r = GetRandom().Range(0.0f, 1.0f);
        // Draws of 0.2, 0.45 and 0.7 give 0, 0.5 and 1, so the strongest expression, the one with
        // the roar, comes up in about 40 walks of 100.
        const float expression = r >= 0.6f ? 1.0f : (r < 0.3f ? 0.0f : 0.5f);
        Anim->SetFloat(TigerNames::WalkExpression, expression);
        if (expression > 0.5f) {
            PlayRoarSound();
        }
        // Runs as a routine of its own, so its 3 s wait does not hold up the rest of this entry.
        StartRoutine(ClearWalkExpression());
        const Vec3 tiger = T->Position();
        const Vec3 n = Normalize({centre.x - tiger.x, tiger.y, centre.z - tiger.z});
        const float s = WalkDirection > 0 ? -1.0f : 1.0f;
        // The cross product turns the line to the centre into the direction of travel. With the
        // centre at the origin, the tiger at (3, 0, 0) and WalkDirection +1, n * s is (1, 0, 0)
        // and the result (0, 0, 1).
        TurnTargetRotation = Cross(n * s, Vec3::Up());
    } else if (state == STATE_DODGING) {
        DodgeDirection = GetRandom().Range(0.0f, 1.0f) < 0.5f ? -1 : 1;
        Anim->SetInteger(TigerNames::DodgeDirection, DodgeDirection);
        Anim->SetTrigger(TigerNames::Dodge);
        const Vec3 tangent = Cross(Normalize(T->Position() - centre), Vec3::Up());
        // A quarter of the circle to one side: from (3, 0, 0) around the origin the tangent is (0,
        // 0, 1), so the target is (0, 0, 3) or (0, 0, -3).
        const Vec3 away = centre + Normalize(tangent) * static_cast<float>(DodgeDirection) * CircleRadius;
        TurnTargetRotation = away - T->Position();
        // Lets the dodge animation get under way before the body moves.
        co_await Seconds(0.2);
        StartMoveToTarget(away, 0.0f, 0.7f);
        co_await Seconds(0.2);
        // Measured from the landing point, not the current position, because the 0.7 s move is
        // still running at this time.
        TurnTargetRotation = HT->GetTransform().Position() - away;
        co_await Seconds(1.5);
        // Reports ready 1.9 s after entry; at normal speed the move has ended about a second
        // earlier.
        Reset();
    } else if (state == STATE_CAUTIOUS) {
        const Vec3 hero = HT->GetTransform().Position();
        const Vec3 tiger = T->Position();
        TurnTargetRotation = {hero.x - tiger.x, tiger.y, hero.z - tiger.z};
        Anim->SetTrigger(TigerNames::Cautious);
        PlayCautiousSound();
    } else if (state == STATE_HURT) {
        LastAttackHurted = true;
        // A fatal wound sends "Die" from here: "die" is entered and announced before the rest
        // of this entry, which still sets the hurt animation going.
        Arena::instance->TigerHurt();
        // The kind of wound must be on the animator before the trigger that starts the animation.
        // HurtType itself has to be set before this state is entered.
        Anim->SetInteger(TigerNames::HurtType, HurtType);
        Anim->SetTrigger(TigerNames::Hurt);
        Anim->SetInteger(TigerNames::Walk, 0);
        NextAIUpdateEnabled = false;
        if (BloodEnabled && SplashObject) {
            SplashObject->SetActive(true);
        }
        CameraManager::instance->TigerNormalHurtEffect();
        if (HurtType == 1) {
            // A jump attack's wound: the tiger stays where it is.
            co_await Seconds(2.0);
            // Readiness is reported here already, while the splash stays visible for another 2 s.
            Reset();
            co_await Seconds(2.0);
            if (SplashObject) {
                SplashObject->SetActive(false);
            }
            co_return;
        }
        // A stab's wound: the tiger retreats across the arena, away from the hero.
        co_await Seconds(1.0);
        const Vec3 tangent = Cross(Normalize(T->Position() - centre), Vec3::Up());
        const Vec3 h = Normalize(HT->GetTransform().Position() - centre);
        // Picks the side on which the retreat point lies. With the tiger at (3, 0, 0) and the hero
        // at (0, 0, 3), tangent and h are both (0, 0, 1), the dot product is 1, and the direction
        // is -1 towards (0, 0, -3).
        DodgeDirection = Dot(tangent, h) > 0.0f ? -1 : 1;
        Anim->SetInteger(TigerNames::DodgeDirection, DodgeDirection);
        const Vec3 away = centre - h * CircleRadius;
        TurnTargetRotation = away - T->Position();
        co_await Seconds(0.2);
        // The wound may have been fatal, or death may have come during the waits; a dead tiger
        // must not slide across the arena.
        if (State == STATE_DIE) {
            co_return;
        }
        StartMoveToTarget(away, 0.0f, 0.7f);
        co_await Seconds(0.2);
        TurnTargetRotation = HT->GetTransform().Position() - away;
        if (SplashObject) {
            SplashObject->SetActive(false);
        }
        // Comes 1.4 s after entry, with about 0.5 s of the retreat still to run; Update finishes
        // the move on its own.
        Reset();
    } else if (state == STATE_ATTACKING) {
        CanRoar = true;
        Anim->SetTrigger(TigerNames::Attack);
        PlayCautiousSound();
    } else if (state == STATE_DIE) {
        // Both the timer and the flag are shut off, and RestartAI refuses this state, so the loop
        // does not resume by that way.
        NextAIUpdateTimer = Infinity;
        NextAIUpdateEnabled = false;
        Anim->SetTrigger(TigerNames::Die);
    } else if (state == STATE_STALEMATE) {
        NextAIUpdateTimer = Infinity;
        NextAIUpdateEnabled = false;
        Anim->SetTrigger(TigerNames::Stalemate);
    } else if (state == STATE_WON) {
        // Stops the decisions but sets no animation.
        NextAIUpdateTimer = Infinity;
        NextAIUpdateEnabled = false;
    }
}

Routine Tiger::ClearWalkExpression() {
    co_await Seconds(3.0);
    // Not cancelled when the walk ends early; clearing the value a second time does no harm.
    Anim->SetFloat(TigerNames::WalkExpression, 0.0f);
}

// --- Timed moves and turns ---

void Tiger::StartMoveToTarget(Vec3 targetPos, float startTime, float endTime) {
    // Refuses new moves only; one already running goes on until it ends or ClearMove stops it.
    if (BusyOverTime) {
        return;
    }
    // Taken from where the tiger stands now, so a call during another move replaces it without a
    // jump when startTime is 0.
    StartPos = T->Position();
    MoveTargetPos = targetPos;
    // An offset into the move, not a delay: 0.35 with an endTime of 0.7 begins at the halfway
    // point.
    CurrentMoveTime = startTime;
    TimeToMove = endTime;
    CanMoveToTarget = true;
}

void Tiger::StartRotateToTarget(Vec3 targetDir, float startTime, float endTime) {
    if (BusyOverTime) {
        return;
    }
    StartRot = T->Rotation();
    // The end orientation is fixed here, so a hero who moves during the turn is not followed.
    RotateTargetQuat = Quat::LookRotation(targetDir);
    CurrentRotateTime = startTime;
    TimeToRotate = endTime;
    CanRotateToTarget = true;
}

void Tiger::ClearMove() { CanMoveToTarget = false; }

void Tiger::ClearRotation() { CanRotateToTarget = false; }

void Tiger::TurnStart(float time) {
    // Set even if the turn below is refused, and cleared only by TurnEnd in this code; until then
    // circling pauses, though near attacks are still tested.
    IsTurning = true;
    StartRotateToTarget(TurnTargetRotation, 0.0f, time);
}

void Tiger::TurnEnd() { IsTurning = false; }

// --- Messages ---

void Tiger::SendToHero(std::string_view message, SendMessageOptions options, const MessageArg& arg) const {
    // Relies on HT from Start and does not test it, so it must not be used before then.
    HT->SendMessage(message, arg, options);
}

void Tiger::PlaySound(GameObject* source) const {
    // A sound player left unset in the scene is skipped and simply stays silent.
    if (source) {
        source->SendMessage(TigerNames::Play);
    }
}

const MessageTable& Tiger::Messages() const {
    // Built on the first call and shared by every tiger, on top of the base component's table. An
    // operation that others call by name needs an entry here.
    static const MessageTable table(
        Component::Messages(),
        {
            Receive<&Tiger::StartAI>(ArenaNames::StartAI),
            Receive<&Tiger::PlayerStateChanged>(TigerNames::PlayerStateChanged),
            Receive<&Tiger::DodgeIfWanted>(TigerNames::DodgeIfWanted),
            Receive<&Tiger::StabHit>(TigerNames::StabHit),
            Receive<&Tiger::JumpAttackHit>(TigerNames::JumpAttackHit),
            Receive<&Tiger::Hurt>(TigerNames::Hurt),
            Receive<&Tiger::Cautious_Check>(TigerNames::Cautious_Check),
            Receive<&Tiger::RestartAI>(ArenaNames::RestartAI),
            Receive<&Tiger::Reset>(TigerNames::Reset),
            Receive<&Tiger::ChangeState>(HeroNames::ChangeState),
            Receive<&Tiger::ClearMove>(TigerNames::ClearMove),
            Receive<&Tiger::ClearRotation>(TigerNames::ClearRotation),
            Receive<&Tiger::TurnStart>(TigerNames::TurnStart),
            Receive<&Tiger::TurnEnd>(TigerNames::TurnEnd),
            Receive<&Tiger::Die>(TigerNames::Die),
            Receive<&Tiger::SwitchToStalemate>(TigerNames::SwitchToStalemate),
            Receive<&Tiger::StalemateWon>(TigerNames::StalemateWon),
            Receive<&Tiger::StalemateLost>(TigerNames::StalemateLost),
            Receive<&Tiger::ShowVictory>(TigerNames::ShowVictory),
            Receive<&Tiger::EndlessModeForceReset>(ArenaNames::EndlessModeForceReset),
            Receive<&Tiger::PlaceAtOppositePosition>(TigerNames::PlaceAtOppositePosition),
            Receive<&Tiger::DeadState_Start>(TigerNames::DeadState_Start),
            Receive<&Tiger::Retreat_Start>(TigerNames::Retreat_Start),
            Receive<&Tiger::Stalemate_Start>(TigerNames::Stalemate_Start),
            Receive<&Tiger::StalemateWin_Reset>(TigerNames::StalemateWin_Reset),
            Receive<&Tiger::StalemateHurtFromAnimation>(TigerNames::StalemateHurt_Start),
            Receive<&Tiger::Stalemate_Backing>(TigerNames::Stalemate_Backing),
            Receive<&Tiger::StalemateLost_Walk>(TigerNames::StalemateLost_Walk),
            Receive<&Tiger::StalemateLost_Reset>(TigerNames::StalemateLost_Reset),
            Receive<&Tiger::PrepareAttack_Start>(TigerNames::PrepareAttack_Start),
            Receive<&Tiger::PrepareAttack_End>(TigerNames::PrepareAttack_End),
            Receive<&Tiger::JumpAttack_Start>(TigerNames::JumpAttack_Start),
            Receive<&Tiger::JumpAttack_End>(TigerNames::JumpAttack_End),
            Receive<&Tiger::Roar>(TigerNames::Roar),
            Receive<&Tiger::IdleRoar_Start>(TigerNames::IdleRoar_Start),
            Receive<&Tiger::IdleRoar_Exit>(TigerNames::IdleRoar_Exit),
            Receive<&Tiger::PlayHitSound>(TigerNames::PlayHitSound),
            Receive<&Tiger::PlayHurtSound>(TigerNames::PlayHurtSound),
            Receive<&Tiger::PlayCautiousSound>(TigerNames::PlayCautiousSound),
            Receive<&Tiger::PlayAttackSound>(TigerNames::PlayAttackSound),
            Receive<&Tiger::PlayRoarSound>(TigerNames::PlayRoarSound),
            Receive<&Tiger::PlayMultiHitSound>(TigerNames::PlayMultiHitSound),
            Receive<&Tiger::PlayMultiAttackSound>(TigerNames::PlayMultiAttackSound),
            Receive<&Tiger::ScriptedJumpAndTurnRight>(TigerNames::ScriptedJumpAndTurnRight),
            Receive<&Tiger::ScriptedJumpAndTurnLeft>(TigerNames::ScriptedJumpAndTurnLeft),
            Receive<&Tiger::ScriptedStandAndTurnRight>(TigerNames::ScriptedStandAndTurnRight),
            Receive<&Tiger::ScriptedStandAndTurnLeft>(TigerNames::ScriptedStandAndTurnLeft),
            Receive<&Tiger::ScriptedLATR_S1_Start>(TigerNames::ScriptedLATR_S1_Start),
            Receive<&Tiger::ScriptedLATL_S1_Start>(TigerNames::ScriptedLATL_S1_Start),
            Receive<&Tiger::ScriptedLATR_S2_Start>(TigerNames::ScriptedLATR_S2_Start),
            Receive<&Tiger::ScriptedLATL_S2_Start>(TigerNames::ScriptedLATL_S2_Start),
            Receive<&Tiger::ScriptedLATR_S3_Start>(TigerNames::ScriptedLATR_S3_Start),
            Receive<&Tiger::ScriptedLATL_S3_Start>(TigerNames::ScriptedLATL_S3_Start),
            Receive<&Tiger::ScriptedSATL_S1_Start>(TigerNames::ScriptedSATL_S1_Start),
            Receive<&Tiger::ScriptedSATR_S1_Start>(TigerNames::ScriptedSATR_S1_Start),
        });
    return table;
}

}  // namespace kestrava
