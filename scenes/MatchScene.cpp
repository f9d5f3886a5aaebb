#include "scenes/MatchScene.h"

#include <string>
#include <utility>
#include <vector>

#include "arena/Arena.h"
#include "arena/ArenaNames.h"
#include "arena/EndlessGameOverUI.h"
#include "arena/EndlessScoreDisplay.h"
#include "arena/HealthUI.h"
#include "arena/HelpPromptsUI.h"
#include "arena/LocketPopup.h"
#include "arena/PauseUI.h"
#include "arena/RewardedAdManager.h"
#include "arena/StalemateTapUI.h"
#include "arena/WalkHandAnimationEventListener.h"
#include "arena/WalkTutorialButton.h"
#include "camera/CameraManager.h"
#include "camera/CentreFacingAnchor.h"
#include "camera/HeadBobber.h"
#include "camera/Shake2.h"
#include "camera/ShotFraming.h"
#include "camera/Shoulder.h"
#include "camera/TweenTransform.h"
#include "effects/AutoDisable.h"
#include "effects/BiteMark.h"
#include "effects/EndOfMatchBanner.h"
#include "effects/HurtOverlay.h"
#include "effects/ImageFadeToBlack.h"
#include "effects/MuteProxy.h"
#include "effects/RandomSoundPlayer.h"
#include "effects/ScaleIn.h"
#include "engine/AnimationGraph.h"
#include "engine/AnimationGraphCache.h"
#include "engine/Animator.h"
#include "engine/AudioSource.h"
#include "engine/Burst.h"
#include "engine/Camera.h"
#include "engine/Figure.h"
#include "engine/Files.h"
#include "engine/Glow.h"
#include "engine/Log.h"
#include "engine/MeshRenderer.h"
#include "engine/MusicManager.h"
#include "engine/SceneTint.h"
#include "engine/SkyDome.h"
#include "engine/Vignette.h"
#include "engine/WeaponTrail.h"
#include "engine/WindStreaks.h"
#include "engine/World.h"
#include "engine/ui/Backdrop.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/KeyboardFocus.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiEvents.h"
#include "engine/ui/UiMotion.h"
#include "hero/AnimationEventHandler.h"
#include "hero/HeroInputController.h"
#include "hero/HeroScript.h"
#include "scenes/Assets.h"
#include "scenes/EndlessRestartControl.h"
#include "scenes/EndlessSharePanel.h"
#include "scenes/GameServicesObject.h"
#include "scenes/HudLayout.h"
#include "scenes/MatchSceneValues.h"
#include "scenes/MatchTexts.h"
#include "scenes/models/FighterFigures.h"
#include "scenes/models/ModelNames.h"
#include "scenes/sounds/SoundNames.h"
#include "tiger/GameBehaviours.h"
#include "tiger/Tiger.h"
#include "tiger/TigerAnimationEventHandler.h"

namespace kestrava {

namespace V = MatchSceneValues;
namespace Say = MatchTexts;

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
GameObject& Sound(World& world, const std::string& name, std::initializer_list<std::string_view> clips,
                  GameObject* parent = nullptr) {
    GameObject& object = world.CreateObject(name, parent);
    object.AddComponent<AudioSource>().playOnAwake = false;
    RandomSoundPlayer& player = object.AddComponent<RandomSoundPlayer>();
    for (const std::string_view clip : clips) {
        player.Clips.emplace_back(clip);
    }
    return object;
}

// A control: a button's picture that catches the tap, reading `label` (none when empty), and a
// button that calls `operation` on `target`, laid out at `place`.
GameObject& Control(World& world, const std::string& name, GameObject& parent, GameObject* target,
                    std::string_view operation, const V::UiRect& place, std::string_view label) {
    GameObject& object = world.CreateObject(name, &parent);
    Place(object, place);
    object.AddComponent<Image>().picture = std::string(V::ButtonPicture);
    if (!label.empty()) {
        Text& text = object.AddComponent<Text>();
        text.text = std::string(label);
        text.fontSize = V::ButtonFontSize;
    }
    Button& button = object.AddComponent<Button>();
    button.operation = std::string(operation);
    button.target = target;
    return object;
}

// A health bar: its frame with the empty slots, the fighter's name under it, and the lit slots
// on the empty ones. The hero's counts from the left corner, the tiger's from the right.
HealthUI& Bar(World& world, const std::string& name, GameObject& hud, bool hero) {
    GameObject& object = world.CreateObject(name, &hud);
    Place(object, hero ? V::HeroHealthRect : V::TigerHealthRect);
    Show(object, V::FramePicture);
    HealthUI& bar = object.AddComponent<HealthUI>();
    bar.MaxHealth = V::MaxHealth;
    const float inward = hero ? 1.0f : -1.0f;
    auto slot = [&](int i, Color color) {
        const Vec2 corner{hero ? 0.0f : 1.0f, 1.0f};
        return V::UiPicture{{corner,
                             corner,
                             {inward * (V::HealthBarPadding + V::HealthSlotStep * static_cast<float>(i)),
                              -V::HealthBarPadding},
                             V::HealthSlotSize},
                            V::HealthSlotPicture,
                            color};
    };
    for (int i = 0; i < V::HealthSlots; ++i) {
        PictureOf(world, name + "EmptySlot" + std::to_string(i), object, slot(i, V::EmptySlotColor));
    }
    LabelOf(world, name + "Name", object, hero ? V::HeroNameLabel : V::TigerNameLabel,
            hero ? Say::HeroName : Say::TigerName);
    for (int i = 0; i < V::HealthSlots; ++i) {
        bar.Slots.push_back(&PictureOf(world, name + "Slot" + std::to_string(i), object,
                                       slot(i, hero ? V::HeroGreen : V::TigerOrange)));
    }
    return bar;
}

// A shot's anchor, riding with the fighter the shot is about: in its own space, or beside it as
// seen from the centre.
GameObject& Anchor(World& world, const std::string& name, const V::Shot& shot, GameObject& hero,
                   GameObject& tiger) {
    if (shot.frame == V::ShotFrame::HeroFacingCentre) {
        GameObject& anchor = world.CreateObject(name);
        CentreFacingAnchor& place = anchor.AddComponent<CentreFacingAnchor>();
        place.Fighter = &hero;
        place.Centre = V::ArenaCentre;
        place.Offset = shot.position;
        place.Heading = shot.heading;
        place.Pitch = shot.pitch;
        place.Update();
        return anchor;
    }
    GameObject& anchor = world.CreateObject(name, shot.frame == V::ShotFrame::Hero ? &hero : &tiger);
    anchor.GetTransform().localPosition = shot.position;
    anchor.GetTransform().localRotation = Quat::Euler(shot.pitch, shot.heading, 0.0f);
    return anchor;
}

// The fighter's graph from the asset folder. A graph that cannot be had leaves the model
// standing, with one line saying why.
void LoadGraph(Animator& animator, std::string_view asset) {
    const std::string path = AssetPath(asset);
    const AnimationGraphLoad load = AnimationGraphCache::Load(path, GameBehaviours());
    if (!load) {
        Log::Error("Animation graph " + path + " not loaded: " + load.error);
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
    Stretch(indicator, V::WholeParent);
    auto zone = [&](const char* name, const V::UiArea& area) {
        GameObject& object = Stretch(world.CreateObject(name, &indicator), area);
        // The zones are the halves the player holds, so they keep catching the pointer. Their
        // glow is soft: it has no edge to keep sharp.
        object.AddComponent<Image>();
        Image* glow = &Show(object, V::WalkZonePicture);
        glow->soft = true;
        return glow;
    };
    hint.LeftSquare = zone("WalkLeftZone", V::WalkLeftZoneArea);
    hint.RightSquare = zone("WalkRightZone", V::WalkRightZoneArea);
    auto hand = [&](const char* name, std::string_view done, const V::UiPicture& look) {
        GameObject& object = Off(world, name, &indicator);
        Paint(object, look);
        object.AddComponent<UiMotion>().kind = UiMotionKind::Tap;
        static const AnimationGraphLoad tapping =
            AnimationGraph::Parse(WalkHandGraph, "walk-hand.json", GameBehaviours());
        object.AddComponent<Animator>().SetGraph(tapping);
        WalkHandAnimationEventListener& listener = object.AddComponent<WalkHandAnimationEventListener>();
        listener.Callback = std::string(done);
        listener.CallbackTarget = &indicator;
        return &object;
    };
    hint.LeftHand = hand("WalkLeftHand", ArenaNames::LeftHandAnimationComplete, V::WalkLeftHandPicture);
    hint.RightHand = hand("WalkRightHand", ArenaNames::RightHandAnimationComplete, V::WalkRightHandPicture);
}

// An overlay picture that hides itself `seconds` of game time after each showing.
GameObject& Fleeting(World& world, const std::string& name, GameObject& hud, float seconds) {
    GameObject& object = Off(world, name, &hud);
    object.AddComponent<AutoDisable>().Timeout = seconds;
    return object;
}

// A slash over the tiger: the director turns the object, and the stroke inside it is tilted on
// top of that turn. A glowing streak, soft (Image::soft).
GameObject& Slash(World& world, const std::string& name, GameObject& hud, float seconds,
                  const V::UiSlash& look) {
    GameObject& slash = Place(Fleeting(world, name, hud, seconds), look.rect);
    GameObject& stroke = Stretch(world.CreateObject(name + "Stroke", &slash), V::WholeParent);
    Show(stroke, V::SlashPicture).soft = true;
    stroke.GetTransform().localRotation = Quat::AngleAxis(look.tilt, Vec3::Forward());
    return slash;
}

// A soft light or puff on `object`, as the scene's values have it.
Glow& Light(GameObject& object, const V::Look& look) {
    Glow& glow = object.AddComponent<Glow>();
    glow.color = look.color;
    glow.size = look.size;
    glow.offset = look.offset;
    glow.pulse = look.pulse;
    glow.towardCamera = look.towardCamera;
    return glow;
}

// A wound's impact on `fighter`, made switched off: at `point` in the fighter's own space, a
// flash and a spray of sparks, drawn with the fighters and hiding itself after its moment.
GameObject& Impact(World& world, const std::string& name, GameObject& fighter, Vec3 point,
                   const V::Look& flash, const V::Spray& sparks) {
    GameObject& impact = Off(world, name, &fighter);
    impact.layer = V::FighterLayer;
    impact.GetTransform().localPosition = point;
    Light(impact, flash);
    Burst& burst = impact.AddComponent<Burst>();
    burst.color = sparks.color;
    burst.count = sparks.count;
    burst.direction = sparks.direction;
    burst.spread = sparks.spread;
    burst.speed = sparks.speed;
    burst.life = sparks.life;
    burst.width = sparks.width;
    impact.AddComponent<AutoDisable>().Timeout = V::ImpactSeconds;
    return impact;
}

// A panel that holds the screen while it is up, made switched off: a backdrop over the whole
// screen that dims the duel and takes every tap beside the panel's controls, and the panel's box
// laid out at `place` on it. Returns the box, which carries the panel's words and controls; the
// backdrop (Holder) is the object the game switches on and off.
GameObject& Panel(World& world, const std::string& name, GameObject& hud, const V::UiRect& place) {
    GameObject& backdrop = Stretch(Off(world, name, &hud), V::WholeParent);
    backdrop.AddComponent<Image>().color = V::BackdropColor;  // a plain block that catches the pointer
    backdrop.AddComponent<Backdrop>();
    GameObject& box = Place(world.CreateObject(name + "Box", &backdrop), place);
    Show(box, V::PanelPicture);
    return box;
}

// The object a panel's box is shown and hidden with: its backdrop.
GameObject& Holder(GameObject& box) { return box.GetTransform().Parent()->GetGameObject(); }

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
    // The game services: the endless runs are posted to them, the shares' panels drawn by them.
    EnsureGameServicesObject(world);
    // The arena's own source plays the duel's music: the menu's music, which runs on through the
    // loading screen, stops here. Its manager stays, and the sound-mute switch reaches the music
    // through the proxy beside it.
    if (MusicManager* running = MusicManager::Find(world)) {
        running->SetMusic("");
    }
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
    Canvas& hudCanvas = hud.AddComponent<Canvas>();
    hudCanvas.expand = V::HudCanvasExpands;
    hudCanvas.uprightReferenceResolution = V::HudUprightReference;
    // The soft pictures over the whole screen lead the HUD, under every sharp element of it, so
    // that the renderer may draw them as coarsely as the scene (Image::soft): the focus lines of
    // the slow moment, the wound's red, the stalemate's flash and the tiger's slashes, which the
    // director shows, and the glow of the walk lesson's halves, which the first lesson lights.
    // The focus lines come first of all: they belong with the softened background that the
    // slow moment's layered camera draws the fighters over (Image::underFocusLayer).
    GameObject& focusFx = Stretch(Off(world, "FocusFx", &hud), V::WholeParent);
    GameObject& hurtOverlay = Stretch(Off(world, "HurtOverlay", &hud), V::WholeParent);
    GameObject& stalemateFlash = Stretch(Off(world, "StalemateFlash", &hud), V::WholeParent);
    std::vector<GameObject*> tigerSlashes;
    for (std::size_t i = 0; i < std::size(V::TigerSlashes); ++i) {
        tigerSlashes.push_back(
            &Slash(world, "TigerSlash" + std::to_string(i), hud, V::TigerSlashSeconds, V::TigerSlashes[i]));
    }
    std::vector<GameObject*> tigerStalemateSlashes;
    for (std::size_t i = 0; i < std::size(V::TigerStalemateSlashes); ++i) {
        tigerStalemateSlashes.push_back(&Slash(world, "TigerStalemateSlash" + std::to_string(i), hud,
                                               V::TigerStalemateSlashSeconds, V::TigerStalemateSlashes[i]));
    }
    // The walk lesson's hint: its glow is the last of the soft pictures, and its tapping hands
    // the first sharp ones, over the glow. The lesson itself fills it in with the other prompts.
    GameObject& walkHelpIndicator = Off(world, "WalkHelpIndicator", &hud);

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
    t.HitSoundSource = &Sound(world, "TigerHitSound", {SoundNames::TigerHit1, SoundNames::TigerHit2}, &tiger);
    t.HurtSoundSource =
        &Sound(world, "TigerHurtSound", {SoundNames::TigerHurt1, SoundNames::TigerHurt2}, &tiger);
    t.CautiousSoundSource = &Sound(world, "TigerCautiousSound", {SoundNames::TigerGrowl}, &tiger);
    t.AttackSoundSource =
        &Sound(world, "TigerAttackSound", {SoundNames::TigerAttack1, SoundNames::TigerAttack2}, &tiger);
    t.RoarSoundSource = &Sound(world, "TigerRoarSound", {SoundNames::TigerRoar}, &tiger);
    t.MultiHitSoundSource = &Sound(world, "TigerMultiHitSound", {SoundNames::TigerMultiHit}, &tiger);
    t.MultiAttackSoundSource = &Sound(world, "TigerMultiAttackSound", {SoundNames::TigerMultiAttack}, &tiger);
    t.SplashObject =
        &Impact(world, "BloodSplash", tiger, V::TigerImpactPoint, V::ImpactLook, V::ImpactSparks);
    GameObject& tigerModel = world.CreateObject("TigerModel", &tiger);
    tigerModel.layer = V::FighterLayer;
    Figure& tigerFigure = tigerModel.AddComponent<Figure>();
    tigerFigure.model = std::string(ModelNames::Tiger);
    tigerFigure.shadowRadius = V::TigerShadowRadius;
    LoadGraph(tigerModel.AddComponent<Animator>(), "animation/tiger.json");
    tigerModel.AddComponent<TigerAnimationEventHandler>();

    // The hero.
    HeroScript& h = hero.AddComponent<HeroScript>();
    h.WalkSpeed = V::HeroWalkSpeed;
    h.AttackTypeVariation = V::HeroAttackTypeVariation;
    h.StartingPower = V::HeroStartingPower;
    h.PowerIncrement = V::HeroPowerIncrement;
    h.HurtSoundSource = &Sound(world, "HeroHurtSound", {SoundNames::HeroHurt1, SoundNames::HeroHurt2}, &hero);
    h.SwishSoundSource =
        &Sound(world, "SwishSound", {SoundNames::SpearSwish1, SoundNames::SpearSwish2}, &hero);
    h.DodgeSoundSource = &Sound(world, "DodgeSound", {SoundNames::HeroDodge}, &hero);
    h.SlowmoSoundSource = &Sound(world, "SlowmoSound", {SoundNames::Slowmo}, &hero);
    h.MultislashSoundSource = &Sound(world, "MultislashSound", {SoundNames::Multislash}, &hero);
    h.WinSoundSource = &Sound(world, "WinSound", {SoundNames::Win}, &hero);
    h.StalemateBgEffect = &Off(world, "StalemateBg");
    h.StalemateBgEffect->AddComponent<SceneTint>().color = V::StalemateLight;
    h.DustPuffParticle = &Off(world, "DustPuff", &hero);
    Light(*h.DustPuffParticle, V::DustPuffLook);
    h.SpearGlowParticle = &Off(world, "SpearGlow", &hero);
    h.SpearPowerParticle = &Off(world, "SpearPower", &hero);
    h.ImpactParticle =
        &Impact(world, "HeroImpact", hero, V::HeroImpactPoint, V::HeroImpactLook, V::ImpactSparks);
    // The meter slides by its local position, which is its place from the bottom left corner.
    GameObject& meter = world.CreateObject("AttackMeter", &hud);
    Place(meter, V::AttackMeterRect);
    Show(meter, V::FramePicture);
    h.AttackMeterContainer = &meter;
    LabelOf(world, "PowerLabel", meter, V::PowerLabel, Say::Power);
    GameObject& filler = world.CreateObject("PowerFiller", &meter);
    h.PowerFillerUI = &filler.AddComponent<Image>();
    Paint(filler, V::PowerFillerPicture);
    h.PowerFillerUI->fillMethod = FillMethod::Horizontal;
    h.PowerUIGlow = &Off(world, "PowerGlow", &meter);
    Paint(*h.PowerUIGlow, V::PowerGlowPicture);
    h.PowerUIGlow->AddComponent<UiMotion>().kind = UiMotionKind::Pulse;
    HeroInputController& input = hero.AddComponent<HeroInputController>();
    GameObject& heroModel = world.CreateObject("HeroModel", &hero);
    heroModel.layer = V::FighterLayer;
    Figure& heroFigure = heroModel.AddComponent<Figure>();
    heroFigure.model = std::string(ModelNames::Hero);
    heroFigure.shadowRadius = V::HeroShadowRadius;
    heroFigure.tipPart = std::string(HeroSpearPart);
    heroFigure.tipPoint = HeroSpearTip;
    // The spear's gleams shine at the tip of the drawn spear.
    Light(*h.SpearGlowParticle, V::SpearGlowLook).atTipOf = &heroFigure;
    Light(*h.SpearPowerParticle, V::SpearPowerLook).atTipOf = &heroFigure;
    LoadGraph(heroModel.AddComponent<Animator>(), "animation/hero.json");
    heroModel.AddComponent<AnimationEventHandler>();
    GameObject& spear = world.CreateObject("SpearTrail", &heroModel);
    spear.GetTransform().localPosition = V::SpearTipPosition;
    h.Trail = &spear.AddComponent<WeaponTrail>();

    // --- The HUD ---

    HealthUI& heroHealth = Bar(world, "HeroHealth", hud, true);
    HealthUI& tigerHealth = Bar(world, "TigerHealth", hud, false);

    // The tap panel: its icon, its percentage picture and the meter that decides the contest.
    GameObject& stalematePanel = Stretch(Off(world, "StalematePanel", &hud), V::WholeParent);
    StalemateTapUI& tapPanel = stalematePanel.AddComponent<StalemateTapUI>();
    auto tapPicture = [&](const char* name, const V::UiPicture& look) {
        GameObject& object = world.CreateObject(name, &stalematePanel);
        object.AddComponent<Image>();
        return &Paint(object, look);
    };
    // The disc and its ring first: the tapping hand is drawn over them.
    tapPanel.Perc = tapPicture("TapPerc", V::TapPercPicture);
    Image& tapMeter = *tapPicture("TapMeter", V::TapMeterPicture);
    tapMeter.fillMethod = FillMethod::Radial;
    tapPanel.Icon = tapPicture("TapIcon", V::TapIconPicture);
    tapPanel.Icon->GetGameObject().AddComponent<UiMotion>().kind = UiMotionKind::Tap;

    // The endless HUD: the score, the locket icon and the popup that flies to it.
    GameObject& score = Stretch(world.CreateObject("EndlessScore", &hud), V::WholeParent);
    EndlessScoreDisplay& scoreDisplay = score.AddComponent<EndlessScoreDisplay>();
    scoreDisplay.Text1 = &Write(world.CreateObject("ScoreText", &score), V::ScoreLabel, Say::StartingScore);
    scoreDisplay.Text2 = &Write(world.CreateObject("ScoreFlare", &score), V::ScoreLabel, "");
    // The popup flies between the icon's place and its own by their positions on the canvas:
    // both hang from its top centre.
    GameObject& locketIcon = PictureOf(world, "LocketIcon", hud, V::LocketIconPicture);
    GameObject& locketObject = Off(world, "LocketPopup", &hud);
    Paint(locketObject, V::LocketPopupPicture);
    locketObject.AddComponent<LocketPopup>().LocketUITransform = &locketIcon.GetTransform();
    if (!endless) {
        score.SetActive(false);
        locketIcon.SetActive(false);
    }

    // --- The camera ---

    GameObject& rig = world.CreateObject("IdleCamera");
    rig.GetTransform().localPosition = V::IdleCameraPosition;
    Shoulder& shoulder = rig.AddComponent<Shoulder>();  // the follow comes before the rig's tween
    shoulder.Distance = V::ShoulderDistance;
    shoulder.LookAngle = V::ShoulderLookAngle;
    shoulder.SpreadAngle = V::ShoulderSpreadAngle;
    rig.AddComponent<TweenTransform>();
    // Between the rig and the main camera, the turn that keeps a shot's subjects in an upright
    // picture: the shots place the rig, the shake and the head bob move the camera, none of them
    // this object.
    GameObject& aim = world.CreateObject("CameraAim", &rig);
    ShotFraming& framing = aim.AddComponent<ShotFraming>();
    GameObject& mainObject = world.CreateObject("MainCamera", &aim);
    Camera& mainCamera = mainObject.AddComponent<Camera>();
    mainCamera.fieldOfView = V::MainCameraFieldOfView;
    mainCamera.widenBelowAspect = V::NarrowestFullView;
    mainObject.AddComponent<HeadBobber>();
    mainObject.AddComponent<Shake2>();
    mainObject.AddComponent<Vignette>();
    // The background camera rides on the main one: layered mode shows the same view, the
    // arena behind softened and the fighters sharp over it.
    GameObject& background = world.CreateObject("BgCamera", &mainObject);
    Camera& bgCamera = background.AddComponent<Camera>();
    bgCamera.depth = -1.0f;
    bgCamera.widenBelowAspect = V::NarrowestFullView;
    bgCamera.layerMask = Camera::AllLayers & ~Camera::LayerBit(V::FighterLayer);
    bgCamera.SetEnabled(false);
    framing.Cameras = {&mainCamera, &bgCamera};
    framing.Hero = {&heroModel, V::HeroBounds.min, V::HeroBounds.max};
    framing.Tiger = {&tigerModel, V::TigerBounds.min, V::TigerBounds.max};
    framing.ActsBelowAspect = V::ComposedForAspect;
    framing.Margin = V::FramingMargin;
    framing.MostTurn = V::FramingMostTurn;
    framing.WidestWidthOfView = V::FramingWidestWidthOfView;

    GameObject& director = world.CreateObject("CameraManager");
    CameraManager& c = director.AddComponent<CameraManager>();
    framing.Director = &c;
    GameObject& heroHead = world.CreateObject("HeroHead", &hero);
    heroHead.GetTransform().localPosition = {0.0f, 1.6f, 0.0f};
    c.HeroHeadTransform = &heroHead;
    c.IdleCamera = &rig;
    c.MainCamera = &mainCamera;
    c.BgCamera = &bgCamera;
    c.DefaultLayerMask = Camera::AllLayers;
    c.FocusLayer = Camera::LayerBit(V::FighterLayer);
    for (std::size_t i = 0; i < std::size(V::StabCams); ++i) {
        c.StabCamTransforms.push_back(
            &Anchor(world, "StabCam" + std::to_string(i), V::StabCams[i], hero, tiger));
    }
    for (std::size_t i = 0; i < std::size(V::FrontCams); ++i) {
        c.FrontCamTransforms.push_back(
            &Anchor(world, "FrontCam" + std::to_string(i), V::FrontCams[i], hero, tiger));
    }
    for (std::size_t i = 0; i < std::size(V::JumpAttackCams); ++i) {
        c.JumpAttackCamTransforms.push_back(
            &Anchor(world, "JumpAttackCam" + std::to_string(i), V::JumpAttackCams[i], hero, tiger));
    }
    c.DodgeCamTransform = &Anchor(world, "DodgeCam", V::DodgeCam, hero, tiger);
    c.TigerRoarCamTransform = &Anchor(world, "TigerRoarCam", V::TigerRoarCam, hero, tiger);
    c.HeroStalemateCam = &Anchor(world, "HeroStalemateCam", V::HeroStalemateCam, hero, tiger);
    c.TigerStalemateCam = &Anchor(world, "TigerStalemateCam", V::TigerStalemateCam, hero, tiger);
    c.TigerFailStalemateCam = &Anchor(world, "TigerFailStalemateCam", V::TigerFailStalemateCam, hero, tiger);
    // The pictures clear themselves: the overlay fades out, the bite mark goes, the flash blinks.
    c.HurtOverlay = &hurtOverlay;
    Show(*c.HurtOverlay, V::HurtOverlayPicture).soft = true;
    c.HurtOverlay->AddComponent<CanvasGroup>();
    c.HurtOverlay->AddComponent<HurtOverlay>();
    c.ClawMark = &Fleeting(world, "ClawMark", hud, V::ClawMarkSeconds);
    Paint(*c.ClawMark, V::ClawMarkPicture);
    c.BiteMark = &Off(world, "BiteMark", &hud);
    Paint(*c.BiteMark, V::BiteMarkPicture);
    c.BiteMark->AddComponent<BiteMark>();
    c.StalemateFlash = &stalemateFlash;
    c.StalemateFlash->AddComponent<Image>();
    Show(*c.StalemateFlash, V::StalemateFlashPicture, Color::Black()).soft = true;
    auto& flash = c.StalemateFlash->AddComponent<ImageFadeToBlack>();
    flash.AutoFade = true;
    flash.AutoFadeTime = V::StalemateFlashShowTime;
    flash.FadeTime = V::StalemateFlashFadeTime;
    flash.DisableOnFadeOut = true;
    c.FocusFx = &focusFx;
    Image& focusLines = Show(*c.FocusFx, V::FocusFxPicture);
    focusLines.soft = true;
    focusLines.underFocusLayer = true;
    c.TigerSlashes = tigerSlashes;
    c.TigerStalemateSlashes = tigerStalemateSlashes;
    // The end of a match says who won: the word grows in over the winner's last shot.
    c.GameOverText = &Off(world, "GameOverText", &hud);
    Write(*c.GameOverText, V::GameOverLabel, Say::GameOver);
    c.GameOverText->AddComponent<ScaleIn>();
    c.GameWinText = &Off(world, "GameWinText", &hud);
    Write(*c.GameWinText, V::GameWinLabel, Say::GameWin);
    c.GameWinText->AddComponent<ScaleIn>();

    // --- The arena, at the centre of the circle ---

    GameObject& arenaObject = world.CreateObject("Arena");
    arenaObject.GetTransform().localPosition = V::ArenaCentre;
    // The arena's floor, wall, stands and surroundings, in its own light; the sky round it.
    MeshRenderer& ground = arenaObject.AddComponent<MeshRenderer>();
    ground.mesh = std::string(ModelNames::Arena);
    ground.sharedMaterial = std::make_shared<Material>();
    arenaObject.AddComponent<SkyDome>().model = std::string(ModelNames::Sky);
    // The duel's music starts with the arena and loops until the scene ends.
    AudioSource& music = arenaObject.AddComponent<AudioSource>();
    music.playOnAwake = true;
    music.loop = true;
    music.clip = std::string(endless ? SoundNames::EndlessMusic : SoundNames::MatchMusic);
    // The crowd in the stands murmurs under the music for the whole match.
    AudioSource& crowd = world.CreateObject("CrowdAmbience", &arenaObject).AddComponent<AudioSource>();
    crowd.playOnAwake = true;
    crowd.loop = true;
    crowd.clip = std::string(SoundNames::CrowdAmbience);
    crowd.volume = V::CrowdVolume;
    arenaObject.AddComponent<RewardedAdManager>().GameId = std::string(V::RewardedAdGameId);
    Arena& a = arenaObject.AddComponent<Arena>();
    a.EndlessMode = endless;
    a.TutorialEnabled = endless ? V::EndlessTutorialEnabled : V::GameTutorialEnabled;
    a.WindEnabled = V::WindEnabled;
    a.Wind = &Off(world, "Wind");
    // The wisps die away as the arena's gust ends rather than vanish when it stills them.
    a.Wind->AddComponent<WindStreaks>().lastsSeconds = static_cast<float>(Arena::GustSeconds);
    a.Hero = &hero;
    a.Tiger = &tiger;
    a.HeroController = &input;
    a.HeroDamage = endless ? V::EndlessHeroDamage : V::HeroDamage;
    a.TigerDamage = endless ? V::EndlessTigerDamage : V::TigerDamage;
    a.HeroHealthUI = &heroHealth;
    a.TigerHealthUI = &tigerHealth;
    a.EndlessModeScoreObject = &score;
    a.EndlessModeLocket = &locketObject;
    a.StalemateUIObject = &stalematePanel;
    a.StalemateUIImage = &tapMeter;
    a.StalemateSoundSource = &Sound(world, "StalemateSound", {SoundNames::StalemateLoop});
    // The contest's heartbeat runs for as long as the contest, however long the player taps.
    a.StalemateSoundSource->GetComponent<AudioSource>()->loop = true;
    a.StalemateTapSoundSource = &Sound(world, "StalemateTapSound", {SoundNames::StalemateTap});
    a.StalemateAfterSoundSource = &Sound(world, "StalemateAfterSound", {SoundNames::StalemateAfter});
    a.StalemateTapSoundPitchMin = V::StalemateTapSoundPitchMin;
    a.StalemateTapSoundPitchMax = V::StalemateTapSoundPitchMax;
    a.StalemateTigerDecrementMin = V::StalemateTigerDecrementMin;
    a.StalemateTigerDecrementMax = V::StalemateTigerDecrementMax;
    a.EndlessModeStalemateTigerDecrementMax = V::EndlessModeStalemateTigerDecrementMax;

    // The help prompts, each off until its lesson or moment.
    for (auto [field, name] : {std::pair{&a.WalkHelpText, "WalkHelpText"},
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
    Write(*a.WalkHelpText, V::WalkHelpLabel, Say::WalkHelp);
    a.WalkHelpIndicator = &walkHelpIndicator;
    WalkHint(world, *a.WalkHelpIndicator);
    Stretch(*a.AttackHelpIndicator, V::WholeParent);
    LabelOf(world, "AttackHelpText", *a.AttackHelpIndicator, V::AttackHelpLabel, Say::AttackHelp);
    PictureOf(world, "AttackHelpArrow", *a.AttackHelpIndicator, V::AttackHelpArrowPicture);
    PictureOf(world, "AttackHelpHand", *a.AttackHelpIndicator, V::AttackHelpHandPicture)
        .AddComponent<UiMotion>()
        .kind = UiMotionKind::SwipeUp;
    Stretch(*a.DodgeHelpIndicator, V::WholeParent);
    LabelOf(world, "DodgeHelpText", *a.DodgeHelpIndicator, V::DodgeHelpLabel, Say::DodgeHelp);
    PictureOf(world, "DodgeHelpArrowLeft", *a.DodgeHelpIndicator, V::DodgeHelpArrowLeftPicture);
    PictureOf(world, "DodgeHelpArrowRight", *a.DodgeHelpIndicator, V::DodgeHelpArrowRightPicture);
    PictureOf(world, "DodgeHelpHand", *a.DodgeHelpIndicator, V::DodgeHelpHandPicture)
        .AddComponent<UiMotion>()
        .kind = UiMotionKind::SwipeSides;
    Write(*a.AttackHelpFeedback, V::AttackHelpFeedbackLabel, Say::AttackHelpFeedback);
    Write(*a.AttackDisabledFeedback, V::AttackDisabledFeedbackLabel, Say::AttackDisabledFeedback);
    Stretch(*a.DodgeLeftHelpFeedback, V::WholeParent);
    PictureOf(world, "DodgeLeftHelpArrow", *a.DodgeLeftHelpFeedback, V::DodgeLeftFeedbackArrow);
    LabelOf(world, "DodgeLeftHelpText", *a.DodgeLeftHelpFeedback, V::DodgeLeftFeedbackLabel,
            Say::DodgeHelpFeedback);
    Stretch(*a.DodgeRightHelpFeedback, V::WholeParent);
    PictureOf(world, "DodgeRightHelpArrow", *a.DodgeRightHelpFeedback, V::DodgeRightFeedbackArrow);
    LabelOf(world, "DodgeRightHelpText", *a.DodgeRightHelpFeedback, V::DodgeRightFeedbackLabel,
            Say::DodgeHelpFeedback);
    Write(*a.DodgeMessage, V::DodgeMessageLabel, Say::DodgeMessage);
    Write(*a.StalemateHelpText, V::StalemateHelpLabel, Say::StalemateHelp);
    // A lesson's feedback goes by itself.
    for (GameObject* feedback : {a.AttackHelpFeedback, a.AttackDisabledFeedback, a.DodgeLeftHelpFeedback,
                                 a.DodgeRightHelpFeedback}) {
        feedback->AddComponent<AutoDisable>().Timeout = V::HelpFeedbackSeconds;
    }
    // Under a panel the prompts and hands are not drawn: the panel's words are the ones to read.
    hud.AddComponent<HelpPromptsUI>().Prompts = {a.WalkHelpText,
                                                 a.WalkHelpIndicator,
                                                 a.AttackHelpIndicator,
                                                 a.DodgeHelpIndicator,
                                                 a.AttackHelpFeedback,
                                                 a.AttackDisabledFeedback,
                                                 a.DodgeLeftHelpFeedback,
                                                 a.DodgeRightHelpFeedback,
                                                 a.DodgeMessage,
                                                 a.StalemateHelpText,
                                                 &tapPanel.Icon->GetGameObject()};

    // The pause button and the pause panel with its continue and exit controls.
    GameObject& pauseButton =
        Control(world, "PauseButton", hud, &arenaObject, ArenaNames::TogglePause, V::PauseButtonRect, "");
    pauseButton.GetComponent<Image>()->picture = std::string(V::PauseButtonPicture);
    GameObject& pauseBox = Panel(world, "PausePanel", hud, V::PausePanelRect);
    a.PauseUI = &Holder(pauseBox);
    a.PauseUI->AddComponent<PauseUI>();
    LabelOf(world, "PausePanelTitle", pauseBox, V::PausedLabel, Say::Paused);
    GameObject& pauseContinue = Control(world, "PauseContinue", pauseBox, a.PauseUI,
                                        ArenaNames::OnContinueClick, V::PauseContinueRect, Say::Continue);
    GameObject& pauseExit = Control(world, "PauseExit", pauseBox, a.PauseUI, ArenaNames::OnExitClick,
                                    V::PauseExitRect, Say::LeaveMatch);
    // The keyboard works the panel too: the arrows choose, Enter presses.
    a.PauseUI->AddComponent<KeyboardFocus>().Buttons = {pauseContinue.GetComponent<Button>(),
                                                        pauseExit.GetComponent<Button>()};

    // The offer of a second chance and the "saved" panel; its resume control resumes as the
    // pause panel's continue does.
    GameObject& offerBox = Panel(world, "AdPrompt", hud, V::AdPromptRect);
    a.AdPromptUI = &Holder(offerBox);
    LabelOf(world, "AdPromptText", offerBox, V::AdPromptLabel, Say::AdPrompt);
    Control(world, "AdPromptWatch", offerBox, &arenaObject, ArenaNames::OnShowAdClick, V::AdPromptWatchRect,
            Say::AdPromptWatch);
    Control(world, "AdPromptDecline", offerBox, &arenaObject, ArenaNames::OnDontShowAdClick,
            V::AdPromptDeclineRect, Say::AdPromptDecline);
    GameObject& savedBox = Panel(world, "AdSave", hud, V::AdSaveRect);
    a.AdSaveUI = &Holder(savedBox);
    a.AdSaveUI->AddComponent<PauseUI>();
    LabelOf(world, "AdSaveText", savedBox, V::AdSaveLabel, Say::AdSave);
    Control(world, "AdSaveContinue", savedBox, a.AdSaveUI, ArenaNames::OnContinueClick, V::AdSaveContinueRect,
            Say::Continue);

    // What a finished match hides: the health bars and the match's controls.
    c.HideOnGameComplete = {&heroHealth.GetGameObject(), &tigerHealth.GetGameObject(), &pauseButton, &meter};
    EndOfMatchBanner& banner = hud.AddComponent<EndOfMatchBanner>();
    banner.MatchHud = &heroHealth.GetGameObject();
    banner.WinText = c.GameWinText;
    banner.LoseText = c.GameOverText;
    // The victory has its sting from the hero ("win"); the defeat has its own with the word.
    banner.LoseSound = &Sound(world, "DefeatSound", {SoundNames::Defeat}, &hud);

    // The endless game-over panel: the score, its two backgrounds, share and restart. Its backdrop
    // covers the pause button: a run that is over cannot be paused.
    GameObject& panel = Panel(world, "EndlessGameOver", hud, V::EndlessGameOverRect);
    c.EndlessGameOverObject = &Holder(panel);
    LabelOf(world, "EndlessGameOverTitle", panel, V::EndlessGameOverLabel, Say::EndlessGameOver);
    c.EndlessGameOverScoreBg = &PictureOf(world, "EndlessGameOverScoreBg", panel, V::EndlessScoreGlowPicture);
    c.EndlessGameOverNoScoreBg =
        &LabelOf(world, "EndlessGameOverNoScoreBg", panel, V::EndlessNoScoreLabel, Say::EndlessNoScore);
    c.EndlessGameOverScoreText = &Write(world.CreateObject("EndlessGameOverScore", c.EndlessGameOverScoreBg),
                                        V::EndlessScoreLabel, "");
    // The share controls (shown when the run scored), the name panel they open, which the back key
    // closes, and the best run. The name panel opens over the game-over panel, so it comes after
    // it: drawn on top, its backdrop over the game-over panel's.
    c.EndlessGameOverShareButton = &BuildEndlessSharing(world, hud, panel, a);
    GameObject& restart = Control(world, "EndlessGameOverRestart", panel, nullptr, ArenaNames::OnRestartClick,
                                  V::EndlessRestartRect, Say::FightAgain);
    EndlessGameOverUI& row = c.EndlessGameOverObject->AddComponent<EndlessGameOverUI>();
    row.ShareControl = c.EndlessGameOverShareButton;
    row.RestartControl = &restart;
    row.RestartBesideShare = V::EndlessRestartRect.position;
    row.RestartAlone = V::EndlessRestartAlonePosition;
    EndlessRestartControl& restartControl = restart.AddComponent<EndlessRestartControl>();
    restartControl.ArenaObject = &arenaObject;
    restartControl.DirectorObject = &director;
    restartControl.ClearOnRestart = {c.ClawMark, c.BiteMark};
    restartControl.ClearOnRestart.insert(restartControl.ClearOnRestart.end(), c.TigerSlashes.begin(),
                                         c.TigerSlashes.end());
    restartControl.ClearOnRestart.insert(restartControl.ClearOnRestart.end(), c.TigerStalemateSlashes.begin(),
                                         c.TigerStalemateSlashes.end());
}

}  // namespace kestrava
