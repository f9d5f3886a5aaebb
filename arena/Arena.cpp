#include "arena/Arena.h"

#include <algorithm>
#include <string>

#include "arena/ArenaNames.h"
#include "arena/HealthUI.h"
#include "arena/RewardedAdManager.h"
#include "camera/CameraManager.h"
#include "engine/AudioSource.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/World.h"
#include "save/Common.h"
#include "services/ServiceNames.h"

// The match itself: creation and scene start, the frame, the wind, the handshake, health and
// the level results. The other concerns of Arena are in ArenaStalemate.cpp, ArenaEndless.cpp,
// ArenaTutorials.cpp and ArenaPause.cpp.
namespace kestrava {

namespace {
// Calm seconds of game time between two gusts (a gust's length is Arena::GustSeconds).
constexpr float CalmSeconds = 10.0f;
// The time score: 1000 less the game seconds the match took, never below 0.
constexpr double FullTimeScore = 1000.0;
}  // namespace

Arena* Arena::GetInstance() { return instance; }

void Arena::Awake() {
    Common::Init();
    A = GetComponent<AudioSource>();
    instance = this;
    if (Common::GetHeroLevel() >= 1) {
        TutorialEnabled = false;
    }
    if (TutorialEnabled) {
        return;  // the walk lesson starts the tiger
    }
    WalkTutorialDone = true;
    AttackTutorialDone = true;
    DodgeTutorialDone = true;
    Tiger->SendMessage(ArenaNames::StartAI, {}, SendMessageOptions::RequireReceiver);
}

void Arena::Start() {
    EndlessSharingPopup = false;
    Common::CheckSoundMute();
    LevelTime = static_cast<float>(Clock().time);
    ArenaCenter = GetTransform().Position();
    HeroStartingPos = GetWorld().Find(ArenaNames::HeroStartingPosition)->GetTransform().Position();
    TigerStartingPos = GetWorld().Find(ArenaNames::TigerStartingPosition)->GetTransform().Position();

    // The tiger's push in the tap contest: the hero level times 100, within the scene's range;
    // an endless match starts from its own value whatever the level.
    const float levelPush = static_cast<float>(static_cast<long long>(Common::GetHeroLevel()) * 100);
    StalemateTigerDecrementMax =
        std::max(std::min(levelPush, StalemateTigerDecrementMax), StalemateTigerDecrementMin);
    StalemateTigerDecrement = Lerp(StalemateTigerDecrementMin, StalemateTigerDecrementMax, 1.0f);
    if (EndlessMode) {
        StalemateTigerDecrement = EndlessModeStalemateTigerDecrementMax;
    }
}

Routine Arena::EnableWind() {
    Wind->SetActive(true);
    co_await Seconds(GustSeconds);
    Wind->SetActive(false);
    WindEnabled = true;
}

void Arena::Update() {
    if (PauseInBackground()) {
        return;
    }
    if (GetInput().KeyDown(Key::Escape)) {
        // The back key does one thing a frame: close the endless share panel, decline the offer,
        // or pause / resume. After an endless game over (and without the share panel) it does
        // nothing.
        if (EndlessMode && EndlessSharingPopup) {
            EndlessShareObject->SetActive(false);
            EndlessSharingPopup = false;
        } else if (AdPromptUI->ActiveSelf()) {
            // Back on the offer of a second chance turns it down, as its "no" does: it is no way
            // to play on at no health without ever dying.
            OnDontShowAdClick();
        } else if (!EndlessModeGameOver) {
            TogglePause();
        }
        return;
    }
    // The wind runs on game time: slow motion and pause stretch the cycle.
    if (WindEnabled) {
        WindTimer -= Clock().deltaTime;
        if (WindTimer <= 0.0f) {
            WindTimer = CalmSeconds;
            StartRoutine(EnableWind());
            WindEnabled = false;
        }
    }
    if (IsInStalemate) {
        StalemateStep();
    }
}

Vec3 Arena::GetSafePositionFromTiger() {
    return ArenaCenter + Radius * Normalize(Tiger->GetTransform().Position() - ArenaCenter);
}

void Arena::TigerWaiting() {
    TigerReady = true;
    RestartAIIfPossible();
}

void Arena::HeroWaiting() {
    HeroReady = true;
    RestartAIIfPossible();
}

bool Arena::BothAreReady() { return TigerReady && HeroReady; }

void Arena::RestartAIIfPossible() {
    if (!BothAreReady()) {
        return;
    }
    Hero->SendMessage(ArenaNames::RestartAI, {}, SendMessageOptions::DontRequireReceiver);
    Tiger->SendMessage(ArenaNames::RestartAI, {}, SendMessageOptions::DontRequireReceiver);
    TigerReady = false;
    HeroReady = false;
}

void Arena::HeroHurt() {
    Log::Write("HeroHurt");
    HeroHurtCount = std::max(HeroHurtCount - 1, 0);
    HeroHealth = std::max(HeroHealth - HeroDamage, 0);
    HeroHealthUI->UpdateHealth(HeroHealth);
    CheckForLowHealth();
    // In endless mode the first wound ends the run, unless a video can buy it back. A wound
    // that empties the bar was already handled above.
    if (EndlessMode && HeroHealth > 0) {
        const bool adReady = GetComponent<RewardedAdManager>()->IsReady();
        Log::Write(std::string("Is Ad Ready: ") + (adReady ? "True" : "False"));
        if (adReady) {
            OfferRewardedContinue();
        } else {
            EndEndlessRun();
        }
    }
}

void Arena::TigerHurt() {
    // The tiger's health has no floor: the bar simply shows empty below 0.
    TigerHealth -= TigerDamage;
    TigerHealthUI->UpdateHealth(TigerHealth);
    CheckForLowHealth();
    if (EndlessMode) {
        ++EndlessModeScore;
        EndlessModeScoreObject->SendMessage(ArenaNames::UpdateScore, EndlessModeScore,
                                            SendMessageOptions::RequireReceiver);
        // Already on while the last locket still flies: then that one flight counts for both.
        EndlessModeLocket->SetActive(true);
    }
}

void Arena::CheckForLowHealth() {
    if (HeroHealth <= 0) {
        if (GetComponent<RewardedAdManager>()->IsReady()) {
            OfferRewardedContinue();
        } else {
            Hero->SendMessage(ArenaNames::Die, {}, SendMessageOptions::DontRequireReceiver);
            if (EndlessMode) {
                EndEndlessRun();
            }
        }
    }
    if (TigerHealth <= 0) {
        Tiger->SendMessage(ArenaNames::Die, {}, SendMessageOptions::DontRequireReceiver);
    }
}

int Arena::GetTigerHealth() { return TigerHealth; }

int Arena::GetHeroHealth() { return HeroHealth; }

bool Arena::IsEndlessMode() { return EndlessMode; }

int Arena::GetEndlessModeScore() { return EndlessModeScore; }

void Arena::HeroTriedAttack() { ++HeroAttackCount; }

void Arena::UpdateLevelData() {
    LevelTime = static_cast<float>(
        std::clamp(static_cast<double>(LevelTime) - Clock().time + FullTimeScore, 0.0, FullTimeScore));
    Common::UpdateLevelData(static_cast<int>(LevelTime), HeroAttackCount, HeroHurtCount,
                            HeroHealth > TigerHealth);
}

void Arena::LoseWithoutContinue() {
    // The hero of a normal match dies; an endless run simply ends on its game-over panel.
    if (EndlessMode) {
        EndEndlessRun();
    } else {
        Hero->SendMessage(ArenaNames::Die, {}, SendMessageOptions::DontRequireReceiver);
    }
}

void Arena::EndEndlessRun() {
    EndlessModeGameOver = true;
    // The game service keeps every run's lockets beside the leaderboard (the game-over panel
    // shows the best of them); without the services object the run is only shown.
    if (GameObject* services = GetWorld().Find(ServiceNames::GameServicesObject)) {
        services->SendMessage(ServiceNames::PostEndlessRun, EndlessModeScore,
                              SendMessageOptions::DontRequireReceiver);
    }
    CameraManager::GetInstance()->ShowEndlessModeGameOver();
}

void Arena::OnDestroy() {
    if (instance == this) {
        instance = nullptr;
    }
}

const MessageTable& Arena::Messages() const {
    // The ad adapter reports by message; the scene's controls call the rest.
    static const MessageTable table(Component::Messages(),
                                    {
                                        Receive<&Arena::OnAdSuccess>(ArenaNames::OnAdSuccess),
                                        Receive<&Arena::OnAdError>(ArenaNames::OnAdError),
                                        Receive<&Arena::TogglePause>(ArenaNames::TogglePause),
                                        Receive<&Arena::OnShowAdClick>(ArenaNames::OnShowAdClick),
                                        Receive<&Arena::OnDontShowAdClick>(ArenaNames::OnDontShowAdClick),
                                        Receive<&Arena::RestartEndlessMode>(ArenaNames::RestartEndlessMode),
                                    });
    return table;
}

}  // namespace kestrava
