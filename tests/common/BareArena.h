#pragma once

#include <array>
#include <string>

#include "common/FighterRecorder.h"
#include "common/MessageJournal.h"
#include "common/SoundPlayerRecorder.h"

namespace kestrava {

class Arena;
class Camera;
class CameraManager;
class EndlessScoreDisplay;
class GameObject;
class HeadBobber;
class HealthUI;
class Image;
class LocketPopup;
class RewardedAdManager;
class Shake2;
class Shoulder;
class StalemateTapUI;
class Text;
class TweenTransform;
class Vignette;
class World;

namespace testing {

// A match scene with nothing but the arena's own pieces, for arena tests: the arena object with
// its music source and ad adapter at the centre, "HeroStartingPosition" and "TigerStartingPosition"
// 3 units either side, hero and tiger objects with recorders in place of their controllers, two
// health bars of ten segments, the tap panel with its meter and recorded sound players, the
// endless HUD (score display, locket popup and its icon), the help prompts, the pause, offer and
// "saved" panels, the endless share panel, and the camera director with everything it works: the
// rig "IdleCamera" (shoulder follow made before the rig tween), the main camera below it (head
// bob, shake, vignette; it draws every layer, the fighters' layer 8 alone in layered mode), the
// background camera, the shot anchors (two stab, two front, two jump-attack, each at its own
// place and heading), the overlays and pictures (hurt overlay, claw and bite marks, three tiger
// slashes and the two stalemate slashes, the black flash, the focus effect; the overlay, the bite
// mark and the flash hide themselves as in the game's scenes), three objects to
// hide at the end of a match and the endless game-over panel. Every prompt, panel and picture
// starts switched off. The fighters are on layer 8. The scene values of the tap contest: the
// tiger's push between 50 and 150, 100 at the start of an endless match, tap pitch 0.8 to 1.4.
//
// The components wake when the constructor returns, so Common must be attached to `world` first
// (the arena reads the save at creation).
class BareArena {
public:
    // Puts a camera director (or a test's kind of director) on the director's object.
    using AddDirector = CameraManager& (*)(GameObject& object);

    explicit BareArena(World& world, bool endless = false, AddDirector addDirector = nullptr);
    BareArena(const BareArena&) = delete;
    BareArena& operator=(const BareArena&) = delete;

    // Every message the recorders heard, in order ("Tiger: StartAI").
    MessageJournal journal;

    Arena* arena = nullptr;
    GameObject* arenaObject = nullptr;
    RewardedAdManager* ads = nullptr;
    GameObject* hero = nullptr;
    GameObject* tiger = nullptr;
    HealthUI* heroHealth = nullptr;
    HealthUI* tigerHealth = nullptr;
    GameObject* stalematePanel = nullptr;
    StalemateTapUI* tapPanel = nullptr;
    Image* meter = nullptr;
    EndlessScoreDisplay* scoreDisplay = nullptr;
    Text* scoreText = nullptr;
    Text* scoreFlare = nullptr;
    LocketPopup* locket = nullptr;
    GameObject* locketIcon = nullptr;
    CameraManager* camera = nullptr;
    Text* gameOverScore = nullptr;
    GameObject* rig = nullptr;
    Shoulder* shoulder = nullptr;
    TweenTransform* rigTween = nullptr;
    Camera* mainCamera = nullptr;
    Camera* bgCamera = nullptr;
    HeadBobber* headBob = nullptr;
    Shake2* shake = nullptr;
    Vignette* vignette = nullptr;

    // The layer of the fighters, drawn alone by the main camera in layered mode.
    static constexpr int FighterLayer = 8;

    // How many segments of a bar are on.
    static int ShownSlots(const HealthUI& bar);
    // Whether the object the arena or the director names is switched on.
    static bool On(const GameObject* object);
};

}  // namespace testing
}  // namespace kestrava
