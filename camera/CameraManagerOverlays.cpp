#include <string>

#include "arena/Arena.h"
#include "camera/CameraManager.h"
#include "camera/HeadBobber.h"
#include "camera/Shake2.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "engine/ui/Text.h"
#include "save/Common.h"
#include "save/SceneNames.h"

// The director's screen effects: the shake and the head bob of the main camera, the hurt
// effects of both fighters, the end of a match and the endless-mode game-over panel. The rest of
// CameraManager is in CameraManager.cpp and CameraManagerStalemate.cpp.
namespace kestrava {

namespace {

// The head bob stays off this long after a shake, seconds of game time.
constexpr double ShakeSeconds = 1.0;
// The achievements screen follows this long after a match has ended, seconds of game time.
constexpr double EndOfMatchSeconds = 5.0;

}  // namespace

void CameraManager::EnableBobbing(bool status) {
    MainCamera->GetGameObject().SendMessage(HeadBobber::EnableBobbingMessage, status,
                                            SendMessageOptions::RequireReceiver);
}

Routine CameraManager::Shake() {
    SetHeadBob(false);
    ShakeMainCamera();
    co_await Seconds(ShakeSeconds);
    SetHeadBob(true);
}

void CameraManager::NormalHurtEffect() {
    HurtOverlay->SetActive(true);
    ClawMark->SetActive(true);
    // The claw is drawn mirrored half of the time.
    ClawMark->GetTransform().localScale.x = GetRandom().Value() < 0.5f ? -1.0f : 1.0f;
    StartRoutine(Shake());
}

void CameraManager::TigerNormalHurtEffect() {
    GameObject& slash =
        *TigerSlashes[static_cast<std::size_t>(GetRandom().Range(0, static_cast<int>(TigerSlashes.size())))];
    slash.SetActive(true);
    TurnAboutZ(slash, static_cast<float>(GetRandom().Value() < 0.5f ? SlashDown : SlashAcross));
    StartRoutine(Shake());
}

Routine CameraManager::ShowGameOver() { return EndMatch(); }

Routine CameraManager::ShowGameWin() { return EndMatch(); }

Routine CameraManager::EndMatch() {
    HideObjectsOnComplete();
    Arena::instance->UpdateLevelData();
    // The winner's last shot stays up meanwhile; the routine runs on the winner's object, so the
    // screen does not change if that object is switched off before the end.
    co_await Seconds(EndOfMatchSeconds);
    SwitchToAchievementScene();
}

void CameraManager::ShowEndlessModeGameOver() {
    EndlessGameOverObject->SetActive(true);
    const int score = Arena::instance->GetEndlessModeScore();
    EndlessGameOverScoreText->text = std::to_string(score);
    // Nothing to share without a locket.
    const bool scored = score != 0;
    EndlessGameOverScoreBg->SetActive(scored);
    EndlessGameOverNoScoreBg->SetActive(!scored);
    EndlessGameOverShareButton->SetActive(scored);
    Clock().timeScale = 0.0f;
}

void CameraManager::HideEndlessModeGameOver() {
    BlackFlash();
    HurtOverlay->SetActive(false);
    EndlessGameOverObject->SetActive(false);
    Clock().timeScale = 1.0f;
}

void CameraManager::HideObjectsOnComplete() {
    for (GameObject* object : HideOnGameComplete) {
        object->SetActive(false);
    }
}

void CameraManager::SwitchToAchievementScene() {
    Common::ComingFromGame = true;
    if (!Arena::instance->IsEndlessMode()) {
        Common::ShowLoadingAndSwitchTo(SceneNames::Achievements);
    }
}

void CameraManager::SetHeadBob(bool on) { MainCamera->GetComponent<HeadBobber>()->SetEnabled(on); }

void CameraManager::ShakeMainCamera() {
    MainCamera->GetGameObject().SendMessage(Shake2::ShakeMessage, {}, SendMessageOptions::RequireReceiver);
}

void CameraManager::TurnAboutZ(GameObject& picture, float degrees) {
    picture.GetTransform().localRotation = Quat::AngleAxis(degrees, Vec3::Forward());
}

}  // namespace kestrava
