#pragma once

#include <array>
#include <string>

#include "common/FighterRecorder.h"
#include "common/MessageJournal.h"
#include "common/SoundPlayerRecorder.h"

namespace kestrava {

class Arena;
class CameraManager;
class EndlessScoreDisplay;
class GameObject;
class HealthUI;
class Image;
class LocketPopup;
class RewardedAdManager;
class StalemateTapUI;
class Text;
class World;

namespace testing {

// A match scene with nothing but the arena's own pieces, for arena tests: the arena object with
// its music source and ad adapter at the centre, "HeroStartingPosition" and "TigerStartingPosition"
// 3 units either side, hero and tiger objects with recorders in place of their controllers, two
// health bars of ten segments, the tap panel with its meter and recorded sound players, the
// endless HUD (score display, locket popup and its icon), the help prompts, the pause, offer and
// "saved" panels, the endless share panel, and the camera director with its endless game-over
// panel. Every prompt and panel starts switched off. The scene values of the tap contest: the
// tiger's push between 50 and 150, 100 at the start of an endless match, tap pitch 0.8 to 1.4.
//
// The components wake when the constructor returns, so Common must be attached to `world` first
// (the arena reads the save at creation).
class BareArena {
public:
    explicit BareArena(World& world, bool endless = false);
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

    // How many segments of a bar are on.
    static int ShownSlots(const HealthUI& bar);
    // Whether the object the arena or the director names is switched on.
    static bool On(const GameObject* object);
};

}  // namespace testing
}  // namespace kestrava
