#include <algorithm>

#include "arena/Arena.h"
#include "camera/CameraManager.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/WeaponTrail.h"
#include "engine/World.h"
#include "engine/ui/Image.h"
#include "hero/HeroScript.h"
#include "tiger/Tiger.h"
#include "tiger/TigerNames.h"

// The attack-power meter, the strike request and the operations the strike animations' events
// call. The rest of HeroScript is in HeroScript.cpp.
namespace kestrava {

namespace {

// An early strike drains the meter this many times faster than it refills, for this long.
constexpr float DrainFactor = -2.5f;
constexpr double DrainSeconds = 1.0;
// A strike's slow motion: the time scale, held for one real second.
constexpr float StrikeSlowMotion = 0.01f;
// In endless mode this share of strike requests is offered to the tiger to pre-empt.
constexpr float PreemptChance = 0.3f;
// Where the roll in and the leap end: this far short of the tiger, on the hero's side.
constexpr float StabDistance = 2.5f;
constexpr float JumpAttackDistance = 2.0f;

}  // namespace

void HeroScript::AdvancePower() {
    if (CurrentPower < 1.0f) {
        CurrentPower += CurrentPowerIncrement * Clock().deltaTime;
        CurrentPower = std::clamp(CurrentPower, 0.0f, 1.0f);
        PowerFillerUI->SetFillAmount(CurrentPower);
        if (PowerUIGlow->ActiveSelf()) {
            PowerUIGlow->SetActive(false);
            if (SpearPowerParticle) {
                SpearPowerParticle->SetActive(false);
            }
        }
    } else if (!PowerUIGlow->ActiveSelf()) {
        PowerUIGlow->SetActive(true);
        if (SpearPowerParticle) {
            SpearPowerParticle->SetActive(true);
        }
    }
}

void HeroScript::StartAttackJump() {
    Arena& arena = *Arena::instance;
    // The hero must have walked before it may strike.
    if (!arena.WalkTutorialDone) {
        return;
    }
    arena.AttackTutorialDone = true;
    LastAttackPower = CurrentPower;
    // A full meter is spent; an early strike drains it. Either way, also when no strike follows.
    if (CurrentPower >= 1.0f) {
        CurrentPower = 0.0f;
    } else {
        StartRoutine(AddPowerIncrement());
    }
    if (!arena.IsEndlessMode()) {
        arena.ShowAttackHelpFeedback();
    }
    if (TigerScript->CanStalemate()) {
        Enter(STATE_STALEMATE);
    } else {
        const float r = GetRandom().Range(0.0f, 1.0f);
        const bool endless = arena.IsEndlessMode();
        if (r < PreemptChance && endless && TigerScript->AttackIfWanted()) {
            arena.ShowAttackDisabledFeedback();
        } else {
            Enter(STATE_ATTACKING);
            arena.ShowAttackHelpFeedback();
        }
    }
    arena.HeroTriedAttack();
}

Routine HeroScript::AddPowerIncrement() {
    // Overlapping drains are not merged: each restores the normal rate 1 s after it began.
    CurrentPowerIncrement = DrainFactor * PowerIncrement;
    co_await Seconds(DrainSeconds);
    CurrentPowerIncrement = PowerIncrement;
}

Routine HeroScript::ShowWeaponTrail() {
    Trail->StopSmoothly(0.01f);
    Trail->GetGameObject().SetActive(false);
    // Inside a jump attack only 0.01 s of this passes in the slowed second, so the trail comes
    // back after the slow motion has told it to stop.
    co_await Seconds(0.1);
    Trail->GetGameObject().SetActive(true);
    Trail->Activate();
}

void HeroScript::MoveToTiger(float t) {
    const Vec3 tiger = TigerScript->GetTransform().Position();
    const Vec3 d = Normalize(T->Position() - tiger);
    StartMoveToTarget(tiger + d * StabDistance, 0.0f, t);
}

void HeroScript::MoveToTigerJumpAttack(float t) {
    const Vec3 tiger = TigerScript->GetTransform().Position();
    const Vec3 d = Normalize(T->Position() - tiger);
    StartMoveToTarget(tiger + d * JumpAttackDistance, 0.0f, t);
}

namespace {

// A strike's slow motion always ends at normal speed: when the relay that owns it is switched off
// first (a fatal blow whose death sequence hides the hero) or its scene goes, the routine is ended
// before its last step, and this puts the time scale back on its way out.
class NormalSpeedAtTheEnd {
public:
    explicit NormalSpeedAtTheEnd(Time& clock) : clock_(clock) {}
    NormalSpeedAtTheEnd(const NormalSpeedAtTheEnd&) = delete;
    NormalSpeedAtTheEnd& operator=(const NormalSpeedAtTheEnd&) = delete;
    ~NormalSpeedAtTheEnd() {
        if (!restored_) {
            clock_.timeScale = 1.0f;
        }
    }
    void Restore() {
        clock_.timeScale = 1.0f;
        restored_ = true;
    }

private:
    Time& clock_;
    bool restored_ = false;
};

}  // namespace

Routine HeroScript::StabSlowMo() {
    CameraManager& camera = *CameraManager::instance;
    camera.SwitchToStabCamera();
    Clock().timeScale = StrikeSlowMotion;
    NormalSpeedAtTheEnd normalSpeed(Clock());
    // A wait as long as the time scale itself is one second of real time.
    co_await Seconds(static_cast<double>(StrikeSlowMotion));
    normalSpeed.Restore();
    camera.SwitchToShoulderCamera();
    PlaySwishSound();
}

void HeroScript::StabCheck() { SendToTiger(TigerNames::StabHit); }

void HeroScript::EnemyDodgePos() { SendToTiger(TigerNames::DodgeIfWanted); }

Routine HeroScript::JumpAttackSlowMo() {
    StartRoutine(ShowWeaponTrail());
    CameraManager& camera = *CameraManager::instance;
    camera.SwitchToJumpAttackCamera();
    Clock().timeScale = StrikeSlowMotion;
    NormalSpeedAtTheEnd normalSpeed(Clock());
    co_await Seconds(static_cast<double>(StrikeSlowMotion));
    normalSpeed.Restore();
    camera.SwitchToShoulderCamera();
    Trail->StopSmoothly(1.0f);
    PlaySwishSound();
}

void HeroScript::JumpAttackCheck() { SendToTiger(TigerNames::JumpAttackHit); }

}  // namespace kestrava
