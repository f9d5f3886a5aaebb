#include "camera/CameraManager.h"

#include <string>

#include "arena/Arena.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/ui/Text.h"

namespace kestrava {

CameraManager* CameraManager::GetInstance() { return instance; }

void CameraManager::Awake() { instance = this; }

void CameraManager::BlackFlash() { StalemateFlash->SetActive(true); }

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

void CameraManager::OnDestroy() {
    if (instance == this) {
        instance = nullptr;
    }
}

const MessageTable& CameraManager::Messages() const {
    // The endless panel's restart control calls the hide.
    static const MessageTable table(
        Component::Messages(),
        {
            Receive<&CameraManager::HideEndlessModeGameOver>("HideEndlessModeGameOver"),
        });
    return table;
}

}  // namespace kestrava
