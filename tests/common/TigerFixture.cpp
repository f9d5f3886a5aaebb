/*
 * Builds a small duel in which the real tiger plays against a hero that only takes notes. A story
 * first saves a hero level if it needs one, then builds the scene, and after that drives the tiger
 * with HeroSays() and PlaceHero() while frames run. The tiger's triggers move the animator through
 * the test graph, whose behaviours name the callbacks for the tiger's code. What the tiger sends
 * to the hero and to its sound players ends up in the one journal of the bare arena, so the order
 * between the two can be checked. The save data in Common is shared by the whole program and is
 * therefore reset before and after each duel.
 */
#include "common/TigerFixture.h"

#include "arena/Arena.h"
#include "common/SoundPlayerRecorder.h"
#include "engine/AnimationGraph.h"
#include "engine/Animator.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "save/Common.h"
#include "save/SaveKeys.h"
#include "tiger/GameBehaviours.h"
#include "tiger/Tiger.h"
#include "tiger/TigerAnimationEventHandler.h"

namespace kestrava::testing {

namespace {

// The tiger's states with short clips: each callback the tiger's code expects is on the state
// that calls it in the game, so a story can play a whole exchange through the animator.
constexpr std::string_view Graph = R"json({
  "note": "A small tiger for tests: one state per step of the duel, short clips.",
  "entry": "Idle",
  "parameters": {
    "Cautious": "trigger", "CautiousReset": "trigger", "Dodge": "trigger", "Attack": "trigger",
    "Hurt": "trigger", "Die": "trigger", "Stalemate": "trigger", "StalemateWon": "trigger",
    "StalemateLost": "trigger", "Victory": "trigger", "ForceReset": "trigger", "IdleRoar": "trigger",
    "JumpAndTurnRight": "trigger", "JumpAndTurnLeft": "trigger",
    "StandAndTurnRight": "trigger", "StandAndTurnLeft": "trigger",
    "Walk": "int", "DodgeDirection": "int", "HurtType": "int",
    "WalkLookDirection": "float", "WalkExpression": "float"
  },
  "clips": {
    "Loop": {"length": 1.0, "loop": true},
    "Prepare": {"length": 1.0},
    "Leap": {"length": 0.6},
    "Stage": {"length": 0.4},
    "Short": {"length": 0.5},
    "Long": {"length": 2.0}
  },
  "states": {
    "Idle": {"clip": "Loop"},
    "Cautious": {"clip": "Loop", "note": "checks once, a second in",
                 "behaviours": [{"type": "CallbackStateBehaviour",
                                 "fields": {"CallAtTime": 1.0, "OnTimeCallback": "Cautious_Check"}}]},
    "Dodge": {"clip": "Long"},
    "Hurt": {"clip": "Long"},
    "Prepare": {"clip": "Prepare", "behaviours": [{"type": "PrepareAttackBehaviour"}]},
    "Leap": {"clip": "Leap", "behaviours": [{"type": "JumpAttackBehaviour"}]},
    "Landing": {"clip": "Loop"},
    "JATR1": {"clip": "Stage", "behaviours": [{"type": "MoveStateBehaviour",
              "fields": {"StartCallback": "ScriptedLATR_S1_Start", "TimeToMove": 0.4}}]},
    "JATR2": {"clip": "Stage", "behaviours": [{"type": "MoveStateBehaviour",
              "fields": {"StartCallback": "ScriptedLATR_S2_Start", "TimeToMove": 0.4}}]},
    "JATR3": {"clip": "Stage", "behaviours": [{"type": "MoveStateBehaviour",
              "fields": {"StartCallback": "ScriptedLATR_S3_Start", "TimeToMove": 0.4}},
              {"type": "TurnStateBehaviour"}]},
    "JATL1": {"clip": "Stage", "behaviours": [{"type": "MoveStateBehaviour",
              "fields": {"StartCallback": "ScriptedLATL_S1_Start", "TimeToMove": 0.4}}]},
    "JATL2": {"clip": "Stage", "behaviours": [{"type": "MoveStateBehaviour",
              "fields": {"StartCallback": "ScriptedLATL_S2_Start", "TimeToMove": 0.4}}]},
    "JATL3": {"clip": "Stage", "behaviours": [{"type": "MoveStateBehaviour",
              "fields": {"StartCallback": "ScriptedLATL_S3_Start", "TimeToMove": 0.4}},
              {"type": "TurnStateBehaviour"}]},
    "SATL": {"clip": "Short", "behaviours": [{"type": "MoveStateBehaviour",
             "fields": {"StartCallback": "ScriptedSATL_S1_Start", "TimeToMove": 0.5}},
             {"type": "TurnStateBehaviour"}]},
    "SATR": {"clip": "Short", "behaviours": [{"type": "MoveStateBehaviour",
             "fields": {"StartCallback": "ScriptedSATR_S1_Start", "TimeToMove": 0.5}},
             {"type": "TurnStateBehaviour"}]},
    "Stalemate": {"clip": "Loop", "behaviours": [{"type": "StalemateState",
                  "fields": {"OnStartCallback": "Stalemate_Start", "MoveTime": 0.5, "CallAtTime": 99}}]},
    "StalemateWin": {"clip": "Short", "behaviours": [{"type": "CallbackStateBehaviour",
                     "fields": {"CallAtTime": 1.0, "OnTimeCallback": "StalemateWin_Reset"}}]},
    "StalemateHurt": {"clip": "Short", "behaviours": [{"type": "StalemateState",
                      "fields": {"OnStartCallback": "StalemateHurt_Start", "CallAtTime": 99}}]},
    "StalemateBack": {"clip": "Long", "behaviours": [{"type": "StalemateState",
                      "fields": {"OnStartCallback": "Stalemate_Backing", "MoveTime": 0.5,
                                 "CallAtTime": 0.5, "OnTimeCallback": "StalemateLost_Walk"}}]},
    "StalemateEnd": {"clip": "Long", "behaviours": [{"type": "CallbackStateBehaviour",
                     "fields": {"OnStartCallback": "StalemateLost_Reset", "CallAtTime": 99}}]},
    "Die": {"clip": "Short", "behaviours": [{"type": "DeadState", "fields": {"StartCallback": "DeadState_Start"}}]},
    "Dead": {"clip": "Long", "behaviours": [{"type": "DeadState", "fields": {"StartCallback": "Retreat_Start"}}]},
    "Victory": {"clip": "Loop"}
  },
  "transitions": [
    {"from": "Idle", "to": "Die", "conditions": [{"trigger": "Die"}]},
    {"from": "Cautious", "to": "Die", "conditions": [{"trigger": "Die"}]},
    {"from": "Hurt", "to": "Die", "conditions": [{"trigger": "Die"}]},
    {"from": "Landing", "to": "Die", "conditions": [{"trigger": "Die"}]},
    {"from": "StalemateBack", "to": "Die", "conditions": [{"trigger": "Die"}], "exitTime": 0.2,
     "note": "a tiger that lost a stalemate fatally still backs off for a moment before it dies"},
    {"from": "any", "to": "Idle", "conditions": [{"trigger": "ForceReset"}]},
    {"from": "any", "to": "Stalemate", "conditions": [{"trigger": "Stalemate"}]},
    {"from": "any", "to": "Victory", "conditions": [{"trigger": "Victory"}]},
    {"from": "Idle", "to": "Prepare", "conditions": [{"trigger": "Attack"}]},
    {"from": "Idle", "to": "Cautious", "conditions": [{"trigger": "Cautious"}]},
    {"from": "Prepare", "to": "Cautious", "conditions": [{"trigger": "Cautious"}]},
    {"from": "Cautious", "to": "Idle", "conditions": [{"trigger": "CautiousReset"}]},
    {"from": "Cautious", "to": "Dodge", "conditions": [{"trigger": "Dodge"}]},
    {"from": "Cautious", "to": "Hurt", "conditions": [{"trigger": "Hurt"}]},
    {"from": "Dodge", "to": "Idle", "exitTime": 1},
    {"from": "Hurt", "to": "Idle", "exitTime": 1},
    {"from": "Prepare", "to": "Leap", "exitTime": 1},
    {"from": "Leap", "to": "Landing", "exitTime": 1},
    {"from": "Landing", "to": "JATR1", "conditions": [{"trigger": "JumpAndTurnRight"}]},
    {"from": "Landing", "to": "JATL1", "conditions": [{"trigger": "JumpAndTurnLeft"}]},
    {"from": "Landing", "to": "SATL", "conditions": [{"trigger": "StandAndTurnLeft"}]},
    {"from": "Landing", "to": "SATR", "conditions": [{"trigger": "StandAndTurnRight"}]},
    {"from": "JATR1", "to": "JATR2", "exitTime": 1},
    {"from": "JATR2", "to": "JATR3", "exitTime": 1},
    {"from": "JATR3", "to": "Idle", "exitTime": 1},
    {"from": "JATL1", "to": "JATL2", "exitTime": 1},
    {"from": "JATL2", "to": "JATL3", "exitTime": 1},
    {"from": "JATL3", "to": "Idle", "exitTime": 1},
    {"from": "SATL", "to": "Idle", "exitTime": 1},
    {"from": "SATR", "to": "Idle", "exitTime": 1},
    {"from": "Stalemate", "to": "StalemateWin", "conditions": [{"trigger": "StalemateWon"}]},
    {"from": "Stalemate", "to": "StalemateHurt", "conditions": [{"trigger": "StalemateLost"}]},
    {"from": "StalemateWin", "to": "Idle", "exitTime": 2},
    {"from": "StalemateHurt", "to": "StalemateBack", "exitTime": 1},
    {"from": "StalemateBack", "to": "StalemateEnd", "exitTime": 1},
    {"from": "StalemateEnd", "to": "Idle", "exitTime": 1},
    {"from": "Die", "to": "Dead", "exitTime": 1}
  ]
})json";

}  // namespace

// Ties each message to a method that writes it down: "TigerAttackStart" reaches
// HeardAttackStart(), which leaves "Hero: TigerAttackStart" in the journal. A message that is not
// listed leaves no line, so a story about a new one needs an entry here and a method in the class.
const MessageTable& HeroStandIn::Messages() const {
    // Only what the tiger sends the hero; none of the hero's own handling, so the base table is
    // the component's, not the hero's.
    static const MessageTable table(
        Component::Messages(),  // NOLINT(bugprone-parent-virtual-call)
        {
            Receive<&HeroStandIn::HeardStateChange>("TigerStateChanged"),
            Receive<&HeroStandIn::HeardPreparingAttack>("TigerPreparingAttack"),
            Receive<&HeroStandIn::HeardAttackStart>("TigerAttackStart"),
            Receive<&HeroStandIn::HeardDisableMovement>("DisableMovementControls"),
            Receive<&HeroStandIn::HeardEnableMovement>("EnableMovementControls"),
            Receive<&HeroStandIn::HeardPlaceOpposite>("PlaceAtOppositePosition"),
            Receive<&HeroStandIn::HeardStalemateLost>("StalemateLost"),
            Receive<&HeroStandIn::HeardShowVictory>("ShowVictory"),
        });
    return table;
}

void HeroStandIn::Note(const std::string& what) const {
    // The journal is linked only after the component has been added, so a note made before that is
    // dropped. The prefix is fixed and does not follow the object's name.
    if (journal) {
        journal->Write("Hero: " + what);
    }
}

TigerDuel::TigerDuel() {
    // Reset comes first so that nothing an earlier test left in Common is carried into this world.
    Common::Reset();
    Common::Attach(world);
}

// The body of a destructor runs before members and base classes are destroyed, so Common is reset
// while the world it was attached to still exists.
TigerDuel::~TigerDuel() { Common::Reset(); }

// Goes through the game's own save code, so the level is read back the way a player's would be.
// Call it before building: a level saved after the scene has woken comes too late for what the
// arena and the tiger read then.
void TigerDuel::SaveHeroLevel(int level) {
    Common::Init();
    Common::SetUserDataValue("test", SaveKeys::HeroLevel, level);
    Common::SaveUserData();
}

void TigerDuel::BuildWithoutFrame(bool endless, bool lessons) {
    // The scope lasts until the function returns, so all objects, components and links below are
    // made inside it, and Build() runs its first frame only after it has closed.
    World::BuildScope scope(world);
    // The arena comes first, since the hero, the tiger and the journal used below belong to it.
    // Building a second time would destroy this arena and put a new one in its place, and
    // references taken from the old one would dangle.
    bare.emplace(world, endless);
    bare->arena->TutorialEnabled = lessons;

    hero_ = &bare->hero->AddComponent<HeroStandIn>();
    hero_->journal = &bare->journal;

    auto& t = bare->tiger->AddComponent<Tiger>();
    // Makes one object per sound, with a recorder on it that shares the hero's journal. The
    // object's name becomes the prefix of its lines, so a "Play" sent to the first one reads
    // "HitSound: Play".
    auto sound = [&](const char* name) {
        GameObject& player = world.CreateObject(name);
        player.AddComponent<SoundPlayerRecorder>().journal = &bare->journal;
        return &player;
    };
    t.HitSoundSource = sound("HitSound");
    t.HurtSoundSource = sound("HurtSound");
    t.CautiousSoundSource = sound("CautiousSound");
    t.AttackSoundSource = sound("AttackSound");
    t.RoarSoundSource = sound("RoarSound");
    t.MultiHitSoundSource = sound("MultiHitSound");
    t.MultiAttackSoundSource = sound("MultiAttackSound");
    t.SplashObject = &world.CreateObject("BloodSplash", bare->tiger);
    // The splash starts switched off, so a story that finds it active knows that something turned
    // it on during play.
    t.SplashObject->SetActive(false);
    tiger_ = &t;

    GameObject& model = world.CreateObject("TigerModel", bare->tiger);
    anim_ = &model.AddComponent<Animator>();
    // GameBehaviours() supplies the types that the graph names in its "behaviours". An attack runs
    // from Idle through Prepare and Leap to Landing without another trigger, then waits in Landing
    // for one of the turn triggers. The move times match the clips, 0.4 in the JATR and JATL
    // stages and 0.5 in SATL and SATR, so change both together. "Hurt" is taken only in Cautious,
    // and "Die" has no way out of Prepare or Leap.
    anim_->SetGraph(AnimationGraph::Parse(Graph, "tiger-test.json", GameBehaviours()));
    model.AddComponent<TigerAnimationEventHandler>();
}

void TigerDuel::Build(bool endless, bool lessons) {
    BuildWithoutFrame(endless, lessons);
    runner.RunFrames(1);
}

void TigerDuel::HeroSays(const std::string& state) {
    // The state is set before the message goes out, so a tiger that asks GetState() while handling
    // it gets the state it was just told. Setting hero().state directly changes the answer without
    // telling the tiger.
    hero_->state = state;
    bare->tiger->SendMessage("PlayerStateChanged", state);
}

// Moves the hero at once and sends no message. Like the accessors below, it needs a built scene,
// because bare is empty until then.
void TigerDuel::PlaceHero(Vec3 position) { bare->hero->GetTransform().SetPosition(position); }

Arena& TigerDuel::arena() const { return *bare->arena; }
GameObject& TigerDuel::tigerObject() const { return *bare->tiger; }
GameObject& TigerDuel::heroObject() const { return *bare->hero; }
// The view points at a constant that lives as long as the program, so a caller may keep it after
// the duel is gone.
std::string_view TigerDuel::TestGraph() { return Graph; }

}  // namespace kestrava::testing
