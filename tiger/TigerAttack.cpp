#include <cmath>

#include "arena/Arena.h"
#include "camera/CameraManager.h"
#include "engine/Animator.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "hero/HeroScript.h"
#include "tiger/Tiger.h"
#include "tiger/TigerNames.h"

// The tiger's leap, the spear hits it takes, the staged roar and its sound players: the part of
// Tiger that the leap's animation states and the hero's strikes call.
namespace kestrava {

namespace {
constexpr float CircleRadius = 3.0f;
// Squared distance beyond which the tiger landed away from the hero (√20, about 4.47 units).
constexpr float FarLandingDistanceSquared = 20.0f;
}  // namespace

void Tiger::PrepareAttack_Start() {
    if (Arena::instance->IsEndlessMode()) {
        CameraManager::instance->SwitchToShoulderCamera();
    }
    const Vec3 d = Normalize(HT->GetTransform().Position() - T->Position());
    StartMoveToTarget(T->Position() + d, 0.0f, 0.9f);
    StartRotateToTarget(d, 0.0f, 0.5f);
    SendToHero(TigerNames::TigerPreparingAttack);
}

void Tiger::PrepareAttack_End() {}

Routine Tiger::JumpAttack_Start() {
    Arena::instance->HideDodgeHelpIndicator();
    SendToHero(TigerNames::TigerAttackStart);
    const Vec3 hero = HT->GetTransform().Position();
    const Vec3 d = Normalize(hero - T->Position());
    // The leap ends one unit short of where the hero stood when it began.
    StartMoveToTarget(hero - d, 0.0f, 0.5f);
    PlayHurtSound();
    co_await Seconds(0.5);

    PlayAttackSound();
    const Vec3 k = Normalize(Cross(T->Forward(), Normalize(HT->GetTransform().Position() - T->Position())));
    // Truncated toward zero: only a hero exactly on the tiger's left (-1) sends it right; a hero
    // ahead or tilted off the level keeps the left landing.
    const int side = static_cast<int>(std::trunc(Dot(k, Vec3::Up())));
    if (side < 0) {
        AttackDodgeDir = 1;
        TurnTargetRotation = T->Right();
    } else {
        AttackDodgeDir = -1;
        TurnTargetRotation = -T->Right();
    }
    Anim->SetInteger(TigerNames::DodgeDirection, AttackDodgeDir);
}

Routine Tiger::JumpAttack_End() {
    // Hurt, dead or in a stalemate meanwhile: that state's sequence takes over.
    if (State != STATE_ATTACKING) {
        co_return;
    }
    StartMoveToTarget(Arena::instance->ArenaCenter + TurnTargetRotation * CircleRadius, 0.0f, 0.7f);
    // Measured before the slide has moved the tiger.
    const Vec3 apart = HT->GetTransform().Position() - T->Position();
    if (Dot(apart, apart) > FarLandingDistanceSquared) {
        co_await Seconds(0.5);
        CameraManager::instance->SwitchToArenaHeroCamera();
        co_await Seconds(1.5);
        if (AttackDodgeDir < 1) {
            ScriptedJumpAndTurnLeft();
        } else {
            ScriptedJumpAndTurnRight();
        }
        co_await Seconds(0.3);
        CameraManager::instance->SwitchToShoulderCamera();
        co_return;
    }
    const std::string heroState(HS->GetState());
    if (heroState == TigerNames::HeroDodging) {
        CameraManager::instance->SwitchToArenaHeroCamera();
        CameraManager::instance->SetFOV(30.0f, 0.0f, 1.5f);
        CameraManager::instance->TrackHero();
    }
    co_await Seconds(1.5);
    if (heroState == TigerNames::HeroHurting) {
        CameraManager::instance->SwitchToArenaHeroCamera();
    }
    if (AttackDodgeDir < 1) {
        ScriptedStandAndTurnLeft();
    } else {
        ScriptedStandAndTurnRight();
    }
    co_await Seconds(0.3);
    CameraManager::instance->ResetFOV();
    CameraManager::instance->StopTracking();
    // The idle roar keeps its own shot.
    if (!IsRoaring) {
        CameraManager::instance->SwitchToShoulderCamera();
    }
}

// Only a cautious tiger can be wounded: dodging, attacking or idle, it takes no damage.
void Tiger::Hurt(int hurtType) {
    if (State != STATE_CAUTIOUS) {
        return;
    }
    PlayHitSound();
    PlayHurtSound();
    HurtType = hurtType;
    Enter(STATE_HURT);
}

void Tiger::StabHit() { Hurt(0); }

void Tiger::JumpAttackHit() { Hurt(1); }

Routine Tiger::Roar() {
    PlayHurtSound();
    Anim->SetTrigger(TigerNames::IdleRoar);
    SendToHero(TigerNames::DisableMovementControls);
    PlaceAtOppositePosition();
    T->SetRotation(Quat::LookRotation(HT->GetTransform().Position() - T->Position()));
    CameraManager::instance->ResetFOV();
    CameraManager::instance->StopTracking();
    co_await Seconds(0.05);
    CameraManager::instance->SwitchToTigerRoarCamera();
    CameraManager::instance->BlackFlash();
    SendToHero(TigerNames::PlaceAtOppositePosition);
    co_await Seconds(1.0);
    StartRoutine(CameraManager::instance->TweenToShoulderCamera(0.0f, 2.0f));
    co_await Seconds(1.0);
    SendToHero(TigerNames::EnableMovementControls);
    NextAIUpdateTimer = 1.0f;
    NextAIUpdateEnabled = true;
    StartRoutine(Arena::instance->ShowWalkHelp());
}

void Tiger::IdleRoar_Start() { IsRoaring = true; }

void Tiger::IdleRoar_Exit() { IsRoaring = false; }

void Tiger::PlayHitSound() { PlaySound(HitSoundSource); }
void Tiger::PlayHurtSound() { PlaySound(HurtSoundSource); }
void Tiger::PlayCautiousSound() { PlaySound(CautiousSoundSource); }
void Tiger::PlayAttackSound() { PlaySound(AttackSoundSource); }
void Tiger::PlayRoarSound() { PlaySound(RoarSoundSource); }
void Tiger::PlayMultiHitSound() { PlaySound(MultiHitSoundSource); }
void Tiger::PlayMultiAttackSound() { PlaySound(MultiAttackSoundSource); }

}  // namespace kestrava
