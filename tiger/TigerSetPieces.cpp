#include "arena/Arena.h"
#include "camera/CameraManager.h"
#include "engine/Animator.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "tiger/Tiger.h"
#include "tiger/TigerNames.h"

// The tiger's side of the set pieces that interrupt the duel (the stalemate, its death, its
// victory) and the two ways it is put back in place: opposite the hero, and the endless restart.
namespace kestrava {

namespace {
constexpr float CircleRadius = 3.0f;

// Faces `direction` turned 90 degrees clockwise seen from above.
Quat SideOn(Vec3 direction) { return RotY(90.0f) * Quat::LookRotation(direction); }
}  // namespace

// --- Stalemate ---

void Tiger::SwitchToStalemate() { Enter(STATE_STALEMATE); }

void Tiger::Stalemate_Start(float timeToMove) {
    const Vec3 centre = Arena::instance->ArenaCenter;
    const Vec3 n = Normalize(centre - HT->GetTransform().Position());
    T->SetPosition(centre + n * CircleRadius);
    ClearMove();
    ClearRotation();
    T->SetRotation(Quat::LookRotation(Normalize(HT->GetTransform().Position() - T->Position())));
    StartMoveToTarget(centre, 0.0f, timeToMove);
}

void Tiger::StalemateWon() {
    Anim->SetTrigger(TigerNames::StalemateWonTrigger);
    HT->SetActive(false);
    CameraManager::instance->SwitchToTigerWinStalemateCamera();
    PlayMultiAttackSound();
}

Routine Tiger::StalemateWin_Reset() {
    HT->SetActive(true);
    SendToHero(TigerNames::StalemateLost);
    const Vec3 start = Arena::instance->TigerStartingPos;
    T->SetPosition(start);
    T->SetRotation(Quat::LookRotation(Arena::instance->ArenaCenter - start));
    co_await Seconds(2.0);
    Reset();
}

void Tiger::StalemateLost() {
    PlayMultiHitSound();
    PlayRoarSound();
    Anim->SetTrigger(TigerNames::StalemateLostTrigger);
}

void Tiger::StalemateHurt_Start(GameObject*) {
    T->SetRotation(Quat::LookRotation(HT->GetTransform().Position() - T->Position()));
    CameraManager::instance->SwitchToTigerFrontCam();
    StartRoutine(CameraManager::instance->TigerStalemateHurtEffect());
    // The hero dealt the wound while the tiger was hidden: a fatal one is delivered here.
    Arena::instance->CheckForLowHealth();
}

void Tiger::Stalemate_Backing(float t) {
    CameraManager::instance->BlackFlash();
    if (State == STATE_DIE) {
        return;
    }
    const Vec3 start = Arena::instance->TigerStartingPos;
    const Vec3 centre = Arena::instance->ArenaCenter;
    // The last term is the world's x axis, not the tiger's right.
    T->SetPosition(start + Normalize(centre - start) * 1.5f - Vec3{1.0f, 0.0f, 0.0f});
    T->SetRotation(Quat::LookRotation(centre - T->Position()));
    T->SetRotation(T->Rotation() * RotY(90.0f));
    CameraManager::instance->SwitchToTigerFailStalemateCamera();
    StartMoveToTarget(start, 0.0f, t);
    StartRoutine(CameraManager::instance->TweenToShoulderCamera(0.0f, 2.0f));
}

void Tiger::StalemateLost_Walk() {
    const Vec3 centre = Arena::instance->ArenaCenter;
    const Vec3 ahead = T->Position() + T->Forward();
    StartMoveToTarget(centre - Normalize(centre - ahead) * CircleRadius, 0.0f, 1.0f);
}

Routine Tiger::StalemateLost_Reset() {
    StartRotateToTarget(HT->GetTransform().Position() - T->Position(), 0.0f, 0.5f);
    co_await Seconds(0.5);
    Reset();
}

// --- Death and victory ---

void Tiger::Die() { Enter(STATE_DIE); }

void Tiger::DeadState_Start() {
    PlayRoarSound();
    Arena::instance->HideWalkHelpIndicator();
    HT->GetTransform().SetPosition(Arena::instance->HeroStartingPos);
    HT->SetActive(false);
    ClearMove();
    ClearRotation();
    const Vec3 start = Arena::instance->TigerStartingPos;
    const Vec3 centre = Arena::instance->ArenaCenter;
    T->SetPosition(start);
    // Side-on to the centre.
    T->SetRotation(SideOn(Normalize(centre - T->Position())));
    CameraManager::instance->SwitchToTigerDieCamera();
    StartMoveToTarget(start + (T->Right() - T->Forward()), 0.0f, 1.0f);
    StartRotateToTarget(Normalize(start - centre), 0.0f, 1.5f);
    // Nothing else may move the tiger until it runs.
    BusyOverTime = true;
}

Routine Tiger::Retreat_Start() {
    const Vec3 d = Normalize(T->Position() - Arena::instance->ArenaCenter);
    const Vec3 target = T->Position() + d * 5.0f;
    co_await Seconds(0.1);
    ClearMove();
    ClearRotation();
    BusyOverTime = false;
    StartMoveToTarget(target, 0.0f, 0.5f);
    StartRotateToTarget(d, 0.0f, 0.1f);
    BusyOverTime = true;
    co_await Seconds(0.3);
    HT->SetActive(true);
    SendToHero(TigerNames::ShowVictory);
    // Hiding its own object ends this routine with the tiger's others.
    GetGameObject().SetActive(false);
}

void Tiger::ShowVictory() {
    Enter(STATE_WON);
    PlayRoarSound();
    ClearMove();
    ClearRotation();
    const Vec3 start = Arena::instance->TigerStartingPos;
    T->SetPosition(start);
    T->SetRotation(Quat::LookRotation(Arena::instance->ArenaCenter - start));
    T->SetPosition(T->Position() + T->Forward());
    Anim->SetTrigger(TigerNames::Victory);
    CameraManager::instance->SwitchToTigerVictoryCamera();
    StartRoutine(CameraManager::instance->ShowGameOver());
}

// --- Repositioning ---

void Tiger::PlaceAtOppositePosition() {
    ClearRotation();
    ClearMove();
    const Vec3 centre = Arena::instance->ArenaCenter;
    const Vec3 n = Normalize(centre - HT->GetTransform().Position());
    T->SetPosition(centre + n * CircleRadius);
    T->SetRotation(Quat::LookRotation(-n));
}

void Tiger::EndlessModeForceReset() {
    // Its own sequences and the camera routines started on it alike.
    StopAllRoutines();
    ClearRotation();
    ClearMove();
    Anim->SetTrigger(TigerNames::ForceReset);
    Enter(STATE_IDLE);
    NextAIUpdateTimer = 5.0f;
    NextAIUpdateEnabled = true;
    PlaceAtOppositePosition();
}

}  // namespace kestrava
