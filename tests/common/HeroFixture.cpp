#include "common/HeroFixture.h"

#include "arena/Arena.h"
#include "common/SoundPlayerRecorder.h"
#include "common/TigerFixture.h"
#include "engine/AnimationGraph.h"
#include "engine/Animator.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/WeaponTrail.h"
#include "engine/World.h"
#include "engine/ui/Image.h"
#include "hero/AnimationEventHandler.h"
#include "hero/HeroInputController.h"
#include "hero/HeroScript.h"
#include "save/Common.h"
#include "save/SaveKeys.h"
#include "tiger/GameBehaviours.h"
#include "tiger/TigerAnimationEventHandler.h"

namespace kestrava::testing {

namespace {

// The hero's states with short clips and their events in the orders the game's clips raise
// them: the stab, the jump attack and the roll away after both, the dodge, the hurt, the death
// (its retreat a second in), the stalemate and its two endings, and the victory pose.
constexpr std::string_view Graph = R"json({
  "note": "A small hero for tests: one state per step of the duel, short clips.",
  "entry": "Idle",
  "parameters": {
    "Attack": "trigger", "Dodge": "trigger", "Hurt": "trigger", "Die": "trigger",
    "Stalemate": "trigger", "StalemateWon": "trigger", "StalemateLost": "trigger",
    "Victory": "trigger", "ForceReset": "trigger", "Walk": "int", "AttackType": "int"
  },
  "clips": {
    "Loop": {"length": 1.0, "loop": true},
    "Stab": {"length": 0.6, "events": [
      {"time": 0.0, "event": "RollBeforeAttack_Start", "string": "0.3,0.2"},
      {"time": 0.3, "event": "Stab_Start"},
      {"time": 0.35, "event": "EnemyDodgePos"},
      {"time": 0.4, "event": "Stab_SlowMo"},
      {"time": 0.45, "event": "Stab_Check"}]},
    "JumpAttack": {"length": 0.6, "events": [
      {"time": 0.0, "event": "JumpAttack_Start", "string": "0.3, 0.2"},
      {"time": 0.3, "event": "EnemyDodgePos"},
      {"time": 0.35, "event": "JumpAttack_SlowMo"},
      {"time": 0.4, "event": "JumpAttack_Check"}]},
    "RollAway": {"length": 1.0, "events": [
      {"time": 0.0, "event": "RollAfterAttack_Start", "string": "0.5,0.3"},
      {"time": 0.6, "event": "RollAfterAttack_RollDone", "float": 0.2},
      {"time": 0.8, "event": "RollAfterAttack_End"}]},
    "Dodge": {"length": 1.0, "events": [
      {"time": 0.5, "event": "Dodge_RollDone", "float": 0.1},
      {"time": 0.9, "event": "Dodge_End"}]},
    "Short": {"length": 1.0},
    "Victory": {"length": 1.5, "events": [
      {"time": 0.5, "event": "VictorySpearDown"},
      {"time": 1.0, "event": "VictorySpearUp"}]}
  },
  "states": {
    "Idle": {"clip": "Loop"},
    "Stab": {"clip": "Stab"},
    "JumpAttack": {"clip": "JumpAttack"},
    "RollAway": {"clip": "RollAway"},
    "Dodge": {"clip": "Dodge"},
    "Hurt": {"clip": "Short"},
    "Die": {"clip": "Short", "behaviours": [{"type": "CallbackStateBehaviour",
            "fields": {"CallAtTime": 1.0, "OnTimeCallback": "Retreat_Start"}}]},
    "Stalemate": {"clip": "Short", "behaviours": [{"type": "StalemateState",
                  "fields": {"OnStartCallback": "Stalemate_Start", "MoveTime": 0.5,
                             "CallAtTime": 0.5, "OnTimeCallback": "Stalemate_Slowmo"}}]},
    "StalemateStrike": {"clip": "Loop", "behaviours": [{"type": "CallbackStateBehaviour",
                        "fields": {"OnStartCallback": "StalemateRem_Start", "CallAtTime": 0.2,
                                   "OnTimeCallback": "Stalemate_Complete"}}]},
    "StalemateWin": {"clip": "Short", "behaviours": [{"type": "CallbackStateBehaviour",
                     "fields": {"CallAtTime": 1.0, "OnTimeCallback": "StalemateWin_Reset"}}]},
    "StalemateLose": {"clip": "Short", "behaviours": [{"type": "StalemateState",
                      "fields": {"OnStartCallback": "Stalemate_Backing", "MoveTime": 1.0, "CallAtTime": 99}}]},
    "Victory": {"clip": "Victory"}
  },
  "transitions": [
    {"from": "any", "to": "Die", "conditions": [{"trigger": "Die"}]},
    {"from": "any", "to": "Idle", "conditions": [{"trigger": "ForceReset"}]},
    {"from": "any", "to": "Stalemate", "conditions": [{"trigger": "Stalemate"}]},
    {"from": "any", "to": "Victory", "conditions": [{"trigger": "Victory"}]},
    {"from": "any", "to": "Dodge", "conditions": [{"trigger": "Dodge"}]},
    {"from": "any", "to": "Hurt", "conditions": [{"trigger": "Hurt"}]},
    {"from": "Idle", "to": "Stab", "conditions": [{"trigger": "Attack"}, {"parameter": "AttackType", "equals": 0}]},
    {"from": "Idle", "to": "JumpAttack", "conditions": [{"trigger": "Attack"}, {"parameter": "AttackType", "equals": 1}]},
    {"from": "Stab", "to": "RollAway", "exitTime": 1},
    {"from": "JumpAttack", "to": "RollAway", "exitTime": 1},
    {"from": "RollAway", "to": "Idle", "exitTime": 1},
    {"from": "Dodge", "to": "Idle", "exitTime": 1},
    {"from": "Hurt", "to": "Idle", "exitTime": 1},
    {"from": "Stalemate", "to": "StalemateStrike", "exitTime": 1},
    {"from": "StalemateStrike", "to": "StalemateWin", "conditions": [{"trigger": "StalemateWon"}]},
    {"from": "StalemateStrike", "to": "StalemateLose", "conditions": [{"trigger": "StalemateLost"}]},
    {"from": "StalemateWin", "to": "Idle", "exitTime": 1.5},
    {"from": "StalemateLose", "to": "Idle", "exitTime": 3.5}
  ]
})json";

}  // namespace

// Writes the question down before answering, so a refusal leaves "Tiger: AttackIfWanted" in the
// journal just as a consent does.
bool TigerStandIn::AttackIfWanted() {
    Note("AttackIfWanted");
    return attackIfWanted;
}

const MessageTable& TigerStandIn::Messages() const {
    // Only what the hero sends the tiger; none of the tiger's own handling.
    static const MessageTable table(Component::Messages(),
                                    {
                                        Receive<&TigerStandIn::HeardPlayerState>("PlayerStateChanged"),
                                        Receive<&TigerStandIn::HeardDodgeIfWanted>("DodgeIfWanted"),
                                        Receive<&TigerStandIn::HeardStabHit>("StabHit"),
                                        Receive<&TigerStandIn::HeardJumpAttackHit>("JumpAttackHit"),
                                        Receive<&TigerStandIn::HeardSwitchToStalemate>("SwitchToStalemate"),
                                        Receive<&TigerStandIn::HeardStalemateWon>("StalemateWon"),
                                        Receive<&TigerStandIn::HeardStalemateLost>("StalemateLost"),
                                        Receive<&TigerStandIn::HeardPlaceOpposite>("PlaceAtOppositePosition"),
                                        Receive<&TigerStandIn::HeardShowVictory>("ShowVictory"),
                                    });
    return table;
}

// The prefix is fixed and does not follow the object's name. Without a journal the note is
// dropped.
void TigerStandIn::Note(const std::string& what) const {
    if (journal) {
        journal->Write("Tiger: " + what);
    }
}

// The base has already made `world` when this body runs. Reset comes first so that static save
// state from an earlier test does not reach this one, and the attachment has to be in place before
// BuildScene, since the arena reads the save at creation.
HeroDuel::HeroDuel() {
    Common::Reset();
    Common::Attach(world);
}

// Runs before the base destroys `world`, so Common is reset while the world it was attached to
// still exists.
HeroDuel::~HeroDuel() { Common::Reset(); }

// Call it before Build: a level saved afterwards comes too late for a scene that has already
// woken.
void HeroDuel::SaveHeroLevel(int level) {
    Common::Init();
    Common::SetUserDataValue("test", SaveKeys::HeroLevel, level);
    Common::SaveUserData();
}

namespace {

// Only to read the tiger fixture's graph.
struct TigerGraph : TigerDuel {
    // Deriving from TigerDuel gives access to the fixture's TestGraph from outside it; only this
    // static call is used and no object is made.
    static std::string_view Json() { return TestGraph(); }
};

}  // namespace

void HeroDuel::Build(bool endless, bool lessons) { BuildScene(endless, lessons, false); }

// Leaves `tiger_` null, so tests built this way use realTiger() and tigerAnim() and must not call
// tiger(); after Build it is the other way round.
void HeroDuel::BuildWithRealTiger() { BuildScene(false, false, true); }

void HeroDuel::BuildScene(bool endless, bool lessons, bool withRealTiger) {
    {
        // The scope spans all creation and wiring below, so that the components wake with their
        // sounds, effects, graphs and arena settings in place instead of half wired.
        World::BuildScope scope(world);
        // Comes first because the fighters' components go onto its hero and tiger objects, and the
        // recorders keep a pointer to the journal inside it.
        bare.emplace(world, endless);
        // This flag and the centre have to be set before the scene wakes, so a test changes
        // `arenaCentre` before Build, not after.
        bare->arena->TutorialEnabled = lessons;
        bare->arenaObject->GetTransform().localPosition = arenaCentre;

        // Makes a separate object per sound. Each recorder writes into the shared journal, so a
        // sound can be ordered against the messages around it.
        auto tigerSound = [&](const char* name) {
            GameObject& player = world.CreateObject(name);
            player.AddComponent<SoundPlayerRecorder>().journal = &bare->journal;
            return &player;
        };
        if (withRealTiger) {
            Tiger& t = bare->tiger->AddComponent<Tiger>();
            t.HitSoundSource = tigerSound("TigerHitSound");
            t.HurtSoundSource = tigerSound("TigerHurtSound");
            t.CautiousSoundSource = tigerSound("TigerCautiousSound");
            t.AttackSoundSource = tigerSound("TigerAttackSound");
            t.RoarSoundSource = tigerSound("TigerRoarSound");
            t.MultiHitSoundSource = tigerSound("TigerMultiHitSound");
            t.MultiAttackSoundSource = tigerSound("TigerMultiAttackSound");
            t.SplashObject = &world.CreateObject("BloodSplash", bare->tiger);
            // Starts switched off, so a test can tell when the tiger turns it on.
            t.SplashObject->SetActive(false);
            GameObject& tigerModel = world.CreateObject("TigerModel", bare->tiger);
            tigerAnim_ = &tigerModel.AddComponent<Animator>();
            // The graph names its state behaviours as text; GameBehaviours() is what lets the
            // parser turn those names into objects.
            tigerAnim_->SetGraph(
                AnimationGraph::Parse(TigerGraph::Json(), "tiger-test.json", GameBehaviours()));
            tigerModel.AddComponent<TigerAnimationEventHandler>();
            realTiger_ = &t;
        } else {
            tiger_ = &bare->tiger->AddComponent<TigerStandIn>();
            tiger_->journal = &bare->journal;
        }

        HeroScript& h = bare->hero->AddComponent<HeroScript>();
        auto sound = [&](const char* name) {
            GameObject& player = world.CreateObject(name);
            player.AddComponent<SoundPlayerRecorder>().journal = &bare->journal;
            return &player;
        };
        h.HurtSoundSource = sound("HurtSound");
        h.SwishSoundSource = sound("SwishSound");
        h.DodgeSoundSource = sound("DodgeSound");
        h.SlowmoSoundSource = sound("SlowmoSound");
        h.MultislashSoundSource = sound("MultislashSound");
        h.WinSoundSource = sound("WinSound");
        // Each effect starts switched off, so one found on later was switched on during the duel.
        auto effect = [&](const char* name) {
            GameObject& object = world.CreateObject(name);
            object.SetActive(false);
            return &object;
        };
        h.StalemateBgEffect = effect("StalemateBg");
        h.DustPuffParticle = effect("DustPuff");
        h.SpearGlowParticle = effect("SpearGlow");
        h.PowerUIGlow = effect("PowerGlow");
        h.SpearPowerParticle = effect("SpearPower");
        GameObject& meter = world.CreateObject("AttackMeter");
        meter.GetTransform().localPosition = {100.0f, 50.0f, 0.0f};
        h.AttackMeterContainer = &meter;
        // The filler is a child of the container, so it moves and hides together with it.
        h.PowerFillerUI = &world.CreateObject("PowerFiller", &meter).AddComponent<Image>();
        hero_ = &h;

        input_ = &bare->hero->AddComponent<HeroInputController>();
        // The arena gets the same controller that sits on the hero's object, so both work on one
        // set of input switches.
        bare->arena->HeroController = input_;

        GameObject& model = world.CreateObject("HeroModel", bare->hero);
        anim_ = &model.AddComponent<Animator>();
        anim_->SetGraph(AnimationGraph::Parse(Graph, "hero-test.json", GameBehaviours()));
        // The relay shares the animator's object, one level below the hero, and takes the clip
        // events there, such as Stab_Check at 0.45 s into the stab.
        relay_ = &model.AddComponent<AnimationEventHandler>();
        GameObject& spear = world.CreateObject("SpearTrail", &model);
        spear.GetTransform().localPosition = {0.3f, 1.2f, 0.5f};
        trail_ = &spear.AddComponent<WeaponTrail>();
        h.Trail = trail_;
    }
    // Stands outside the block, so the scope has closed and this first frame meets a fully wired
    // scene.
    runner.RunFrames(1);
}

void HeroDuel::TigerSays(const std::string& state) { bare->hero->SendMessage("TigerStateChanged", state); }

void HeroDuel::ToHero(std::string_view message) { bare->hero->SendMessage(message); }

// The default limit is 60 * 30 = 1800 frames, 30 seconds at the runner's 1/60 s step. False means
// the limit came first.
bool HeroDuel::RunUntilState(std::string_view stateName, int maxFrames) {
    return runner.RunUntil([&] { return anim_->CurrentStateName() == stateName; }, maxFrames);
}

// Goes through the journal once, forward: each wanted line is searched for behind the previous
// match and must be equal in full. With a journal of A, B, A the list {A, A} holds and {B, B} does
// not; an empty list holds.
bool HeroDuel::InOrder(std::initializer_list<std::string> lines) const {
    auto at = bare->journal.lines.begin();
    for (const std::string& line : lines) {
        at = std::find(at, bare->journal.lines.end(), line);
        if (at == bare->journal.lines.end()) {
            return false;
        }
        // Steps past the match; otherwise one entry would satisfy a line that is wanted twice.
        ++at;
    }
    return true;
}

// These accessors dereference `bare`, which is empty until a Build call fills it.
Arena& HeroDuel::arena() const { return *bare->arena; }
GameObject& HeroDuel::heroObject() const { return *bare->hero; }
GameObject& HeroDuel::tigerObject() const { return *bare->tiger; }
Vec3 HeroDuel::HeroPosition() const { return bare->hero->GetTransform().Position(); }
// The view points at a constant that lives as long as the program, so it may be kept.
std::string_view HeroDuel::TestGraph() { return Graph; }

}  // namespace kestrava::testing
