#include "common/BareArena.h"

#include "arena/Arena.h"
#include "arena/EndlessScoreDisplay.h"
#include "arena/HealthUI.h"
#include "arena/LocketPopup.h"
#include "arena/PauseUI.h"
#include "arena/RewardedAdManager.h"
#include "arena/StalemateTapUI.h"
#include "camera/CameraManager.h"
#include "camera/HeadBobber.h"
#include "camera/Shake2.h"
#include "camera/Shoulder.h"
#include "camera/TweenTransform.h"
#include "effects/BiteMark.h"
#include "effects/HurtOverlay.h"
#include "effects/ImageFadeToBlack.h"
#include "engine/AudioSource.h"
#include "engine/Camera.h"
#include "engine/Vignette.h"
#include "engine/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace kestrava::testing {

namespace {

// Callers go on to add components and children to the returned object. Those children keep their
// own switch on, so turning this one object on shows the whole group.
GameObject& Off(World& world, const std::string& name, GameObject* parent = nullptr) {
    GameObject& object = world.CreateObject(name, parent);
    object.SetActive(false);
    return object;
}

// Makes a bar with ten slots as its children, all switched on, which ShownSlots counts as 10. Slot
// names carry the bar's name, as in HeroHealthSlot0, so the two bars' slots stay apart.
HealthUI& Bar(World& world, const std::string& name, GameObject& hud) {
    GameObject& object = world.CreateObject(name, &hud);
    HealthUI& bar = object.AddComponent<HealthUI>();
    for (int i = 0; i < 10; ++i) {
        bar.Slots.push_back(&world.CreateObject(name + "Slot" + std::to_string(i), &object));
    }
    return bar;
}

// A shot's anchor: where its camera stands and which way it looks.
GameObject& Anchor(World& world, const std::string& name, Vec3 position, float heading) {
    // An anchor has no camera of its own; it only holds a pose, with a fixed pitch of 10 degrees
    // and the heading as yaw.
    GameObject& anchor = world.CreateObject(name);
    anchor.GetTransform().localPosition = position;
    anchor.GetTransform().localRotation = Quat::Euler(10.0f, heading, 0.0f);
    return anchor;
}

}  // namespace

// The endless flag ends up only in the arena's EndlessMode. Both modes get the same objects,
// including the score display and the endless game-over panel.
BareArena::BareArena(World& world, bool endless, AddDirector addDirector) {
    // Held until the constructor returns, so no component wakes while its fields are still unset.
    // Anything that must be in place at waking has to be assigned within this scope.
    World::BuildScope scope(world);

    hero = &world.CreateObject("Hero");
    hero->GetTransform().localPosition = {0.0f, 0.0f, -3.0f};
    // Recorders write through this pointer, so the journal must outlive their use of it.
    hero->AddComponent<FighterRecorder>().journal = &journal;
    tiger = &world.CreateObject("Tiger");
    tiger->GetTransform().localPosition = {0.0f, 0.0f, 3.0f};
    tiger->AddComponent<FighterRecorder>().journal = &journal;
    hero->layer = FighterLayer;
    tiger->layer = FighterLayer;
    // The markers stand exactly where the fighters start, 6 apart. No pointer to them is kept
    // here, so they have to be found through the world and their names matter.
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

    // The camera: the rig, with the follow made before the tween, the main camera below it and the
    // background camera.
    rig = &world.CreateObject("IdleCamera");
    // Late updates run in the order the components were added. The tween therefore writes the
    // rig's place after the follow and wins while a move runs; swapped, the follow would overwrite
    // every step of it.
    shoulder = &rig->AddComponent<Shoulder>();
    rigTween = &rig->AddComponent<TweenTransform>();
    // As a child of the rig it is carried along by the follow and the tween, while a change to its
    // own local transform leaves the rig's pose alone.
    GameObject& main = world.CreateObject("MainCamera", rig);
    mainCamera = &main.AddComponent<Camera>();
    headBob = &main.AddComponent<HeadBobber>();
    shake = &main.AddComponent<Shake2>();
    vignette = &main.AddComponent<Vignette>();
    GameObject& background = world.CreateObject("BgCamera");
    bgCamera = &background.AddComponent<Camera>();
    bgCamera->depth = -1.0f;
    // All layers but the fighters', while FocusLayer below is the fighters' layer alone, so the
    // two masks never overlap.
    bgCamera->layerMask = Camera::AllLayers & ~Camera::LayerBit(FighterLayer);
    bgCamera->SetEnabled(false);

    // The camera director, its shots and its pictures.
    GameObject& director = world.CreateObject("CameraManager");
    // A test can pass a function that adds its own kind of director; whatever it returns gets the
    // same wiring as the plain one.
    camera = addDirector ? &addDirector(director) : &director.AddComponent<CameraManager>();
    CameraManager& c = *camera;
    c.HeroHeadTransform = &world.CreateObject("HeroHead", hero);
    c.IdleCamera = rig;
    c.MainCamera = mainCamera;
    c.BgCamera = bgCamera;
    c.DefaultLayerMask = Camera::AllLayers;
    c.FocusLayer = Camera::LayerBit(FighterLayer);
    // Each list holds two anchors with clearly different poses, so the camera's place tells which
    // one was used.
    c.StabCamTransforms = {&Anchor(world, "StabCam0", {1.0f, 1.2f, -1.5f}, 30.0f),
                           &Anchor(world, "StabCam1", {-1.0f, 1.4f, -1.0f}, -40.0f)};
    c.FrontCamTransforms = {&Anchor(world, "FrontCam0", {2.0f, 1.0f, 0.5f}, -90.0f),
                            &Anchor(world, "FrontCam1", {-2.0f, 1.1f, 0.5f}, 90.0f)};
    c.JumpAttackCamTransforms = {&Anchor(world, "JumpAttackCam0", {0.5f, 2.0f, -2.0f}, 15.0f),
                                 &Anchor(world, "JumpAttackCam1", {-0.5f, 2.2f, -2.5f}, -15.0f)};
    c.DodgeCamTransform = &Anchor(world, "DodgeCam", {3.5f, 1.5f, -1.0f}, -70.0f);
    c.TigerRoarCamTransform = &Anchor(world, "TigerRoarCam", {0.0f, 1.3f, 1.0f}, 0.0f);
    c.HeroStalemateCam = &Anchor(world, "HeroStalemateCam", {1.5f, 1.0f, -2.0f}, -20.0f);
    c.TigerStalemateCam = &Anchor(world, "TigerStalemateCam", {-1.5f, 1.0f, 2.0f}, 160.0f);
    c.TigerFailStalemateCam = &Anchor(world, "TigerFailStalemateCam", {0.0f, 2.0f, -0.5f}, 0.0f);
    // The pictures that clear themselves: the overlay fades out over 1 s, the bite mark goes after
    // 0.5 s, the black flash shows for 0.1 s and fades out over 0.3 s.
    c.HurtOverlay = &Off(world, "HurtOverlay", &hud);
    c.HurtOverlay->AddComponent<CanvasGroup>();
    c.HurtOverlay->AddComponent<kestrava::HurtOverlay>();
    // Unlike its neighbours it gets no component to clear it, so whoever shows it must also hide
    // it.
    c.ClawMark = &Off(world, "ClawMark", &hud);
    c.BiteMark = &Off(world, "BiteMark", &hud);
    c.BiteMark->AddComponent<kestrava::BiteMark>();
    c.StalemateFlash = &Off(world, "StalemateFlash", &hud);
    c.StalemateFlash->AddComponent<Image>().color = Color::Black();
    auto& flash = c.StalemateFlash->AddComponent<ImageFadeToBlack>();
    flash.AutoFade = true;
    flash.AutoFadeTime = 0.1f;
    flash.FadeTime = 0.3f;
    flash.DisableOnFadeOut = true;
    c.FocusFx = &Off(world, "FocusFx", &hud);
    for (int i = 0; i < 3; ++i) {
        c.TigerSlashes.push_back(&Off(world, "TigerSlash" + std::to_string(i), &hud));
    }
    for (int i = 0; i < 2; ++i) {
        c.TigerStalemateSlashes.push_back(&Off(world, "TigerStalemateSlash" + std::to_string(i), &hud));
    }
    c.GameOverText = &Off(world, "GameOverText", &hud);
    c.GameWinText = &Off(world, "GameWinText", &hud);
    // What a finished match hides: the health bars and the match's controls.
    c.HideOnGameComplete = {&heroHealth->GetGameObject(), &tigerHealth->GetGameObject(),
                            &world.CreateObject("PauseButton", &hud)};

    // The endless game-over panel.
    GameObject& panel = Off(world, "EndlessGameOver", &hud);
    c.EndlessGameOverObject = &panel;
    gameOverScore = &world.CreateObject("EndlessGameOverScore", &panel).AddComponent<Text>();
    c.EndlessGameOverScoreText = gameOverScore;
    c.EndlessGameOverShareButton = &world.CreateObject("EndlessGameOverShare", &panel);
    // Both backgrounds start switched on under the hidden panel, so finding one of them off means
    // that something chose between them.
    c.EndlessGameOverScoreBg = &world.CreateObject("EndlessGameOverScoreBg", &panel);
    c.EndlessGameOverNoScoreBg = &world.CreateObject("EndlessGameOverNoScoreBg", &panel);

    // The arena, at the centre of the circle.
    arenaObject = &world.CreateObject("Arena");
    AudioSource& music = arenaObject->AddComponent<AudioSource>();
    // Without this the music could start by itself as the object wakes.
    music.playOnAwake = false;
    ads = &arenaObject->AddComponent<RewardedAdManager>();
    ads->GameId = "kestrava-test";
    arena = &arenaObject->AddComponent<Arena>();
    Arena& a = *arena;
    a.EndlessMode = endless;
    a.Wind = &Off(world, "Wind");
    a.Hero = hero;
    a.Tiger = tiger;
    // Each entry pairs the address of a field with an object name, and the body fills that field
    // with a hidden child of the HUD. Only the first entry spells out std::pair; the rest take its
    // type, so they must be fields of the same pointer type. Three names are shorter than their
    // fields, such as AdPrompt for AdPromptUI.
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
        // These stay switched on and outside the HUD. They write to the fighters' journal, so a
        // test can check a sound's order against a fighter's calls.
        GameObject& player = world.CreateObject(name);
        player.AddComponent<SoundPlayerRecorder>().journal = &journal;
        *field = &player;
    }
    a.StalemateTapSoundPitchMin = 0.8f;
    a.StalemateTapSoundPitchMax = 1.4f;
    // Both upper limits, 150 and the endless 100, must stay above this lower one.
    a.StalemateTigerDecrementMin = 50.0f;
    a.StalemateTigerDecrementMax = 150.0f;
    a.EndlessModeStalemateTigerDecrementMax = 100.0f;
}

// Counts the slots' own switches, so a bar that is itself hidden still reports its slots: with 7
// of 10 on, the result is 7. A null slot is not allowed.
int BareArena::ShownSlots(const HealthUI& bar) {
    int shown = 0;
    for (const GameObject* slot : bar.Slots) {
        shown += slot->ActiveSelf() ? 1 : 0;
    }
    return shown;
}

// Null counts as off. Only the object's own switch is read, so a child left on under a hidden
// panel still gives true.
bool BareArena::On(const GameObject* object) { return object && object->ActiveSelf(); }

}  // namespace kestrava::testing
