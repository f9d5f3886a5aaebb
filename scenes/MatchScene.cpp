#include "scenes/MatchScene.h"

#include <string>
#include <utility>

#include "arena/Arena.h"
#include "arena/ArenaNames.h"
#include "arena/EndlessScoreDisplay.h"
#include "arena/HealthUI.h"
#include "arena/LocketPopup.h"
#include "arena/PauseUI.h"
#include "arena/RewardedAdManager.h"
#include "arena/StalemateTapUI.h"
#include "arena/WalkHandAnimationEventListener.h"
#include "arena/WalkTutorialButton.h"
#include "camera/CameraManager.h"
#include "camera/HeadBobber.h"
#include "camera/Shake2.h"
#include "camera/Shoulder.h"
#include "camera/TweenTransform.h"
#include "effects/AutoDisable.h"
#include "effects/BiteMark.h"
#include "effects/HurtOverlay.h"
#include "effects/ImageFadeToBlack.h"
#include "effects/MuteProxy.h"
#include "effects/RandomSoundPlayer.h"
#include "engine/AnimationGraph.h"
#include "engine/Animator.h"
#include "engine/AudioSource.h"
#include "engine/Camera.h"
#include "engine/Files.h"
#include "engine/Log.h"
#include "engine/MusicManager.h"
#include "engine/Vignette.h"
#include "engine/WeaponTrail.h"
#include "engine/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiEvents.h"
#include "hero/AnimationEventHandler.h"
#include "hero/HeroInputController.h"
#include "hero/HeroScript.h"
#include "scenes/Assets.h"
#include "scenes/EndlessRestartControl.h"
#include "scenes/MatchSceneValues.h"
#include "tiger/GameBehaviours.h"
#include "tiger/Tiger.h"
#include "tiger/TigerAnimationEventHandler.h"

namespace kestrava {

namespace V = MatchSceneValues;

namespace {

// Object names looked up by name elsewhere.
constexpr std::string_view HeroStartingPositionName = "HeroStartingPosition";
constexpr std::string_view TigerStartingPositionName = "TigerStartingPosition";

GameObject& Off(World& world, const std::string& name, GameObject* parent = nullptr) {
    GameObject& object = world.CreateObject(name, parent);
    object.SetActive(false);
    return object;
}

// A sound player: its own source, one or more clips picked at random.
GameObject& Sound(World& world, const std::string& name, std::initializer_list<const char*> clips,
                  GameObject* parent = nullptr) {
    GameObject& object = world.CreateObject(name, parent);
    object.AddComponent<AudioSource>().playOnAwake = false;
    RandomSoundPlayer& player = object.AddComponent<RandomSoundPlayer>();
    for (const char* clip : clips) {
        player.Clips.emplace_back(clip);
    }
    return object;
}

// Lays `object` out in its parent's rectangle (the parent is the canvas or a laid-out panel).
GameObject& Place(GameObject& object, const V::UiRect& place) {
    RectTransform& rect = object.AddComponent<RectTransform>();
    rect.SetAnchor(place.anchor);
    rect.pivot = place.pivot;
    rect.sizeDelta = place.size;
    rect.SetAnchoredPosition(place.position);
    return object;
}

// A control: a picture that catches the tap and a button that calls `operation` on `target`,
// laid out at `place`.
GameObject& Control(World& world, const std::string& name, GameObject& parent, GameObject* target,
                    std::string operation, const V::UiRect& place) {
    GameObject& object = world.CreateObject(name, &parent);
    Place(object, place);
    object.AddComponent<Image>();
    Button& button = object.AddComponent<Button>();
    button.operation = std::move(operation);
    button.target = target;
    return object;
}

HealthUI& Bar(World& world, const std::string& name, GameObject& hud) {
    GameObject& object = world.CreateObject(name, &hud);
    HealthUI& bar = object.AddComponent<HealthUI>();
    bar.MaxHealth = V::MaxHealth;
    for (int i = 0; i < V::HealthSlots; ++i) {
        bar.Slots.push_back(&world.CreateObject(name + "Slot" + std::to_string(i), &object));
    }
    return bar;
}

GameObject& Anchor(World& world, const std::string& name, const V::Shot& shot) {
    GameObject& anchor = world.CreateObject(name);
    anchor.GetTransform().localPosition = shot.position;
    anchor.GetTransform().localRotation = Quat::Euler(V::ShotPitch, shot.heading, 0.0f);
    return anchor;
}

// The fighter's graph from the asset folder. A graph that cannot be had leaves the model
// standing, with one line saying why.
void LoadGraph(Animator& animator, std::string_view asset) {
    const std::string path = AssetPath(asset);
    AnimationGraphLoad load = AnimationGraph::Load(path, GameBehaviours());
    if (!load) {
        Log::Write("Animation graph " + path + " not loaded: " + load.error);
        return;
    }
    animator.SetGraph(load);
}

// The tapping hand of the walk hint: one tap, then the event that hands over to the other side.
constexpr std::string_view WalkHandGraph = R"json({
  "note": "A hand taps its half of the screen once; the hint then moves to the other half.",
  "entry": "Tap",
  "parameters": {},
  "clips": {"Tap": {"length": 1.0, "events": [{"time": 1.0, "event": "AnimationComplete"}]}},
  "states": {"Tap": {"clip": "Tap"}},
  "transitions": []
})json";

// The walk hint: both touch zones and a tapping hand over each, taking turns.
void WalkHint(World& world, GameObject& indicator) {
    WalkTutorialButton& hint = indicator.AddComponent<WalkTutorialButton>();
    hint.LeftSquare = &world.CreateObject("WalkLeftZone", &indicator).AddComponent<Image>();
    hint.RightSquare = &world.CreateObject("WalkRightZone", &indicator).AddComponent<Image>();
    auto hand = [&](const char* name, std::string_view done) {
        GameObject& object = Off(world, name, &indicator);
        object.AddComponent<Animator>().SetGraph(
            AnimationGraph::Parse(WalkHandGraph, "walk-hand.json", GameBehaviours()));
        WalkHandAnimationEventListener& listener = object.AddComponent<WalkHandAnimationEventListener>();
        listener.Callback = std::string(done);
        listener.CallbackTarget = &indicator;
        return &object;
    };
    hint.LeftHand = hand("WalkLeftHand", ArenaNames::LeftHandAnimationComplete);
    hint.RightHand = hand("WalkRightHand", ArenaNames::RightHandAnimationComplete);
}

// An overlay picture that hides itself `seconds` of game time after each showing.
GameObject& Fleeting(World& world, const std::string& name, GameObject& hud, float seconds) {
    GameObject& object = Off(world, name, &hud);
    object.AddComponent<AutoDisable>().Timeout = seconds;
    return object;
}

// Face `from` towards `to` on the ground.
void Face(GameObject& object, Vec3 from, Vec3 to) {
    object.GetTransform().localPosition = from;
    object.GetTransform().localRotation = Quat::LookRotation(to - from);
}

}  // namespace

void BuildGameScene(World& world) { BuildMatchScene(world, false); }

void BuildEndlessScene(World& world) { BuildMatchScene(world, true); }

void BuildMatchScene(World& world, bool endless) {
    World::BuildScope scope(world);

    // The controls act on taps before the fighters read the fingers.
    world.CreateObject("EventSystem").AddComponent<UiEvents>();
    // The match music runs on from the menu; the arena's own source plays the duel's music.
    // The sound-mute switch reaches the music through the proxy beside it.
    GameObject& musicObject = world.CreateObject(std::string(MusicManager::ObjectName));
    musicObject.AddComponent<MusicManager>();
    musicObject.AddComponent<MuteProxy>();

    // --- Fighters and their places on the circle ---

    GameObject& hero = world.CreateObject("Hero");
    Face(hero, V::HeroStartingPosition, V::TigerStartingPosition);
    hero.layer = V::FighterLayer;
    GameObject& tiger = world.CreateObject("Tiger");
    Face(tiger, V::TigerStartingPosition, V::HeroStartingPosition);
    tiger.layer = V::FighterLayer;
    Face(world.CreateObject(std::string(HeroStartingPositionName)), V::HeroStartingPosition,
         V::TigerStartingPosition);
    Face(world.CreateObject(std::string(TigerStartingPositionName)), V::TigerStartingPosition,
         V::HeroStartingPosition);

    GameObject& hud = world.CreateObject("HUD");
    hud.AddComponent<Canvas>();

    // The tiger.
    Tiger& t = tiger.AddComponent<Tiger>();
    t.WalkSpeed = V::TigerWalkSpeed;
    t.BloodEnabled = V::TigerBloodEnabled;
    t.ForceStalemateInSeconds = V::TigerForceStalemateInSeconds;
    t.ArenaCenter = V::ArenaCentre;
    if (endless) {
        // A normal match sets these from the hero's level; endless mode keeps the scene's.
        t.DodgeSkill = V::EndlessTigerDodgeSkill;
        t.AttackFrequency = V::EndlessTigerAttackFrequency;
    }
    t.HitSoundSource = &Sound(world, "TigerHitSound", {"tiger_hit_1", "tiger_hit_2"}, &tiger);
    t.HurtSoundSource = &Sound(world, "TigerHurtSound", {"tiger_hurt_1", "tiger_hurt_2"}, &tiger);
    t.CautiousSoundSource = &Sound(world, "TigerCautiousSound", {"tiger_growl"}, &tiger);
    t.AttackSoundSource = &Sound(world, "TigerAttackSound", {"tiger_attack_1", "tiger_attack_2"}, &tiger);
    t.RoarSoundSource = &Sound(world, "TigerRoarSound", {"tiger_roar"}, &tiger);
    t.MultiHitSoundSource = &Sound(world, "TigerMultiHitSound", {"tiger_multi_hit"}, &tiger);
    t.MultiAttackSoundSource = &Sound(world, "TigerMultiAttackSound", {"tiger_multi_attack"}, &tiger);
    t.SplashObject = &Off(world, "BloodSplash", &tiger);
    GameObject& tigerModel = world.CreateObject("TigerModel", &tiger);
    tigerModel.layer = V::FighterLayer;
    LoadGraph(tigerModel.AddComponent<Animator>(), "animation/tiger.json");
    tigerModel.AddComponent<TigerAnimationEventHandler>();

    // The hero.
    HeroScript& h = hero.AddComponent<HeroScript>();
    h.WalkSpeed = V::HeroWalkSpeed;
    h.AttackTypeVariation = V::HeroAttackTypeVariation;
    h.StartingPower = V::HeroStartingPower;
    h.PowerIncrement = V::HeroPowerIncrement;
    h.HurtSoundSource = &Sound(world, "HeroHurtSound", {"hero_hurt_1", "hero_hurt_2"}, &hero);
    h.SwishSoundSource = &Sound(world, "SwishSound", {"spear_swish_1", "spear_swish_2"}, &hero);
    h.DodgeSoundSource = &Sound(world, "DodgeSound", {"hero_dodge"}, &hero);
    h.SlowmoSoundSource = &Sound(world, "SlowmoSound", {"slowmo"}, &hero);
    h.MultislashSoundSource = &Sound(world, "MultislashSound", {"multislash"}, &hero);
    h.WinSoundSource = &Sound(world, "WinSound", {"win"}, &hero);
    h.StalemateBgEffect = &Off(world, "StalemateBg");
    h.DustPuffParticle = &Off(world, "DustPuff", &hero);
    h.SpearGlowParticle = &Off(world, "SpearGlow", &hero);
    h.SpearPowerParticle = &Off(world, "SpearPower", &hero);
    GameObject& meter = world.CreateObject("AttackMeter", &hud);
    meter.GetTransform().localPosition = V::AttackMeterPosition;
    h.AttackMeterContainer = &meter;
    h.PowerFillerUI = &world.CreateObject("PowerFiller", &meter).AddComponent<Image>();
    h.PowerFillerUI->fillMethod = FillMethod::Horizontal;
    h.PowerUIGlow = &Off(world, "PowerGlow", &meter);
    HeroInputController& input = hero.AddComponent<HeroInputController>();
    GameObject& heroModel = world.CreateObject("HeroModel", &hero);
    heroModel.layer = V::FighterLayer;
    LoadGraph(heroModel.AddComponent<Animator>(), "animation/hero.json");
    heroModel.AddComponent<AnimationEventHandler>();
    GameObject& spear = world.CreateObject("SpearTrail", &heroModel);
    spear.GetTransform().localPosition = V::SpearTipPosition;
    h.Trail = &spear.AddComponent<WeaponTrail>();

    // --- The HUD ---

    HealthUI& heroHealth = Bar(world, "HeroHealth", hud);
    HealthUI& tigerHealth = Bar(world, "TigerHealth", hud);

    // The tap panel: its icon, its percentage picture and the meter that decides the contest.
    GameObject& stalematePanel = Off(world, "StalematePanel", &hud);
    StalemateTapUI& tapPanel = stalematePanel.AddComponent<StalemateTapUI>();
    tapPanel.Icon = &world.CreateObject("TapIcon", &stalematePanel).AddComponent<Image>();
    tapPanel.Perc = &world.CreateObject("TapPerc", &stalematePanel).AddComponent<Image>();
    tapPanel.Perc->color = {0.9f, 0.6f, 0.1f, 0.8f};
    Image& tapMeter = world.CreateObject("TapMeter", &stalematePanel).AddComponent<Image>();
    tapMeter.fillMethod = FillMethod::Radial;

    // The endless HUD: the score, the locket icon and the popup that flies to it.
    GameObject& score = world.CreateObject("EndlessScore", &hud);
    EndlessScoreDisplay& scoreDisplay = score.AddComponent<EndlessScoreDisplay>();
    scoreDisplay.Text1 = &world.CreateObject("ScoreText", &score).AddComponent<Text>();
    scoreDisplay.Text2 = &world.CreateObject("ScoreFlare", &score).AddComponent<Text>();
    GameObject& locketIcon = world.CreateObject("LocketIcon", &hud);
    locketIcon.GetTransform().localPosition = V::LocketIconPosition;
    GameObject& locketObject = Off(world, "LocketPopup", &hud);
    locketObject.AddComponent<LocketPopup>().LocketUITransform = &locketIcon.GetTransform();
    if (!endless) {
        score.SetActive(false);
        locketIcon.SetActive(false);
    }

    // --- The camera ---

    GameObject& rig = world.CreateObject("IdleCamera");
    rig.GetTransform().localPosition = V::IdleCameraPosition;
    rig.AddComponent<Shoulder>();  // the follow comes before the rig's tween
    rig.AddComponent<TweenTransform>();
    GameObject& mainObject = world.CreateObject("MainCamera", &rig);
    Camera& mainCamera = mainObject.AddComponent<Camera>();
    mainCamera.fieldOfView = V::MainCameraFieldOfView;
    mainObject.AddComponent<HeadBobber>();
    mainObject.AddComponent<Shake2>();
    mainObject.AddComponent<Vignette>();
    // The background camera rides on the main one: layered mode shows the same view, the
    // arena behind softened and the fighters sharp over it.
    GameObject& background = world.CreateObject("BgCamera", &mainObject);
    Camera& bgCamera = background.AddComponent<Camera>();
    bgCamera.depth = -1.0f;
    bgCamera.layerMask = Camera::AllLayers & ~Camera::LayerBit(V::FighterLayer);
    bgCamera.SetEnabled(false);

    GameObject& director = world.CreateObject("CameraManager");
    CameraManager& c = director.AddComponent<CameraManager>();
    GameObject& heroHead = world.CreateObject("HeroHead", &hero);
    heroHead.GetTransform().localPosition = {0.0f, 1.6f, 0.0f};
    c.HeroHeadTransform = &heroHead;
    c.IdleCamera = &rig;
    c.MainCamera = &mainCamera;
    c.BgCamera = &bgCamera;
    c.DefaultLayerMask = Camera::AllLayers;
    c.FocusLayer = Camera::LayerBit(V::FighterLayer);
    for (std::size_t i = 0; i < std::size(V::StabCams); ++i) {
        c.StabCamTransforms.push_back(&Anchor(world, "StabCam" + std::to_string(i), V::StabCams[i]));
    }
    for (std::size_t i = 0; i < std::size(V::FrontCams); ++i) {
        c.FrontCamTransforms.push_back(&Anchor(world, "FrontCam" + std::to_string(i), V::FrontCams[i]));
    }
    for (std::size_t i = 0; i < std::size(V::JumpAttackCams); ++i) {
        c.JumpAttackCamTransforms.push_back(
            &Anchor(world, "JumpAttackCam" + std::to_string(i), V::JumpAttackCams[i]));
    }
    c.DodgeCamTransform = &Anchor(world, "DodgeCam", V::DodgeCam);
    c.TigerRoarCamTransform = &Anchor(world, "TigerRoarCam", V::TigerRoarCam);
    c.HeroStalemateCam = &Anchor(world, "HeroStalemateCam", V::HeroStalemateCam);
    c.TigerStalemateCam = &Anchor(world, "TigerStalemateCam", V::TigerStalemateCam);
    c.TigerFailStalemateCam = &Anchor(world, "TigerFailStalemateCam", V::TigerFailStalemateCam);
    // The pictures clear themselves: the overlay fades out, the bite mark goes, the flash blinks.
    c.HurtOverlay = &Off(world, "HurtOverlay", &hud);
    c.HurtOverlay->AddComponent<CanvasGroup>();
    c.HurtOverlay->AddComponent<HurtOverlay>();
    c.ClawMark = &Fleeting(world, "ClawMark", hud, V::ClawMarkSeconds);
    c.BiteMark = &Off(world, "BiteMark", &hud);
    c.BiteMark->AddComponent<BiteMark>();
    c.StalemateFlash = &Off(world, "StalemateFlash", &hud);
    c.StalemateFlash->AddComponent<Image>().color = Color::Black();
    auto& flash = c.StalemateFlash->AddComponent<ImageFadeToBlack>();
    flash.AutoFade = true;
    flash.AutoFadeTime = V::StalemateFlashShowTime;
    flash.FadeTime = V::StalemateFlashFadeTime;
    flash.DisableOnFadeOut = true;
    c.FocusFx = &Off(world, "FocusFx", &hud);
    for (int i = 0; i < 3; ++i) {
        c.TigerSlashes.push_back(
            &Fleeting(world, "TigerSlash" + std::to_string(i), hud, V::TigerSlashSeconds));
    }
    for (int i = 0; i < 2; ++i) {
        c.TigerStalemateSlashes.push_back(
            &Fleeting(world, "TigerStalemateSlash" + std::to_string(i), hud, V::TigerStalemateSlashSeconds));
    }
    c.GameOverText = &Off(world, "GameOverText", &hud);
    c.GameWinText = &Off(world, "GameWinText", &hud);

    // --- The arena, at the centre of the circle ---

    GameObject& arenaObject = world.CreateObject("Arena");
    arenaObject.GetTransform().localPosition = V::ArenaCentre;
    // The duel's music starts with the arena and loops until the scene ends.
    AudioSource& music = arenaObject.AddComponent<AudioSource>();
    music.playOnAwake = true;
    music.loop = true;
    music.clip = endless ? "endless_music" : "match_music";
    arenaObject.AddComponent<RewardedAdManager>().GameId = std::string(V::RewardedAdGameId);
    Arena& a = arenaObject.AddComponent<Arena>();
    a.EndlessMode = endless;
    a.TutorialEnabled = endless ? V::EndlessTutorialEnabled : V::GameTutorialEnabled;
    a.WindEnabled = V::WindEnabled;
    a.Wind = &Off(world, "Wind");
    a.Hero = &hero;
    a.Tiger = &tiger;
    a.HeroController = &input;
    a.HeroDamage = V::HeroDamage;
    a.TigerDamage = endless ? V::EndlessTigerDamage : V::TigerDamage;
    a.HeroHealthUI = &heroHealth;
    a.TigerHealthUI = &tigerHealth;
    a.EndlessModeScoreObject = &score;
    a.EndlessModeLocket = &locketObject;
    a.StalemateUIObject = &stalematePanel;
    a.StalemateUIImage = &tapMeter;
    a.StalemateSoundSource = &Sound(world, "StalemateSound", {"stalemate_loop"});
    // The contest's heartbeat runs for as long as the contest, however long the player taps.
    a.StalemateSoundSource->GetComponent<AudioSource>()->loop = true;
    a.StalemateTapSoundSource = &Sound(world, "StalemateTapSound", {"stalemate_tap"});
    a.StalemateAfterSoundSource = &Sound(world, "StalemateAfterSound", {"stalemate_after"});
    a.StalemateTapSoundPitchMin = V::StalemateTapSoundPitchMin;
    a.StalemateTapSoundPitchMax = V::StalemateTapSoundPitchMax;
    a.StalemateTigerDecrementMin = V::StalemateTigerDecrementMin;
    a.StalemateTigerDecrementMax = V::StalemateTigerDecrementMax;
    a.EndlessModeStalemateTigerDecrementMax = V::EndlessModeStalemateTigerDecrementMax;

    // The help prompts, each off until its lesson or moment.
    for (auto [field, name] : {std::pair{&a.WalkHelpText, "WalkHelpText"},
                               {&a.WalkHelpIndicator, "WalkHelpIndicator"},
                               {&a.AttackHelpIndicator, "AttackHelpIndicator"},
                               {&a.DodgeHelpIndicator, "DodgeHelpIndicator"},
                               {&a.AttackHelpFeedback, "AttackHelpFeedback"},
                               {&a.AttackDisabledFeedback, "AttackDisabledFeedback"},
                               {&a.DodgeLeftHelpFeedback, "DodgeLeftHelpFeedback"},
                               {&a.DodgeRightHelpFeedback, "DodgeRightHelpFeedback"},
                               {&a.DodgeMessage, "DodgeMessage"},
                               {&a.StalemateHelpText, "StalemateHelpText"}}) {
        *field = &Off(world, name, &hud);
    }
    WalkHint(world, *a.WalkHelpIndicator);
    // A lesson's feedback goes by itself.
    for (GameObject* feedback : {a.AttackHelpFeedback, a.AttackDisabledFeedback, a.DodgeLeftHelpFeedback,
                                 a.DodgeRightHelpFeedback}) {
        feedback->AddComponent<AutoDisable>().Timeout = V::HelpFeedbackSeconds;
    }

    // The pause button and the pause panel with its continue and exit controls.
    GameObject& pauseButton = Control(world, "PauseButton", hud, &arenaObject, "TogglePause", V::PauseButtonRect);
    a.PauseUI = &Place(Off(world, "PausePanel", &hud), V::PausePanelRect);
    a.PauseUI->AddComponent<PauseUI>();
    Control(world, "PauseContinue", *a.PauseUI, a.PauseUI, "OnContinueClick", V::PauseContinueRect);
    Control(world, "PauseExit", *a.PauseUI, a.PauseUI, "OnExitClick", V::PauseExitRect);

    // The offer of a second chance and the "saved" panel; its resume control resumes as the
    // pause panel's continue does.
    a.AdPromptUI = &Place(Off(world, "AdPrompt", &hud), V::AdPromptRect);
    Control(world, "AdPromptWatch", *a.AdPromptUI, &arenaObject, "OnShowAdClick", V::AdPromptWatchRect);
    Control(world, "AdPromptDecline", *a.AdPromptUI, &arenaObject, "OnDontShowAdClick", V::AdPromptDeclineRect);
    a.AdSaveUI = &Place(Off(world, "AdSave", &hud), V::AdSaveRect);
    a.AdSaveUI->AddComponent<PauseUI>();
    Control(world, "AdSaveContinue", *a.AdSaveUI, a.AdSaveUI, "OnContinueClick", V::AdSaveContinueRect);

    // The endless share panel the back key closes.
    a.EndlessShareObject = &Off(world, "EndlessShare", &hud);

    // What a finished match hides: the health bars and the match's controls.
    c.HideOnGameComplete = {&heroHealth.GetGameObject(), &tigerHealth.GetGameObject(), &pauseButton, &meter};

    // The endless game-over panel: the score, its two backgrounds, share and restart.
    GameObject& panel = Place(Off(world, "EndlessGameOver", &hud), V::EndlessGameOverRect);
    c.EndlessGameOverObject = &panel;
    c.EndlessGameOverScoreBg = &world.CreateObject("EndlessGameOverScoreBg", &panel);
    c.EndlessGameOverNoScoreBg = &world.CreateObject("EndlessGameOverNoScoreBg", &panel);
    c.EndlessGameOverScoreText = &world.CreateObject("EndlessGameOverScore", &panel).AddComponent<Text>();
    c.EndlessGameOverShareButton = &Place(world.CreateObject("EndlessGameOverShare", &panel), V::EndlessShareRect);
    GameObject& restart = Control(world, "EndlessGameOverRestart", panel, nullptr, "OnRestartClick", V::EndlessRestartRect);
    EndlessRestartControl& restartControl = restart.AddComponent<EndlessRestartControl>();
    restartControl.ArenaObject = &arenaObject;
    restartControl.DirectorObject = &director;
}

}  // namespace kestrava
