#pragma once

#include "engine/Component.h"

namespace kestrava {

class GameObject;
class Text;

// The camera director of a match scene, reached through `instance`. This holds the endless-mode
// game-over panel and the black flash; the duel's shots, the stalemate shots, the shake and the
// hurt and end-of-match overlays join it with the camera work.
class CameraManager : public Component {
public:
    KESTRAVA_COMPONENT(CameraManager)

    // The director of the current match scene; set at creation, cleared when its object goes.
    static inline CameraManager* instance = nullptr;

    // The full-screen hurt overlay.
    GameObject* HurtOverlay = nullptr;
    // The black flash; it hides itself once shown.
    GameObject* StalemateFlash = nullptr;
    // The endless-mode game-over panel, its score, its share control and its two backgrounds.
    GameObject* EndlessGameOverObject = nullptr;
    Text* EndlessGameOverScoreText = nullptr;
    GameObject* EndlessGameOverShareButton = nullptr;
    GameObject* EndlessGameOverScoreBg = nullptr;
    GameObject* EndlessGameOverNoScoreBg = nullptr;

    // The director of the current match scene.
    static CameraManager* GetInstance();

    // Becomes the instance.
    void Awake() override;
    // Shows the black flash.
    virtual void BlackFlash();
    // The endless run is over: the panel with the score (sharing only for a score above 0), and
    // the game freezes behind it (time scale 0).
    virtual void ShowEndlessModeGameOver();
    // The panel's restart: a black flash, the hurt overlay and the panel hidden, time scale 1.
    virtual void HideEndlessModeGameOver();

    // Forgets `instance` when this director goes.
    void OnDestroy() override;
    const MessageTable& Messages() const override;
};

}  // namespace kestrava
