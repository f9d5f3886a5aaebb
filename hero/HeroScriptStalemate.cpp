#include "arena/Arena.h"
#include "camera/CameraManager.h"
#include "engine/Animator.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/WeaponTrail.h"
#include "engine/World.h"
#include "hero/HeroNames.h"
#include "hero/HeroScript.h"
#include "tiger/Tiger.h"
#include "tiger/TigerNames.h"

// The hero's stalemate, its victory pose and its answer to a lost stalemate. The rest of
// HeroScript is in HeroScript.cpp.
namespace kestrava {

namespace {

// The tap contest runs at this time scale, for three times its value in game time (three real
// seconds); the decisive blow at the other for half its value (half a real second).
constexpr float ContestTimeScale = 0.003f;
constexpr float BlowTimeScale = 0.001f;
// The walk-in stops this far from the centre, on the hero's side.
constexpr float CloseInDistance = 1.4f;

}  // namespace

void HeroScript::StalemateLost() {
    Anim->SetTrigger(HeroNames::StalemateLost);
    ClearRotation();
    ClearMove();
    const Vec3 d = Normalize(ArenaCenter - T->Position());
    const Vec3 position = Arena::instance->HeroStartingPos + d;
    T->SetPosition(position);
    T->SetRotation(Quat::LookRotation(Normalize(ArenaCenter - position)));
    CameraManager::instance->SwitchToArenaHeroCamera();
    Arena::instance->CheckForLowHealth();
}

void HeroScript::SetStalemateWon(bool state) {
    StalemateWon = state;
    CameraManager::instance->SetFocusFX(false);
}

void HeroScript::ShowVictory() {
    ClearMove();
    ClearRotation();
    PlaceFacingCentre(Arena::instance->HeroStartingPos);
    Anim->SetTrigger(HeroNames::Victory);
    CameraManager& camera = *CameraManager::instance;
    camera.SwitchToArenaHeroCamera();
    Arena::instance->HideWalkHelpIndicator();
    DisableAllControls();
    StartRoutine(camera.ShowGameWin());
    PlayWinSound();
}

void HeroScript::Stalemate_Start(float timeToMove) {
    PlaySlowmoSound();
    CameraManager::instance->TweenToStalemateCam1();
    StalemateWon = false;
    SendToTiger(TigerNames::SwitchToStalemate);
    const Vec3 d = Normalize(ArenaCenter - T->Position());
    ClearRotation();
    ClearMove();
    T->SetRotation(Quat::LookRotation(d));
    StartMoveToTarget(ArenaCenter - d * CloseInDistance, 0.0f, timeToMove);
}

Routine HeroScript::Stalemate_Slowmo() {
    CameraManager& camera = *CameraManager::instance;
    camera.StalemateSlowmoStart();
    Arena::instance->StartStalemate();
    Clock().timeScale = ContestTimeScale;
    // When the arena decides earlier it restores the time scale, and the rest passes at once.
    co_await Seconds(3.0 * static_cast<double>(ContestTimeScale));
    camera.StalemateSlowmoExit();
    Arena::instance->ForceStopStalemate();
}

void HeroScript::StalemateRem_Start(GameObject* /*t*/) {
    CameraManager& camera = *CameraManager::instance;
    if (StalemateWon) {
        ClearMove();
        ClearRotation();
        // A small hop back and up.
        T->SetPosition(T->Position() + T->Forward() * -0.15f + Vec3::Up() * 0.3f);
        camera.SwitchToStalemateCam3();
    } else {
        camera.SwitchToStalemateCam2();
    }
}

Routine HeroScript::Stalemate_Complete() {
    CameraManager& camera = *CameraManager::instance;
    camera.SetVignetting(false);
    if (StalemateWon) {
        camera.TigerNormalHurtEffect();
    } else {
        camera.NormalHurtEffect();
        ShowImpact();
    }
    Clock().timeScale = BlowTimeScale;
    co_await Seconds(0.5 * static_cast<double>(BlowTimeScale));
    Clock().timeScale = 1.0f;
    Arena& arena = *Arena::instance;
    if (StalemateWon) {
        Anim->SetTrigger(HeroNames::StalemateWon);
        PlayMultiSlashSound();
        arena.Tiger->SetActive(false);
        camera.SwitchToHeroStalemateCamera();
        StalemateBgEffect->SetActive(true);
        StartRoutine(ShowWeaponTrail());
        StartRoutine(camera.TigerStalemateHurtEffect());
    } else {
        camera.GetGameObject().SendMessage(CameraManager::StalemateHurtEffectMessage, {},
                                           SendMessageOptions::RequireReceiver);
        PlaceFacingCentre(arena.HeroStartingPos);
        SendToTiger(TigerNames::StalemateWon);
    }
}

Routine HeroScript::StalemateWin_Reset() {
    Arena& arena = *Arena::instance;
    T->SetPosition(arena.HeroStartingPos);
    // Two hurts even if the first already empties the tiger's health.
    arena.TigerHurt();
    arena.TigerHurt();
    arena.HeroTriedAttack();
    arena.HeroTriedAttack();
    Trail->StopSmoothly(1.0f);
    StalemateBgEffect->SetActive(false);
    arena.Tiger->SetActive(true);
    SendToTiger(TigerNames::StalemateLost);
    PlaceFacingCentre(arena.HeroStartingPos);
    co_await Seconds(1.0);
    Reset();
}

Routine HeroScript::Stalemate_Backing(float /*t*/) {
    Arena& arena = *Arena::instance;
    PlayHurtSound();
    arena.HeroHurt();
    CameraManager& camera = *CameraManager::instance;
    camera.NormalHurtEffect();
    ShowImpact();
    ClearRotation();
    ClearMove();
    StartMoveToTarget(arena.HeroStartingPos, 0.0f, 1.0f);
    co_await Seconds(1.0);
    arena.HeroHurt();
    StartRoutine(camera.TweenToShoulderCamera(0.0f, 2.0f));
    co_await Seconds(2.0);
    Reset();
}

void HeroScript::VictorySpearDown() {
    StartRoutine(CameraManager::instance->Shake());
    DustPuffParticle->SetActive(true);
}

void HeroScript::VictorySpearUp() { SpearGlowParticle->SetActive(true); }

// The behaviours send these two with or without an argument, which the hero ignores.
void HeroScript::StalemateRemStartMessage() { StalemateRem_Start(nullptr); }

Routine HeroScript::StalemateBackingMessage() { return Stalemate_Backing(0.0f); }

}  // namespace kestrava
