#include "common/BareArena.h"

#include "arena/Arena.h"
#include "arena/EndlessScoreDisplay.h"
#include "arena/HealthUI.h"
#include "arena/LocketPopup.h"
#include "arena/PauseUI.h"
#include "arena/RewardedAdManager.h"
#include "arena/StalemateTapUI.h"
#include "camera/CameraManager.h"
#include "engine/AudioSource.h"
#include "engine/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace kestrava::testing {

namespace {

GameObject& Off(World& world, const std::string& name, GameObject* parent = nullptr) {
    GameObject& object = world.CreateObject(name, parent);
    object.SetActive(false);
    return object;
}

HealthUI& Bar(World& world, const std::string& name, GameObject& hud) {
    GameObject& object = world.CreateObject(name, &hud);
    HealthUI& bar = object.AddComponent<HealthUI>();
    for (int i = 0; i < 10; ++i) {
        bar.Slots.push_back(&world.CreateObject(name + "Slot" + std::to_string(i), &object));
    }
    return bar;
}

}  // namespace

BareArena::BareArena(World& world, bool endless) {
    World::BuildScope scope(world);

    hero = &world.CreateObject("Hero");
    hero->GetTransform().localPosition = {0.0f, 0.0f, -3.0f};
    hero->AddComponent<FighterRecorder>().journal = &journal;
    tiger = &world.CreateObject("Tiger");
    tiger->GetTransform().localPosition = {0.0f, 0.0f, 3.0f};
    tiger->AddComponent<FighterRecorder>().journal = &journal;
    world.CreateObject("HeroStartingPosition").GetTransform().localPosition = {0.0f, 0.0f, -3.0f};
    world.CreateObject("TigerStartingPosition").GetTransform().localPosition = {0.0f, 0.0f, 3.0f};

    GameObject& hud = world.CreateObject("HUD");
    hud.AddComponent<Canvas>();
    heroHealth = &Bar(world, "HeroHealth", hud);
    tigerHealth = &Bar(world, "TigerHealth", hud);

    // The tap panel: its icon, its percentage picture and the meter that decides the contest.
    stalematePanel = &Off(world, "StalematePanel", &hud);
    tapPanel = &stalematePanel->AddComponent<StalemateTapUI>();
    tapPanel->Icon = &world.CreateObject("TapIcon", stalematePanel).AddComponent<Image>();
    tapPanel->Perc = &world.CreateObject("TapPerc", stalematePanel).AddComponent<Image>();
    tapPanel->Perc->color = {0.9f, 0.6f, 0.1f, 0.8f};
    meter = &world.CreateObject("TapMeter", stalematePanel).AddComponent<Image>();
    meter->fillMethod = FillMethod::Radial;

    // The endless HUD.
    GameObject& score = world.CreateObject("EndlessScore", &hud);
    scoreDisplay = &score.AddComponent<EndlessScoreDisplay>();
    scoreText = &world.CreateObject("ScoreText", &score).AddComponent<Text>();
    scoreFlare = &world.CreateObject("ScoreFlare", &score).AddComponent<Text>();
    scoreDisplay->Text1 = scoreText;
    scoreDisplay->Text2 = scoreFlare;
    locketIcon = &world.CreateObject("LocketIcon", &hud);
    locketIcon->GetTransform().localPosition = {800.0f, 450.0f, 0.0f};
    GameObject& locketObject = Off(world, "LocketPopup", &hud);
    locket = &locketObject.AddComponent<LocketPopup>();
    locket->LocketUITransform = &locketIcon->GetTransform();

    // The camera director and its endless game-over panel.
    GameObject& director = world.CreateObject("CameraManager");
    camera = &director.AddComponent<CameraManager>();
    camera->HurtOverlay = &Off(world, "HurtOverlay", &hud);
    camera->StalemateFlash = &Off(world, "StalemateFlash", &hud);
    GameObject& panel = Off(world, "EndlessGameOver", &hud);
    camera->EndlessGameOverObject = &panel;
    gameOverScore = &world.CreateObject("EndlessGameOverScore", &panel).AddComponent<Text>();
    camera->EndlessGameOverScoreText = gameOverScore;
    camera->EndlessGameOverShareButton = &world.CreateObject("EndlessGameOverShare", &panel);
    camera->EndlessGameOverScoreBg = &world.CreateObject("EndlessGameOverScoreBg", &panel);
    camera->EndlessGameOverNoScoreBg = &world.CreateObject("EndlessGameOverNoScoreBg", &panel);

    // The arena, at the centre of the circle.
    arenaObject = &world.CreateObject("Arena");
    AudioSource& music = arenaObject->AddComponent<AudioSource>();
    music.playOnAwake = false;
    ads = &arenaObject->AddComponent<RewardedAdManager>();
    ads->GameId = "kestrava-test";
    arena = &arenaObject->AddComponent<Arena>();
    Arena& a = *arena;
    a.EndlessMode = endless;
    a.Wind = &Off(world, "Wind");
    a.Hero = hero;
    a.Tiger = tiger;
    for (auto [field, name] : {std::pair{&a.WalkHelpText, "WalkHelpText"},
                               {&a.WalkHelpIndicator, "WalkHelpIndicator"},
                               {&a.AttackHelpIndicator, "AttackHelpIndicator"},
                               {&a.DodgeHelpIndicator, "DodgeHelpIndicator"},
                               {&a.AttackHelpFeedback, "AttackHelpFeedback"},
                               {&a.AttackDisabledFeedback, "AttackDisabledFeedback"},
                               {&a.DodgeLeftHelpFeedback, "DodgeLeftHelpFeedback"},
                               {&a.DodgeRightHelpFeedback, "DodgeRightHelpFeedback"},
                               {&a.DodgeMessage, "DodgeMessage"},
                               {&a.StalemateHelpText, "StalemateHelpText"},
                               {&a.EndlessShareObject, "EndlessShare"},
                               {&a.AdPromptUI, "AdPrompt"},
                               {&a.AdSaveUI, "AdSave"}}) {
        *field = &Off(world, name, &hud);
    }
    a.PauseUI = &Off(world, "PausePanel", &hud);
    a.PauseUI->AddComponent<kestrava::PauseUI>();
    a.HeroHealthUI = heroHealth;
    a.TigerHealthUI = tigerHealth;
    a.EndlessModeScoreObject = &score;
    a.EndlessModeLocket = &locketObject;
    a.StalemateUIObject = stalematePanel;
    a.StalemateUIImage = meter;
    for (auto [field, name] : {std::pair{&a.StalemateSoundSource, "StalemateSound"},
                               {&a.StalemateTapSoundSource, "StalemateTapSound"},
                               {&a.StalemateAfterSoundSource, "StalemateAfterSound"}}) {
        GameObject& player = world.CreateObject(name);
        player.AddComponent<SoundPlayerRecorder>().journal = &journal;
        *field = &player;
    }
    a.StalemateTapSoundPitchMin = 0.8f;
    a.StalemateTapSoundPitchMax = 1.4f;
    a.StalemateTigerDecrementMin = 50.0f;
    a.StalemateTigerDecrementMax = 150.0f;
    a.EndlessModeStalemateTigerDecrementMax = 100.0f;
}

int BareArena::ShownSlots(const HealthUI& bar) {
    int shown = 0;
    for (const GameObject* slot : bar.Slots) {
        shown += slot->ActiveSelf() ? 1 : 0;
    }
    return shown;
}

bool BareArena::On(const GameObject* object) { return object && object->ActiveSelf(); }

}  // namespace kestrava::testing
