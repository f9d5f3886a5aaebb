#include "arena/Arena.h"
#include "camera/CameraManager.h"
#include "engine/Animator.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/Transform.h"
#include "engine/WeaponTrail.h"
#include "hero/HeroNames.h"
#include "hero/HeroScript.h"
#include "tiger/Tiger.h"
#include "tiger/TigerNames.h"

// The dodges, the reactions to the tiger's leap, the roll away after a strike, the death and the
// retreat. The rest of HeroScript is in HeroScript.cpp.
namespace kestrava {

namespace {

// Every placement on the arena circle is this far from the centre.
constexpr float CircleRadius = 3.0f;
// A dodge reaches its quarter of the circle in this long.
constexpr float DodgeSeconds = 0.8f;
// A dodge reports ready again this long after it began.
constexpr double DodgeReadySeconds = 3.0;
// A hurt pushes the hero one unit straight back in this long, then dodges this long after it.
constexpr float HurtPushSeconds = 0.5f;
constexpr double HurtDodgeSeconds = 1.0;
// The tiger's leap hurts a hero without a queued dodge this long after it starts.
constexpr double LeapHurtSeconds = 0.4;

}  // namespace

bool HeroScript::DodgeIfQueued() {
    if (DodgeQueue == 0) {
        return false;
    }
    PlayDodgeSound();
    Enter(STATE_DODGING);
    return true;
}

void HeroScript::DodgeRight() {
    DodgeQueue = 1;
    Arena::instance->ShowRightDodgeFeedback();
    Arena::instance->DodgeTutorialDone = true;
}

void HeroScript::DodgeLeft() {
    DodgeQueue = -1;
    Arena::instance->ShowLeftDodgeFeedback();
    Arena::instance->DodgeTutorialDone = true;
}

void HeroScript::TigerStateChanged(const std::string& s) {
    if (s != HeroNames::TigerAttacking) {
        return;
    }
    // Entering idle turns walking on; the call after it turns it off again.
    StopIfWalking();
    DisableMovementControls();
    RotateToTiger(0.1f);
}

Routine HeroScript::TigerPreparingAttack() {
    co_await Seconds(0.11);
    CameraManager::instance->TweenToDodgeCamera();
    co_await Seconds(0.5);
    CameraManager::instance->SetVignetting(true);
    EnableSwipeControls();
    StartRoutine(Arena::instance->ShowDodgeTutorial());
}

Routine HeroScript::TigerAttackStart() {
    DisableSwipeControls();
    const bool dodged = DodgeIfQueued();
    CameraManager::instance->SwitchToShoulderCamera();
    co_await Seconds(LeapHurtSeconds);
    if (!dodged) {
        Enter(STATE_HURTING);
    }
}

Routine HeroScript::MoveToRollPoint(float mt, float rt) {
    Trail->Deactivate();
    const Vec3 d = Normalize(ArenaCenter - TigerScript->GetTransform().Position());
    const Vec3 m = Cross(d, Vec3::Up());
    // A quarter of the circle away from the tiger's direction, on a random side.
    const float side = GetRandom().Range(0.0f, 1.0f) < 0.5f ? -1.0f : 1.0f;
    const Vec3 target = ArenaCenter + m * (CircleRadius * side);
    StartMoveToTarget(target, 0.0f, mt);
    StartRotateToTarget(target - T->Position(), 0.0f, rt);
    PlayDodgeSound();
    CameraManager& camera = *CameraManager::instance;
    camera.SwitchToShoulderCamera();
    co_await Seconds(static_cast<double>(mt));
    camera.SwitchToFrontCamera();
    SendToTiger(TigerNames::PlaceAtOppositePosition);
    RotateToTiger(0.01f);
    co_await Seconds(0.1);
    StartRoutine(camera.TweenToShoulderCamera(0.1f, 1.5f));
    co_await Seconds(1.0);
}

void HeroScript::Die() { Enter(STATE_DIE); }

Routine HeroScript::Retreat_Start() {
    Arena& arena = *Arena::instance;
    arena.Tiger->SetActive(false);
    const Vec3 start = arena.HeroStartingPos;
    const Vec3 d = Normalize(ArenaCenter - start);
    T->SetPosition(start + d * 0.5f);
    T->SetRotation(Quat::LookRotation(d));
    ClearMove();
    ClearRotation();
    // Backs away from the centre, 2.5 units in all, over 3 s.
    StartMoveToTarget(start - d * 2.0f, 0.0f, 3.0f);
    CameraManager::instance->SwitchToHeroDieCamera();
    co_await Seconds(2.0);
    arena.Tiger->SetActive(true);
    SendToTiger(TigerNames::ShowVictory);
    // Switching the hero off ends its routines and its relay's, and puts the trail out.
    GetGameObject().SetActive(false);
}

// --- Entry actions of "dodging" and "hurting" (their waits make them routines) ---

void HeroScript::DodgeMove() {
    const Vec3 n = Normalize(Cross(ArenaCenter - T->Position(), Vec3::Up()));
    if (DodgeQueue == 1) {
        StartMoveToTarget(ArenaCenter - n * CircleRadius, 0.0f, DodgeSeconds);
        RotateToTiger(DodgeSeconds);
    } else if (DodgeQueue == -1) {
        // No turn on this side: the dodge's roll-done event turns the hero to the tiger.
        StartMoveToTarget(ArenaCenter + n * CircleRadius, 0.0f, DodgeSeconds);
    }
}

Routine HeroScript::EnterDodging() {
    HideAttackMeter();
    DisableAllControls();
    StandStill();
    Anim->SetTrigger(HeroNames::Dodge);
    DodgeMove();
    DodgeQueue = 0;
    co_await Seconds(DodgeReadySeconds);
    Reset();
    // Whatever the state is by now (normally idle, once the arena has restarted both fighters).
    Notify();
}

Routine HeroScript::EnterHurting() {
    HideAttackMeter();
    PlayHurtSound();
    Arena::instance->HeroHurt();
    DisableAllControls();
    StandStill();
    Anim->SetTrigger(HeroNames::Hurt);
    CameraManager::instance->NormalHurtEffect();
    ShowImpact();
    StartMoveToTarget(T->Position() - T->Forward(), 0.0f, HurtPushSeconds);
    // A fatal hurt that made the arena kill the hero at once ends here, unannounced.
    if (State == STATE_DIE) {
        co_return;
    }
    co_await Seconds(HurtDodgeSeconds);
    // A last wound under the rewarded offer kills later, when the offer is declined or its video
    // is not watched to the end: a hero that died meanwhile does not roll away.
    if (State == STATE_DIE) {
        co_return;
    }
    AutomaticDodge();
    Notify();
}

void HeroScript::AutomaticDodge() {
    // Away from where the tiger faces.
    const float facing = Dot(TigerScript->GetTransform().Forward(), T->Right());
    DodgeQueue = facing < 0.0f ? 1 : -1;
    GetGameObject().SendMessage(HeroNames::ChangeState, std::string(STATE_DODGING),
                                SendMessageOptions::RequireReceiver);
}

}  // namespace kestrava
