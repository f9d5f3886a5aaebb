#include "engine/Animator.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "common/AnimatorFixture.h"
#include "engine/AnimatorSystem.h"
#include "engine/Log.h"

namespace kestrava::testing {
namespace {

// The hero's strike: a trigger and an int choose the stab or the jump attack; exit times chain
// the strike into the roll away and back to idle.
constexpr const char* StrikeGraph = R"({
    "entry": "Idle",
    "parameters": {"Attack": "trigger", "AttackType": "int"},
    "clips": {"Idle": {"length": 1, "loop": true}, "Stab": {"length": 0.5}, "Jump": {"length": 0.75},
              "Roll": {"length": 0.5}},
    "states": {
        "Idle": {"clip": "Idle", "behaviours": [{"type": "Probe", "fields": {"LogUpdates": false}}]},
        "Stab": {"clip": "Stab", "behaviours": [{"type": "Probe", "fields": {"LogUpdates": false}}]},
        "Jump": {"clip": "Jump", "behaviours": [{"type": "Probe", "fields": {"LogUpdates": false}}]},
        "Roll": {"clip": "Roll", "behaviours": [{"type": "Probe", "fields": {"LogUpdates": false}}]}
    },
    "transitions": [
        {"from": "Idle", "to": "Stab",
         "conditions": [{"trigger": "Attack"}, {"parameter": "AttackType", "equals": 0}]},
        {"from": "Idle", "to": "Jump",
         "conditions": [{"trigger": "Attack"}, {"parameter": "AttackType", "equals": 1}]},
        {"from": "Stab", "to": "Roll", "exitTime": 1},
        {"from": "Jump", "to": "Roll", "exitTime": 1},
        {"from": "Roll", "to": "Idle", "exitTime": 1}
    ]
})";

TEST_F(AnimatorTest, ATriggerAndAnIntChooseTheStrikeAndExitTimesChainItBackToIdle) {
    Animator& animator = Model(StrikeGraph);
    EXPECT_EQ(animator.CurrentStateName(), "");
    Frames(1);
    EXPECT_EQ(animator.CurrentStateName(), "Idle");
    EXPECT_EQ(Take(), Lines{"enter Idle"});

    animator.SetInteger("AttackType", 1);
    animator.SetTrigger("Attack");
    Frames(1);
    EXPECT_EQ(animator.CurrentStateName(), "Jump");
    EXPECT_FALSE(animator.IsTriggerSet("Attack"));  // taken, so consumed
    EXPECT_FLOAT_EQ(animator.NormalizedTime(), 0.125f / 0.75f);

    // 0.75 s of jump and 0.5 s of roll are ten frames of 1/8 s, the trigger's frame the first:
    // the roll has just played out; the next step goes back to idle and plays it a whole frame.
    Frames(9);
    EXPECT_EQ(animator.CurrentStateName(), "Roll");
    EXPECT_FLOAT_EQ(animator.NormalizedTime(), 1.0f);
    Frames(1);
    EXPECT_EQ(animator.CurrentStateName(), "Idle");
    EXPECT_FLOAT_EQ(animator.NormalizedTime(), 0.125f);
    EXPECT_EQ(Take(),
              (Lines{"exit Idle", "enter Jump", "exit Jump", "enter Roll", "exit Roll", "enter Idle"}));

    animator.SetInteger("AttackType", 0);
    animator.SetTrigger("Attack");
    Frames(1);
    EXPECT_EQ(animator.CurrentStateName(), "Stab");
    Frames(7);
    EXPECT_EQ(animator.CurrentStateName(), "Roll");
    Frames(1);
    EXPECT_EQ(animator.CurrentStateName(), "Idle");
    EXPECT_EQ(Take(),
              (Lines{"exit Idle", "enter Stab", "exit Stab", "enter Roll", "exit Roll", "enter Idle"}));
}

// An animator remembers that no transition was ready until a parameter changes or an exit point
// passes, and takes most steps by moving its clock alone. Two animators fed the same random
// parameters, Plays, switches off and on and frame lengths, one of them made to look afresh every
// frame (a parameter no transition reads changes each time), must play the same states at the same
// times and fire the same events in the same order.
TEST_F(AnimatorTest, RememberingThatNothingWasReadyNeverMissesATransition) {
    constexpr const char* Graph = R"({
        "entry": "Idle",
        "parameters": {"Go": "trigger", "Mode": "int", "Speed": "float", "Noise": "float"},
        "clips": {"Idle": {"length": 1, "loop": true, "events": [{"time": 0.25, "event": "C"}]},
                  "Walk": {"length": 0.6, "loop": true,
                           "events": [{"time": 0.2, "event": "A"}, {"time": 0.45, "event": "B"}]},
                  "Leap": {"length": 0.4, "events": [{"time": 0.1, "event": "A"}]},
                  "Land": {"length": 0.3}},
        "states": {"Idle": {"clip": "Idle"}, "Walk": {"clip": "Walk"}, "Leap": {"clip": "Leap"},
                   "Land": {"clip": "Land", "speed": 1.5}},
        "transitions": [
            {"from": "any", "to": "Leap", "conditions": [{"trigger": "Go"}, {"parameter": "Mode", "equals": 2}]},
            {"from": "Idle", "to": "Walk", "exitTime": 0.5, "conditions": [{"parameter": "Speed", "greater": 0.5}]},
            {"from": "Walk", "to": "Idle", "conditions": [{"parameter": "Speed", "less": 0.2}]},
            {"from": "Walk", "to": "Land", "exitTime": 0.9, "conditions": [{"parameter": "Mode", "notEquals": 0}]},
            {"from": "Leap", "to": "Land", "exitTime": 1},
            {"from": "Land", "to": "Idle", "exitTime": 0.7, "conditions": [{"parameter": "Mode", "less": 2}]},
            {"from": "Land", "to": "Walk", "exitTime": 1}
        ]
    })";
    for (std::uint32_t seed = 1; seed <= 20; ++seed) {
        Animator& remembering = Model(Graph, "Remembering");
        Animator& looking = Model(Graph, "Looking");
        remembering.GetComponent<Recorder>()->label = "r ";
        looking.GetComponent<Recorder>()->label = "l ";
        std::mt19937 random(seed);
        std::vector<std::string> a, b;
        for (int frame = 0; frame < 400; ++frame) {
            const int roll = std::uniform_int_distribution<int>(0, 19)(random);
            for (Animator* animator : {&remembering, &looking}) {
                GameObject& model = animator->GetGameObject();
                if (roll == 0) {
                    animator->SetTrigger("Go");
                } else if (roll == 1) {
                    animator->SetInteger("Mode", frame % 3);
                } else if (roll == 2) {
                    animator->SetFloat("Speed", static_cast<float>(frame % 7) / 6.0f);
                } else if (roll == 3) {
                    animator->Play(frame % 2 == 0 ? "Walk" : "Idle");
                } else if (roll == 4) {
                    model.SetActive(!model.ActiveSelf());
                }
            }
            looking.SetFloat("Noise", static_cast<float>(frame));
            Frames(1, std::uniform_real_distribution<double>(0.005, 0.2)(random));
            a.push_back(std::string(remembering.CurrentStateName()) + " " +
                        std::to_string(remembering.NormalizedTime()));
            b.push_back(std::string(looking.CurrentStateName()) + " " +
                        std::to_string(looking.NormalizedTime()));
            for (const std::string& entry : Take()) {
                (entry.rfind("r ", 0) == 0 ? a : b).push_back(entry.substr(2));
            }
        }
        ASSERT_EQ(a, b) << "seed " << seed;
        world.DestroyImmediate(remembering.GetGameObject().GetTransform().Root().GetGameObject());
        world.DestroyImmediate(looking.GetGameObject().GetTransform().Root().GetGameObject());
    }
}

// An animator remembers the next exit point of its state until its clip passes it; a graph set in
// the middle of a state, with the same states but earlier exit times, is heeded from its first step.
TEST_F(AnimatorTest, ANewGraphsExitTimesHoldFromItsFirstStep) {
    auto graph = [&](const char* exitTime) {
        return AnimationGraph::Parse(std::string(R"({
            "entry": "Crouch",
            "clips": {"Crouch": {"length": 1, "loop": true}, "Pounce": {"length": 1, "loop": true}},
            "states": {"Crouch": {"clip": "Crouch"}, "Pounce": {"clip": "Pounce"}},
            "transitions": [{"from": "Crouch", "to": "Pounce", "exitTime": )") +
                                         exitTime + "}]}",
                                     "tiger.json", registry);
    };
    GameObject& model = world.CreateObject("TigerModel");
    auto& animator = model.AddComponent<Animator>();
    animator.SetGraph(graph("0.875"));
    Frames(2);  // at a quarter of the crouch; the hand-over waits for seven eighths
    EXPECT_EQ(animator.CurrentStateName(), "Crouch");
    animator.SetGraph(graph("0.5"));
    Frames(4);  // from the entry again: half the crouch
    EXPECT_EQ(animator.CurrentStateName(), "Crouch");
    Frames(1);
    EXPECT_EQ(animator.CurrentStateName(), "Pounce");
    animator.SetGraph(graph("0.875"));
    Frames(7);
    EXPECT_EQ(animator.CurrentStateName(), "Crouch");
    Frames(1);
    EXPECT_EQ(animator.CurrentStateName(), "Pounce");
}

TEST_F(AnimatorTest, ATriggerNoTransitionTakesStaysSetUntilALaterStateConsumesItOrItIsReset) {
    Animator& animator = Model(R"({
        "entry": "Idle",
        "parameters": {"Dodge": "trigger", "Hurt": "trigger"},
        "clips": {"Idle": {"length": 1, "loop": true}, "Dodge": {"length": 0.5}, "Hurt": {"length": 0.5}},
        "states": {"Idle": {"clip": "Idle"}, "Dodge": {"clip": "Dodge"}, "Hurt": {"clip": "Hurt"}},
        "transitions": [
            {"from": "Idle", "to": "Dodge", "conditions": [{"trigger": "Dodge"}]},
            {"from": "Idle", "to": "Hurt", "conditions": [{"trigger": "Hurt"}]},
            {"from": "Dodge", "to": "Idle", "exitTime": 1},
            {"from": "Hurt", "to": "Idle", "exitTime": 1}
        ]
    })");
    Frames(1);
    animator.SetTrigger("Dodge");
    Frames(1);
    ASSERT_EQ(animator.CurrentStateName(), "Dodge");

    // The dodge has no way out on "Hurt": the trigger waits through the whole dodge...
    animator.SetTrigger("Hurt");
    Frames(3);
    EXPECT_EQ(animator.CurrentStateName(), "Dodge");
    EXPECT_TRUE(animator.IsTriggerSet("Hurt"));
    Frames(1);
    EXPECT_EQ(animator.CurrentStateName(), "Idle");
    EXPECT_TRUE(animator.IsTriggerSet("Hurt"));
    // ...and idle takes it at the start of the next step.
    Frames(1);
    EXPECT_EQ(animator.CurrentStateName(), "Hurt");
    EXPECT_FALSE(animator.IsTriggerSet("Hurt"));
    Frames(4);
    ASSERT_EQ(animator.CurrentStateName(), "Idle");

    // A trigger reset before any state takes it is gone for good.
    animator.SetTrigger("Dodge");
    animator.ResetTrigger("Dodge");
    Frames(8);
    EXPECT_EQ(animator.CurrentStateName(), "Idle");
    EXPECT_FALSE(animator.IsTriggerSet("Dodge"));
}

TEST_F(AnimatorTest, AnyStateTransitionsComeFirstAndSkipTheirOwnTargetUnlessAllowedToReenterIt) {
    Animator& animator = Model(R"({
        "entry": "Idle",
        "parameters": {"Die": "trigger", "Hit": "trigger"},
        "clips": {"Loop": {"length": 1, "loop": true}},
        "states": {
            "Idle": {"clip": "Loop"},
            "Stumble": {"clip": "Loop"},
            "Dead": {"clip": "Loop", "behaviours": [{"type": "Probe", "fields": {"LogUpdates": false}}]},
            "Flinch": {"clip": "Loop", "behaviours": [{"type": "Probe", "fields": {"LogUpdates": false}}]}
        },
        "transitions": [
            {"from": "Idle", "to": "Stumble", "conditions": [{"trigger": "Die"}]},
            {"from": "any", "to": "Dead", "conditions": [{"trigger": "Die"}]},
            {"from": "any", "to": "Flinch", "conditions": [{"trigger": "Hit"}], "canTransitionToSelf": true}
        ]
    })");
    Frames(1);
    animator.SetTrigger("Die");
    Frames(1);
    EXPECT_EQ(animator.CurrentStateName(), "Dead");  // not "Stumble", listed earlier but Idle's own

    animator.SetTrigger("Die");  // already dead: not taken again, and left set
    Frames(2);
    EXPECT_EQ(Take(), Lines{"enter Dead"});
    EXPECT_TRUE(animator.IsTriggerSet("Die"));

    animator.SetTrigger("Hit");
    Frames(1);
    animator.SetTrigger("Hit");  // allowed to re-enter itself
    Frames(1);
    EXPECT_EQ(animator.CurrentStateName(), "Dead");  // the "Die" still set takes it back first
    EXPECT_EQ(Take(), (Lines{"exit Dead", "enter Flinch", "exit Flinch", "enter Dead"}));
    EXPECT_TRUE(animator.IsTriggerSet("Hit"));
    animator.ResetTrigger("Die");
    Frames(1);
    animator.SetTrigger("Hit");
    Frames(1);
    EXPECT_EQ(Take(), (Lines{"exit Dead", "enter Flinch", "exit Flinch", "enter Flinch"}));
}

TEST_F(AnimatorTest, EventsCrossedInOneFrameArriveInTimeOrderWithTheirArguments) {
    Animator& animator = Model(R"({
        "entry": "Strike",
        "clips": {"Strike": {"length": 1, "events": [
            {"time": 0.5, "event": "Say", "string": "0.3,1.5"},
            {"time": 0.25, "event": "Step", "float": 0.25},
            {"time": 0.25, "event": "B"},
            {"time": 1.0, "event": "Count", "int": 3},
            {"time": 0.0, "event": "A"}
        ]}},
        "states": {"Strike": {"clip": "Strike", "behaviours": [{"type": "Probe"}]}}
    })");
    animator.speed = 8.0f;  // the whole clip in one frame of 1/8 s
    Frames(1);
    EXPECT_EQ(Take(),
              (Lines{"enter Strike", "A", "Step 0.25", "B", "Say 0.3,1.5", "Count 3", "update Strike 1"}));
    Frames(2);  // a clip that does not loop fires its events once, and holds
    EXPECT_EQ(Take(), (Lines{"update Strike 2", "update Strike 3"}));
}

TEST_F(AnimatorTest, ALoopingClipFiresEachEventOncePerPassEvenWhenAFrameCoversSeveralPasses) {
    Animator& animator = Model(R"({
        "entry": "Run",
        "clips": {"Run": {"length": 0.25, "loop": true, "events": [
            {"time": 0, "event": "A"}, {"time": 0.125, "event": "B"}, {"time": 0.25, "event": "C"}
        ]}},
        "states": {"Run": {"clip": "Run"}}
    })");
    animator.speed = 2.5f;  // a frame of 1/8 s plays 0.3125 s of clip: 2.5 passes in two frames
    Frames(2);
    // Pass 1: A B C; pass 2: A B C; half of pass 3: A B. At each seam the end of one pass comes
    // before the start of the next.
    EXPECT_EQ(Take(), (Lines{"A", "B", "C", "A", "B", "C", "A", "B"}));
    EXPECT_FLOAT_EQ(animator.NormalizedTime(), 2.5f);

    // One frame of 1/4 s now covers 2.5 passes at once: C A B C A B C A.
    world.Frame(0.25);
    EXPECT_EQ(Take(), (Lines{"C", "A", "B", "C", "A", "B", "C", "A"}));
    EXPECT_FLOAT_EQ(animator.NormalizedTime(), 5.0f);
}

TEST_F(AnimatorTest, ATimedCallbackFiresOncePerEntryAndReArmsWhenTheStateIsEnteredAgain) {
    Animator& animator = Model(R"({
        "entry": "Idle",
        "parameters": {"Roar": "trigger", "Calm": "trigger"},
        "clips": {"Idle": {"length": 1, "loop": true}, "Roar": {"length": 1, "loop": true},
                  "Swipe": {"length": 0.4375}},
        "states": {
            "Idle": {"clip": "Idle", "behaviours": [{"type": "TimedCall",
                     "fields": {"CallAtTime": 0, "OnTimeCallback": "Idle_Start"}}]},
            "Roar": {"clip": "Roar", "behaviours": [{"type": "TimedCall",
                     "fields": {"OnTimeCallback": "Roar"}}]},
            "Swipe": {"clip": "Swipe", "behaviours": [{"type": "TimedCall",
                      "fields": {"CallAtTime": 1, "OnTimeCallback": "Swipe_End"}}]}
        },
        "transitions": [
            {"from": "Idle", "to": "Roar", "conditions": [{"trigger": "Roar"}]},
            {"from": "Roar", "to": "Swipe", "conditions": [{"trigger": "Calm"}]},
            {"from": "Swipe", "to": "Idle", "exitTime": 1}
        ]
    })");
    Frames(1);
    EXPECT_EQ(Take(), Lines{"Idle_Start at 0.125"});  // CallAtTime 0: the first update after entry

    animator.SetTrigger("Roar");
    Frames(3);
    EXPECT_EQ(Take(), Lines{});  // 0.375: not yet
    Frames(1);
    EXPECT_EQ(Take(), Lines{"Roar at 0.5"});
    Frames(16);  // two more passes of the loop: not again
    EXPECT_EQ(Take(), Lines{});

    // The swipe ends 1/16 s into its fourth frame: its callback at 1 fires at its last update,
    // at that exit point; idle, entered again, is re-armed and calls in the same step.
    animator.SetTrigger("Calm");
    Frames(4);
    EXPECT_EQ(Take(), (Lines{"Swipe_End at 1", "Idle_Start at 0.0625"}));
    EXPECT_EQ(animator.CurrentStateName(), "Idle");

    // Left before its time, a roar cut short at 0.125 never calls; entered again, it calls once.
    animator.SetTrigger("Roar");
    Frames(1);
    animator.SetTrigger("Calm");
    Frames(1);
    EXPECT_EQ(Take(), Lines{});
    Frames(3);
    animator.SetTrigger("Roar");
    Frames(4);
    EXPECT_EQ(Take(), (Lines{"Swipe_End at 1", "Idle_Start at 0.0625", "Roar at 0.5"}));
}

TEST_F(AnimatorTest, EnterUpdateAndExitComeInOrderAroundEveryStateChange) {
    Animator& animator = Model(R"({
        "entry": "Wind",
        "parameters": {"Go": "trigger"},
        "clips": {"Wind": {"length": 0.375, "events": [{"time": 0.25, "event": "A"}]},
                  "Strike": {"length": 1,
                             "events": [{"time": 0, "event": "B"}, {"time": 0.125, "event": "C"}]}},
        "states": {"Wind": {"clip": "Wind", "behaviours": [{"type": "Probe"},
                                                           {"type": "Probe", "fields": {"Label": "Wind2"}}]},
                   "Strike": {"clip": "Strike", "behaviours": [{"type": "Probe"}]}},
        "transitions": [{"from": "Wind", "to": "Strike", "exitTime": 1},
                        {"from": "Strike", "to": "Wind", "conditions": [{"trigger": "Go"}]}]
    })");
    world.Frame(0.25);
    EXPECT_EQ(Take(), (Lines{"enter Wind", "enter Wind2", "A", "update Wind 0.6667", "update Wind2 0.6667"}));

    // The exit point comes 1/8 s into this frame: the wind-up's last update is there, and the
    // strike plays the other 1/8 s, with its time-0 event after its entry.
    world.Frame(0.25);
    EXPECT_EQ(Take(), (Lines{"update Wind 1", "update Wind2 1", "exit Wind", "exit Wind2", "enter Strike",
                             "B", "C", "update Strike 0.125"}));

    // A trigger's change happens at the start of a step: the new state plays the whole step.
    animator.SetTrigger("Go");
    world.Frame(0.125);
    EXPECT_EQ(Take(), (Lines{"exit Strike", "enter Wind", "enter Wind2", "update Wind 0.3333",
                             "update Wind2 0.3333"}));
}

TEST_F(AnimatorTest, ASequenceOfExitTimeStatesLastsTheSumOfItsClipsAtAnyFrameRate) {
    constexpr const char* chain = R"({
        "entry": "Crouch",
        "clips": {"Crouch": {"length": 0.3}, "Leap": {"length": 0.45}, "Land": {"length": 1}},
        "states": {"Crouch": {"clip": "Crouch"}, "Leap": {"clip": "Leap"}, "Land": {"clip": "Land"}},
        "transitions": [{"from": "Crouch", "to": "Leap", "exitTime": 1},
                        {"from": "Leap", "to": "Land", "exitTime": 1}]
    })";
    Animator& fast = Model(chain, "Fast");
    Animator& slow = Model(chain, "Slow");
    slow.speed = 0.0f;  // stepped by hand below, at 7 frames a second
    runner.RunFrames(60);
    fast.speed = 0.0f;
    slow.speed = 1.0f;
    for (int i = 0; i < 7; ++i) {
        world.Frame(1.0 / 7.0);
    }
    for (const Animator* animator : {&fast, &slow}) {
        EXPECT_EQ(animator->CurrentStateName(), "Land");
        EXPECT_NEAR(animator->NormalizedTime(), 1.0f - 0.3f - 0.45f, 1e-4f);
    }
}

TEST_F(AnimatorTest, TimeScaleZeroFreezesTheAnimatorAndASmallTimeScaleSlowsIt) {
    Animator& animator = Model(R"({
        "entry": "Idle",
        "parameters": {"Attack": "trigger"},
        "clips": {"Idle": {"length": 1, "loop": true, "events": [{"time": 0.5, "event": "A"}]},
                  "Stab": {"length": 1}},
        "states": {"Idle": {"clip": "Idle", "behaviours": [{"type": "Probe"}]}, "Stab": {"clip": "Stab"}},
        "transitions": [{"from": "Idle", "to": "Stab", "conditions": [{"trigger": "Attack"}]}]
    })");
    Frames(1);
    Take();
    world.Clock().timeScale = 0.0f;
    animator.SetTrigger("Attack");
    Frames(20);  // paused: no time, no change, no callbacks
    EXPECT_EQ(Take(), Lines{});
    EXPECT_EQ(animator.CurrentStateName(), "Idle");
    EXPECT_FLOAT_EQ(animator.NormalizedTime(), 0.125f);
    EXPECT_TRUE(animator.IsTriggerSet("Attack"));
    animator.ResetTrigger("Attack");

    // Slow motion: four real seconds at 0.01 are 0.04 s of game time.
    world.Clock().timeScale = 0.01f;
    Frames(32);
    EXPECT_NEAR(animator.NormalizedTime(), 0.165f, 1e-5f);
    EXPECT_EQ(Take().size(), 32u);  // an update each frame, no event yet

    world.Clock().timeScale = 1.0f;
    animator.speed = 0.0f;  // the animator's own speed freezes it the same way
    Frames(8);
    EXPECT_NEAR(animator.NormalizedTime(), 0.165f, 1e-5f);
    EXPECT_EQ(Take(), Lines{});
}

TEST_F(AnimatorTest, AnEventThatSwitchesTheModelOffStopsTheStepAndTheRestFollowsWhenItIsBack) {
    constexpr const char* graph = R"({
        "entry": "Hurt",
        "parameters": {"Recover": "trigger"},
        "clips": {"Hurt": {"length": 1, "events": [
            {"time": 0.25, "event": "A"}, {"time": 0.5, "event": "SwitchOff"}, {"time": 0.5, "event": "B"},
            {"time": 0.75, "event": "C"}]}, "Stand": {"length": 1}},
        "states": {"Hurt": {"clip": "Hurt", "behaviours": [{"type": "Probe"}]}, "Stand": {"clip": "Stand"}},
        "transitions": [{"from": "Hurt", "to": "Stand", "conditions": [{"trigger": "Recover"}]}]
    })";
    Animator& animator = Model(graph);
    animator.speed = 8.0f;
    Frames(1);
    EXPECT_EQ(Take(), (Lines{"enter Hurt", "A", "SwitchOff"}));  // no B, no update
    EXPECT_FLOAT_EQ(animator.NormalizedTime(), 0.5f);
    Frames(3);
    EXPECT_EQ(Take(), Lines{});

    animator.GetGameObject().SetActive(true);
    Frames(1);
    EXPECT_EQ(Take(), (Lines{"B", "C", "update Hurt 1.5"}));

    // Back on with a way out already waiting: the event the clock stopped at still comes first.
    animator.SetEnabled(false);
    Animator& again = Model(graph, "Again");
    again.speed = 8.0f;
    Frames(1);
    Take();
    again.SetTrigger("Recover");
    again.GetGameObject().SetActive(true);
    Frames(1);
    EXPECT_EQ(Take(), (Lines{"B", "exit Hurt"}));
    EXPECT_EQ(again.CurrentStateName(), "Stand");
}

TEST_F(AnimatorTest, BehavioursThatSwitchOffOrDestroyTheModelMidStepEndTheStepSafely) {
    constexpr const char* graph = R"({
        "entry": "Fall",
        "parameters": {"Up": "trigger"},
        "clips": {"Fall": {"length": 1, "loop": true, "events": [{"time": 0.75, "event": "A"}]}},
        "states": {"Fall": {"clip": "Fall", "behaviours": [
            {"type": "Probe", "fields": {"Action": "%s"}}, {"type": "Probe", "fields": {"Label": "Second"}}]}}
    })";
    auto with = [&](const std::string& action) {
        std::string json = graph;
        json.replace(json.find("%s"), 2, action);
        return json;
    };
    Animator& falling = Model(with("switch off"), "Falling");
    Frames(1);
    EXPECT_EQ(Take(), (Lines{"enter Fall", "enter Second", "update Fall 0.125"}));  // stopped before Second
    EXPECT_FALSE(falling.GetGameObject().ActiveSelf());

    Model(with("destroy"), "Doomed");
    const std::size_t before = world.ObjectCount();
    Frames(1);
    EXPECT_EQ(Take(), (Lines{"enter Fall", "enter Second", "update Fall 0.125"}));
    EXPECT_EQ(world.ObjectCount(), before - 1);
    EXPECT_EQ(AnimatorSystem::In(world).Count(), 1u);  // only the switched-off one is left
    Frames(2);
    EXPECT_EQ(Take(), Lines{});
}

TEST_F(AnimatorTest, BehavioursAreMadePerStateAndPerAnimatorWithConfiguredFieldsOverTheirDefaults) {
    constexpr const char* graph = R"({
        "entry": "A",
        "clips": {"Clip": {"length": 1}},
        "states": {
            "A": {"clip": "Clip", "behaviours": [{"type": "TimedCall",
                  "fields": {"OnTimeCallback": "Roar", "CallAtTime": 0.25}}]},
            "B": {"clip": "Clip", "behaviours": [{"type": "TimedCall",
                  "fields": {"OnTimeCallback": "Cautious_Check"}}]}
        }
    })";
    Animator& tiger = Model(graph, "Tiger");
    Animator& other = Model(graph, "Other");
    auto* a = tiger.GetBehaviour<TimedCall>("A");
    auto* b = tiger.GetBehaviour<TimedCall>("B");
    ASSERT_TRUE(a && b);
    EXPECT_NE(a, other.GetBehaviour<TimedCall>("A"));
    EXPECT_FLOAT_EQ(a->CallAtTime, 0.25f);
    EXPECT_EQ(a->OnTimeCallback, "Roar");
    EXPECT_FLOAT_EQ(b->CallAtTime, 0.5f);  // not set by the graph: the class default
    EXPECT_EQ(b->OnTimeCallback, "Cautious_Check");
    EXPECT_EQ(tiger.GetBehaviour<Probe>("A"), nullptr);
}

TEST_F(AnimatorTest, PlayTakesTheNamedStateAtTheNextStepWhateverTheTransitions) {
    Animator& animator = Model(StrikeGraph);
    animator.Play("Roll");  // before the first step: starts there instead of the entry state
    Frames(1);
    EXPECT_EQ(animator.CurrentStateName(), "Roll");
    animator.Play("Stab");
    EXPECT_EQ(animator.CurrentStateName(), "Roll");
    Frames(1);
    EXPECT_EQ(animator.CurrentStateName(), "Stab");
    EXPECT_FLOAT_EQ(animator.NormalizedTime(), 0.25f);
    EXPECT_EQ(Take(), (Lines{"enter Roll", "exit Roll", "enter Stab"}));

    animator.Play("Rol");
    animator.Play("Rol");
    EXPECT_EQ(Log::Lines(),
              Lines{R"(Animator on 'HeroModel': Play "Rol": the graph hero.json has no such state)"});
}

TEST_F(AnimatorTest, AParameterTheGraphLacksIsLoggedOnceNamingTheModelAndTheParameter) {
    Animator& animator = Model(StrikeGraph);
    for (int i = 0; i < 3; ++i) {
        animator.SetTrigger("Atack");
        animator.SetInteger("Attack", 1);
        EXPECT_EQ(animator.GetInteger("AttackType"), 0);
        Frames(1);
    }
    EXPECT_FLOAT_EQ(animator.GetFloat("Speed"), 0.0f);
    EXPECT_EQ(Log::Lines(),
              (Lines{
                  R"(Animator on 'HeroModel': SetTrigger "Atack": the graph hero.json has no such parameter)",
                  R"(Animator on 'HeroModel': SetInteger "Attack": it is a trigger parameter, not an int)",
                  R"(Animator on 'HeroModel': GetFloat "Speed": the graph hero.json has no such parameter)",
              }));
    EXPECT_EQ(animator.CurrentStateName(), "Idle");
}

TEST_F(AnimatorTest, AnAnimatorWithARefusedGraphDoesNothingAndSaysSoOnce) {
    GameObject& model = world.CreateObject("TigerModel");
    auto& animator = model.AddComponent<Animator>();
    animator.SetGraph(AnimationGraph::Parse(R"({"entry": "Idle"})", "tiger.json", registry));
    animator.SetTrigger("Attack");
    animator.Play("Idle");
    Frames(5);
    EXPECT_EQ(animator.CurrentStateName(), "");
    EXPECT_EQ(Log::Lines(), Lines{R"(Animator on 'TigerModel' will not animate, its graph was refused: )"
                                  R"(tiger.json: missing field "clips")"});

    GameObject& bare = world.CreateObject("Bare");
    bare.AddComponent<Animator>();
    Frames(3);
    EXPECT_EQ(Log::Lines().back(), "Animator on 'Bare' has no animation graph and does not animate");
    EXPECT_EQ(Log::Lines().size(), 2u);
}

TEST_F(AnimatorTest, TheModelsPoseFollowsItsClipAndHoldsTheLastKeyOnceTheClipHasEnded) {
    Animator& animator = Model(R"({
        "entry": "Thrust",
        "clips": {"Thrust": {"length": 0.5, "poses": {"Spear": [{"time": 0, "position": [0, 1, 0]},
                                                               {"time": 0.5, "position": [0, 1, 2]}]}}},
        "states": {"Thrust": {"clip": "Thrust"}}
    })");
    std::vector<PartPose> pose;
    animator.SamplePose(pose);  // before the first step: the entry state's first pose
    ASSERT_EQ(pose.size(), 1u);
    EXPECT_FLOAT_EQ(pose[0].position->z, 0.0f);
    Frames(1);
    animator.SamplePose(pose);
    EXPECT_FLOAT_EQ(pose[0].position->z, 0.5f);
    Frames(5);
    animator.SamplePose(pose);
    EXPECT_FLOAT_EQ(pose[0].position->z, 2.0f);
    EXPECT_FLOAT_EQ(animator.NormalizedTime(), 1.5f);
}

TEST_F(AnimatorTest, StatesChasingEachOtherHandOverAtMostSixteenTimesInOneStep) {
    Animator& animator = Model(R"({
        "entry": "Tick",
        "clips": {"Blink": {"length": 0.00390625, "events": [{"time": 0, "event": "A"}]}},
        "states": {"Tick": {"clip": "Blink"}, "Tock": {"clip": "Blink"}},
        "transitions": [{"from": "Tick", "to": "Tock", "exitTime": 1},
                        {"from": "Tock", "to": "Tick", "exitTime": 1}]
    })");
    Frames(1);  // 32 blinks would fit in 1/8 s: the entry and 16 hand-overs fire, the rest waits
    EXPECT_EQ(Take().size(), 17u);
    EXPECT_EQ(animator.CurrentStateName(), "Tick");
    EXPECT_FLOAT_EQ(animator.NormalizedTime(), 1.0f);
    EXPECT_EQ(Log::Lines(), Lines{"Animator on 'HeroModel': more than 16 state changes in one step; the rest "
                                  "waits for the next step"});
}

}  // namespace
}  // namespace kestrava::testing
