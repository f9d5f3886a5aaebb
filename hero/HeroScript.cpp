#include "hero/HeroScript.h"

#include <algorithm>

#include "arena/Arena.h"
#include "arena/ArenaNames.h"
#include "camera/CameraManager.h"
#include "engine/Animator.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/Tween.h"
#include "engine/WeaponTrail.h"
#include "engine/World.h"
#include "engine/ui/Image.h"
#include "hero/HeroInputController.h"
#include "hero/HeroNames.h"
#include "save/Common.h"
#include "tiger/Tiger.h"
#include "tiger/TigerNames.h"

// The hero's states, walking, the timed moves and turns, the control switches, the resets and
// the sounds. The meter and the strikes are in HeroScriptStrikes.cpp, the dodges and the
// reactions to the tiger in HeroScriptReactions.cpp, the stalemate and victory in
// HeroScriptStalemate.cpp.
namespace kestrava {

namespace {

// The meter slides this many units up when it is hidden.
constexpr float MeterHideRise = 200.0f;
// The meter's slides take this long, game seconds.
constexpr float MeterSlideSeconds = 1.0f;

}  // namespace

void HeroScript::Start() { StartRoutine(SceneStart()); }

Routine HeroScript::SceneStart() {
    Arena& arena = *Arena::instance;
    CurrentPowerIncrement = PowerIncrement;
    // The arena's centre is its object's position. Read from there, it does not matter whether the
    // arena's own scene start (which copies it) has run before this one.
    ArenaCenter = arena.GetTransform().Position();
    Anim = GetComponentInChildren<Animator>();
    T = &GetTransform();
    co_await EndOfFrame{};
    AttackMeterPos = AttackMeterContainer->GetTransform().localPosition;
    Enter(STATE_IDLE);
    StartRoutine(arena.ShowWalkTutorial());
    TigerScript = arena.Tiger->GetComponent<Tiger>();
    Trail->Deactivate();
    // A first-time hero starts with a full meter, every later one with an empty one.
    CurrentPower = StartingPower;
    if (Common::GetHeroLevel() >= 1) {
        CurrentPower = 0.0f;
    }
    // The meter shows what the hero starts with: the first frame's charging has already drawn
    // its own small fill, which a full meter would otherwise show until the first strike.
    PowerFillerUI->SetFillAmount(CurrentPower);
}

void HeroScript::Update() {
    AdvancePower();
    if (State == STATE_IDLE) {
        Idle();
    } else if (State == STATE_WALKING) {
        Walk();
    }
    // The frame's game time times the time scale once more: at a time scale of s the hero's timed
    // moves run at s² of their speed, so they all but stop in slow motion.
    const float step = Clock().deltaTime * Clock().timeScale;
    if (CanMoveToTarget && CurrentMoveTime < TimeToMove) {
        CurrentMoveTime += step;
        UpdateMoveToTarget();
    } else {
        CanMoveToTarget = false;
    }
    if (CanRotateToTarget && CurrentRotateTime < TimeToRotate) {
        CurrentRotateTime += step;
        UpdateRotateToTarget();
    } else {
        CanRotateToTarget = false;
    }
}

void HeroScript::Idle() {}

void HeroScript::Walk() {
    const float degrees =
        WalkSpeed * static_cast<float>(-WalkDirection) * Clock().deltaTime * Clock().timeScale;
    T->RotateAround(ArenaCenter, Vec3::Up(), degrees);
    // The look keeps the hero's own height as its vertical part, a level look on a floor at 0.
    const Vec3 hero = T->Position();
    const Vec3 tiger = TigerScript->GetTransform().Position();
    T->SetRotation(Quat::LookRotation(Vec3{tiger.x - hero.x, hero.y, tiger.z - hero.z}));
}

void HeroScript::UpdateMoveToTarget() {
    const float f = std::clamp(CurrentMoveTime / TimeToMove, 0.0f, 1.0f);
    T->SetPosition(StartPos + (MoveTargetPos - StartPos) * f);
}

void HeroScript::UpdateRotateToTarget() {
    const float f = std::clamp(CurrentRotateTime / TimeToRotate, 0.0f, 1.0f);
    T->SetRotation(Slerp(StartRotation, RotateTargetQuat, f));
}

Routine HeroScript::ChangeState(std::string s) {
    if (State == s) {
        co_return;
    }
    State = s;
    Anim->ResetTrigger(HeroNames::Attack);
    Anim->ResetTrigger(HeroNames::Dodge);
    Anim->ResetTrigger(HeroNames::Hurt);
    Log::Write(std::string(HeroNames::StateLogPrefix) + s);
    if (s == STATE_IDLE) {
        ShowAttackMeter();
        DisableSwipeControls();
        EnableMovementControls();
        StandStill();
    } else if (s == STATE_ATTACKING) {
        DisableAllControls();
        StandStill();
        AttackType = 0;
        if (GetRandom().Range(0.0f, 1.0f) < AttackTypeVariation) {
            AttackType = 1;
        }
        Anim->SetInteger(HeroNames::AttackType, AttackType);
        // The stab opens with a roll.
        if (AttackType == 0) {
            PlayDodgeSound();
        }
        Anim->SetTrigger(HeroNames::Attack);
    } else if (s == STATE_DODGING) {
        co_await EnterDodging();
        co_return;
    } else if (s == STATE_HURTING) {
        co_await EnterHurting();
        co_return;
    } else if (s == STATE_DIE) {
        HideAttackMeter();
        Anim->SetTrigger(HeroNames::Die);
    } else if (s == STATE_STALEMATE) {
        HideAttackMeter();
        DisableAllControls();
        Anim->SetTrigger(HeroNames::Stalemate);
    }
    Notify();
}

std::string HeroScript::GetState() { return State; }

float HeroScript::GetLastAttackPower() { return LastAttackPower; }

void HeroScript::StartWalking(int dir) {
    WalkDirection = dir;
    Enter(STATE_WALKING);
    Anim->SetInteger(HeroNames::Walk, dir);
    Arena::instance->Walked();
}

void HeroScript::StopIfWalking() {
    WalkDirection = 0;
    Enter(STATE_IDLE);
}

void HeroScript::StopMovement() { WalkDirection = 0; }

void HeroScript::EnableAllControls() {
    HeroInputController& input = *Arena::instance->HeroController;
    input.SetEnabled(true);
    input.SetMovementEnabled(true);
    input.SetSwipeDodgeEnabled(true);
}

void HeroScript::EnableMovementControls() { Arena::instance->HeroController->SetMovementEnabled(true); }

void HeroScript::EnableSwipeControls() { Arena::instance->HeroController->SetSwipeDodgeEnabled(true); }

void HeroScript::DisableAllControls() {
    HeroInputController& input = *Arena::instance->HeroController;
    input.SetEnabled(false);
    input.SetMovementEnabled(false);
    input.SetSwipeDodgeEnabled(false);
}

void HeroScript::DisableMovementControls() { Arena::instance->HeroController->SetMovementEnabled(false); }

void HeroScript::DisableSwipeControls() { Arena::instance->HeroController->SetSwipeDodgeEnabled(false); }

void HeroScript::StartMoveToTarget(Vec3 targetPos, float startTime, float endTime) {
    StartPos = T->Position();
    MoveTargetPos = targetPos;
    TimeToMove = endTime;
    CurrentMoveTime = startTime;
    CanMoveToTarget = true;
}

void HeroScript::StartRotateToTarget(Vec3 targetDir, float startTime, float endTime) {
    StartRotation = T->Rotation();
    RotateTargetQuat = Quat::LookRotation(targetDir);
    TimeToRotate = endTime;
    CurrentRotateTime = startTime;
    CanRotateToTarget = true;
}

void HeroScript::Reset() {
    Log::Write("Hero Reset");
    Arena::instance->HeroWaiting();
}

void HeroScript::RestartAI() {
    Log::Write("Hero RestartAI");
    SwitchToIdleState();
    EnableAllControls();
    DisableSwipeControls();
}

void HeroScript::EndlessModeForceReset() {
    StopAllRoutines();
    Anim->SetTrigger(HeroNames::ForceReset);
    EnableAllControls();
    ClearMove();
    ClearRotation();
    // Unless the hero was idle already, entering idle turns dodging off again.
    Enter(STATE_IDLE);
    PlaceAtOppositePosition();
    CameraManager::instance->SwitchToShoulderCamera();
}

void HeroScript::PlaceAtOppositePosition() {
    const Vec3 d = Normalize(ArenaCenter - TigerScript->GetTransform().Position());
    T->SetPosition(ArenaCenter + d * 3.0f);
    T->SetRotation(Quat::LookRotation(-d));
}

void HeroScript::RotateToTiger(float t) {
    StartRotateToTarget(TigerScript->GetTransform().Position() - T->Position(), 0.0f, t);
}

void HeroScript::PlaceAtTargetPoint() { T->SetPosition(MoveTargetPos); }

void HeroScript::SwitchToIdleState() {
    ClearMove();
    ClearRotation();
    Enter(STATE_IDLE);
}

void HeroScript::ClearMove() { CanMoveToTarget = false; }

void HeroScript::ClearRotation() { CanRotateToTarget = false; }

void HeroScript::PlaySwishSound() { PlaySound(SwishSoundSource); }
void HeroScript::PlayHurtSound() { PlaySound(HurtSoundSource); }
void HeroScript::PlayDodgeSound() { PlaySound(DodgeSoundSource); }
void HeroScript::PlaySlowmoSound() { PlaySound(SlowmoSoundSource); }
void HeroScript::PlayMultiSlashSound() { PlaySound(MultislashSoundSource); }
void HeroScript::PlayWinSound() { PlaySound(WinSoundSource); }

void HeroScript::ShowImpact() {
    if (!ImpactParticle) {
        return;
    }
    // Off and on again: a wound that comes while the last one's impact still shows starts its own.
    ImpactParticle->SetActive(false);
    ImpactParticle->SetActive(true);
}

void HeroScript::HideAttackMeter() {
    // From wherever it is: hiding it twice moves it a further 200 units.
    GameObject& meter = *AttackMeterContainer;
    Tween::MoveLocal(meter, meter.GetTransform().localPosition + Vec3::Up() * MeterHideRise,
                     MeterSlideSeconds);
}

void HeroScript::ShowAttackMeter() {
    Tween::MoveLocal(*AttackMeterContainer, AttackMeterPos, MeterSlideSeconds);
}

void HeroScript::OnDisable() {
    if (TrailAlive()) {
        Trail->Deactivate();
    }
}

// --- Helpers ---

void HeroScript::Enter(std::string_view s) { StartRoutine(ChangeState(std::string(s))); }

void HeroScript::StandStill() {
    WalkDirection = 0;
    Anim->SetInteger(HeroNames::Walk, 0);
}

void HeroScript::Notify() {
    CameraManager::instance->EnableBobbing(State == STATE_WALKING);
    SendToTiger(TigerNames::PlayerStateChanged, State, SendMessageOptions::DontRequireReceiver);
}

void HeroScript::PlaySound(GameObject* source) const {
    source->SendMessage(TigerNames::Play, {}, SendMessageOptions::RequireReceiver);
}

void HeroScript::SendToTiger(std::string_view message, const MessageArg& arg,
                             SendMessageOptions options) const {
    Arena::instance->Tiger->SendMessage(message, arg, options);
}

void HeroScript::PlaceFacingCentre(Vec3 position) {
    T->SetPosition(position);
    T->SetRotation(Quat::LookRotation(ArenaCenter - position));
}

bool HeroScript::TrailAlive() const {
    // When the scene unloads, the spear (below the hero) goes before the hero's own object is
    // switched off: only a trail still in the world is told to stop.
    if (!Trail) {
        return false;
    }
    for (const auto& object : GetWorld().Objects()) {
        if (object->GetComponent<WeaponTrail>() == Trail) {
            return true;
        }
    }
    return false;
}

const MessageTable& HeroScript::Messages() const {
    static const MessageTable table(
        Component::Messages(),
        {
            // From the arena.
            Receive<&HeroScript::RestartAI>(ArenaNames::RestartAI),
            Receive<&HeroScript::Die>(HeroNames::Die),
            Receive<&HeroScript::SetStalemateWon>(ArenaNames::SetStalemateWon),
            Receive<&HeroScript::EndlessModeForceReset>(ArenaNames::EndlessModeForceReset),
            // From the tiger.
            Receive<&HeroScript::TigerStateChanged>(TigerNames::TigerStateChanged),
            Receive<&HeroScript::TigerPreparingAttack>(TigerNames::TigerPreparingAttack),
            Receive<&HeroScript::TigerAttackStart>(TigerNames::TigerAttackStart),
            Receive<&HeroScript::DisableMovementControls>(TigerNames::DisableMovementControls),
            Receive<&HeroScript::EnableMovementControls>(TigerNames::EnableMovementControls),
            Receive<&HeroScript::PlaceAtOppositePosition>(TigerNames::PlaceAtOppositePosition),
            Receive<&HeroScript::StalemateLost>(HeroNames::StalemateLost),
            Receive<&HeroScript::ShowVictory>(TigerNames::ShowVictory),
            // From itself: the automatic dodge after a hurt.
            Receive<&HeroScript::ChangeState>(HeroNames::ChangeState),
            // From the behaviours of its animation states.
            Receive<&HeroScript::Retreat_Start>(HeroNames::Retreat_Start),
            Receive<&HeroScript::Stalemate_Start>(HeroNames::Stalemate_Start),
            Receive<&HeroScript::Stalemate_Slowmo>(HeroNames::Stalemate_Slowmo),
            Receive<&HeroScript::StalemateRemStartMessage>(HeroNames::StalemateRem_Start),
            Receive<&HeroScript::Stalemate_Complete>(HeroNames::Stalemate_Complete),
            Receive<&HeroScript::StalemateWin_Reset>(HeroNames::StalemateWin_Reset),
            Receive<&HeroScript::StalemateBackingMessage>(HeroNames::Stalemate_Backing),
            Receive<&HeroScript::Reset>(TigerNames::Reset),
            Receive<&HeroScript::ClearMove>(HeroNames::ClearMove),
            Receive<&HeroScript::ClearRotation>(HeroNames::ClearRotation),
            Receive<&HeroScript::PlaceAtTargetPoint>(HeroNames::PlaceAtTargetPoint),
            Receive<&HeroScript::PlaySwishSound>(HeroNames::PlaySwishSound),
            Receive<&HeroScript::PlayHurtSound>(HeroNames::PlayHurtSound),
            Receive<&HeroScript::PlayDodgeSound>(HeroNames::PlayDodgeSound),
            Receive<&HeroScript::PlaySlowmoSound>(HeroNames::PlaySlowmoSound),
            Receive<&HeroScript::PlayMultiSlashSound>(HeroNames::PlayMultiSlashSound),
            Receive<&HeroScript::PlayWinSound>(HeroNames::PlayWinSound),
        });
    return table;
}

}  // namespace kestrava
