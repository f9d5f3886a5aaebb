/*
 * These tests check how behaviours attached to animation states call the controller that owns the
 * animated model. Most build a two-state graph from JSON, place a recording controller above a
 * model with an animator, fire triggers to enter and leave the state, and compare the ordered list
 * of calls. Others run the tiger's duel and read the tiger's own fields. The last ones question
 * the behaviour registry itself: which types and fields it knows, and how parsing a graph fails
 * when a name or value does not fit.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/HeadlessWorld.h"
#include "common/TigerFixture.h"
#include "engine/AnimationGraph.h"
#include "engine/Animator.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "tiger/CallbackStateBehaviour.h"
#include "tiger/GameBehaviours.h"
#include "tiger/StalemateState.h"
#include "tiger/Tiger.h"
#include "tiger/TigerAnimationEventHandler.h"

// The state behaviours that call a fighter's controller from its animation states: the timed
// callback, the configured names, the controller found above the model, and the graphs the
// game's registry accepts and refuses.
namespace kestrava::testing {
namespace {

// A controller that writes down what its model's behaviours called.
class CalledRecorder : public Component {
public:
    KESTRAVA_COMPONENT(CalledRecorder)
    std::vector<std::string> calls;

    void Begin() { calls.emplace_back("Begin"); }
    // Keeps the first four characters of the six-decimal text, so 0.75 is recorded as "Moved 0.75"
    // and 0.2 as "Moved 0.20". Expected strings must be written the same way.
    void Moved(float time) { calls.push_back("Moved " + std::to_string(time).substr(0, 4)); }
    void AtTime() { calls.emplace_back("AtTime"); }
    void End() { calls.emplace_back("End"); }

    const MessageTable& Messages() const override {
        // Built once and chained to the base component's table. The quoted names are what the
        // graphs' callback fields refer to, so a new recording method also needs a row here before
        // a behaviour can reach it.
        static const MessageTable table(Component::Messages(), {
                                                                   Receive<&CalledRecorder::Begin>("Begin"),
                                                                   Receive<&CalledRecorder::Moved>("Moved"),
                                                                   Receive<&CalledRecorder::AtTime>("AtTime"),
                                                                   Receive<&CalledRecorder::End>("End"),
                                                               });
        return table;
    }
};

// A one-second looping state "Timed" whose behaviour's settings the test gives, a short state
// "Other", and a trigger between them either way.
std::string TimedGraph(const std::string& behaviour) {
    // The argument is pasted into a JSON array, so it may hold several behaviours separated by
    // commas. The graph starts in "Other", which means "Timed" is entered only when a test fires
    // "Go", and nothing is recorded before that.
    return R"({"entry": "Other",
      "parameters": {"Go": "trigger", "Back": "trigger"},
      "clips": {"Loop": {"length": 1.0, "loop": true}, "Short": {"length": 0.5, "loop": true}},
      "states": {"Timed": {"clip": "Loop", "behaviours": [)" +
           behaviour + R"(]}, "Other": {"clip": "Short"}},
      "transitions": [{"from": "Other", "to": "Timed", "conditions": [{"trigger": "Go"}]},
                      {"from": "Timed", "to": "Other", "conditions": [{"trigger": "Back"}]}]})";
}

// The pointers stay null until Stage has run, so a test must call Stage before Go, Back or Calls.
class StateBehaviours : public HeadlessWorld {
protected:
    // A controller object with a model child whose animator plays `json`.
    void Stage(const std::string& json) {
        // The scope lives until Stage returns, so the model already has its graph when the build
        // closes.
        World::BuildScope scope(world);
        GameObject& root = world.CreateObject("Fighter");
        controller = &root.AddComponent<CalledRecorder>();
        GameObject& model = world.CreateObject("Model", &root);
        animator = &model.AddComponent<Animator>();
        const AnimationGraphLoad load = AnimationGraph::Parse(json, "test.json", GameBehaviours());
        // Leaves Stage when the graph was refused, with the parser's message, so a failed load is
        // never given to the animator. This form of assertion needs a function that returns void.
        ASSERT_TRUE(load.graph) << load.error;
        animator->SetGraph(load);
    }
    // A trigger only asks for the transition; the frame that follows lets the animator take it and
    // run the behaviours' entry.
    void Go() {
        animator->SetTrigger("Go");
        runner.RunFrames(1);
    }
    void Back() {
        animator->SetTrigger("Back");
        runner.RunFrames(1);
    }
    const std::vector<std::string>& Calls() const { return controller->calls; }

    CalledRecorder* controller = nullptr;
    Animator* animator = nullptr;
};

struct TimedCase {
    const char* type;
};

// Runs each timed test once for every behaviour type that has the timed callback, so both types
// are held to the same timing.
class TimedCallback : public StateBehaviours, public ::testing::WithParamInterface<TimedCase> {};

TEST_P(TimedCallback, AtTimeZeroFiresOnTheFirstUpdateAndNotAgainWhileTheStateLoops) {
    Stage(TimedGraph(
        std::string(R"({"type": ")") + GetParam().type +
        R"(", "fields": {"CallAtTime": 0, "OnTimeCallback": "AtTime", "OnExitCallback": "End"}})"));
    // One frame in "Other" first, so that "Go" is a real transition into the state under test.
    runner.RunFrames(1);
    Go();
    EXPECT_EQ(Calls(), (std::vector<std::string>{"AtTime"}));
    runner.RunSeconds(3.5);  // three more passes of the loop
    EXPECT_EQ(Calls(), (std::vector<std::string>{"AtTime"}));
    Back();
    // The recorder is never cleared, so the list shows that leaving added exactly one call and
    // that the loops in between added none.
    EXPECT_EQ(Calls(), (std::vector<std::string>{"AtTime", "End"}));
    // Entering again re-arms it.
    Go();
    EXPECT_EQ(Calls(), (std::vector<std::string>{"AtTime", "End", "AtTime"}));
}

TEST_P(TimedCallback, FiresWhenTheStateReachesItsTimeAndNotWhenLeftBefore) {
    // The clip lasts one second, so 0.5 is the same point whether read as seconds or as a share of
    // the clip.
    Stage(TimedGraph(std::string(R"({"type": ")") + GetParam().type +
                     R"(", "fields": {"CallAtTime": 0.5, "OnTimeCallback": "AtTime"}})"));
    runner.RunFrames(1);
    Go();
    runner.RunSeconds(0.4);
    Back();
    EXPECT_TRUE(Calls().empty()) << "left at 0.4 of its clip";
    Go();
    runner.RunSeconds(0.45);
    // The second stay is counted from its own entry: had the earlier 0.4 carried over, 0.4 + 0.45
    // would have passed 0.5 and the callback would have come already. The next 0.1 brings this
    // stay to about 0.55, and it fires.
    EXPECT_TRUE(Calls().empty());
    runner.RunSeconds(0.1);
    EXPECT_EQ(Calls(), (std::vector<std::string>{"AtTime"}));
}

// The type name becomes the end of the test's name, so it must be unique and made only of letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(Tiger, TimedCallback,
                         ::testing::Values(TimedCase{"CallbackStateBehaviour"}, TimedCase{"StalemateState"}),
                         [](const ::testing::TestParamInfo<TimedCase>& param) { return param.param.type; });

TEST_F(StateBehaviours, AStalemateStatePassesItsMoveTimeOnEntryACallbackStateNothing) {
    // Both behaviours sit on the same state, and the expected list also fixes their order: they
    // are entered as the graph lists them. The time of 9 lies far beyond the single frame that
    // runs, so no timed call can mix in.
    Stage(TimedGraph(R"({"type": "StalemateState", "fields": {"OnStartCallback": "Moved", "MoveTime": 0.75}},
                        {"type": "CallbackStateBehaviour", "fields": {"OnStartCallback": "Begin", "CallAtTime": 9}})"));
    runner.RunFrames(1);
    Go();
    EXPECT_EQ(Calls(), (std::vector<std::string>{"Moved 0.75", "Begin"}));
}

TEST_F(StateBehaviours, AMoveStateSendsItsTimeOnEntryAndItsExitNameOnExitWithoutReceiversRequired) {
    // The first behaviour leaves out its time to show the default. The second names a message the
    // recorder does not receive and has no exit name, so it covers both silent cases.
    Stage(TimedGraph(
        R"({"type": "MoveStateBehaviour", "fields": {"StartCallback": "Moved", "ExitCallback": "End"}},
                        {"type": "MoveStateBehaviour", "fields": {"StartCallback": "NobodyHasThis"}})"));
    runner.RunFrames(1);
    Go();
    Back();
    EXPECT_EQ(Calls(), (std::vector<std::string>{"Moved 0.20", "End"})) << "TimeToMove defaults to 0.2";
    EXPECT_FALSE(Log::Contains("NobodyHasThis"))
        << "no receiver required, an empty exit name reaches nothing";
}

TEST_F(StateBehaviours, ADeadStateWithAnEmptyNameSendsNothingAndWithAnUnknownNameReportsTheMissingReceiver) {
    // Only the exit name is set. Entry therefore has an empty name and must stay quiet, and the
    // log is checked before and after leaving to tie the report to the exit.
    Stage(TimedGraph(R"({"type": "DeadState", "fields": {"ExitCallback": "NobodyHasThis"}})"));
    runner.RunFrames(1);
    Go();
    EXPECT_TRUE(Calls().empty());
    EXPECT_FALSE(Log::Contains("NobodyHasThis"));
    Back();
    EXPECT_TRUE(Log::Contains("NobodyHasThis")) << "a receiver is required";
}

// --- The tiger's own behaviours ---

class TigerBehaviours : public TigerDuel {};

TEST_F(TigerBehaviours, ATurnStateWithDefaultSettingsTurnsTheTigerToItsTargetInTwoTenthsOfASecond) {
    // The level is saved before the duel is built, so that it is already there when the objects
    // are made.
    SaveHeroLevel(3);
    Build();
    tiger().StartRoutine(tiger().ChangeState("attacking"));
    // Set before the state is played, so the turn has its target on its first frame.
    tiger().TurnTargetRotation = {1.0f, 0.0f, 0.0f};
    // The stand-and-turn state of the test graph carries a TurnStateBehaviour at its defaults.
    anim().Play("SATL");
    runner.RunFrames(1);
    EXPECT_TRUE(tiger().IsTurning);
    EXPECT_FLOAT_EQ(tiger().TimeToRotate, 0.2f);
    // Just past the 0.2 s turn. The rotation below is compared exactly, so the turn must finish on
    // its target and not merely come near it.
    runner.RunSeconds(0.21);
    EXPECT_FALSE(tiger().CanRotateToTarget);
    EXPECT_EQ(tiger().GetTransform().Rotation(), Quat::LookRotation(tiger().TurnTargetRotation));
    runner.RunSeconds(0.5);
    EXPECT_FALSE(tiger().IsTurning) << "TurnEnd on leaving the state";
}

TEST_F(TigerBehaviours, TheEventHandlerFindsTheTigerAboveTheModel) {
    SaveHeroLevel(3);
    Build();
    auto* handler = anim().GetComponent<TigerAnimationEventHandler>();
    // Looked up on the animator's own object, and asserted because the next line reads through it.
    ASSERT_NE(handler, nullptr);
    EXPECT_EQ(handler->T, &tiger());
}

// --- The registry ---

TEST(GameBehaviours, RegistersTheSevenBehavioursWithTheirFields) {
    const BehaviourRegistry& registry = GameBehaviours();
    // The count catches a behaviour registered but not listed below, and the list catches one that
    // is missing or renamed. A new behaviour needs both changed.
    EXPECT_EQ(registry.Count(), 7u);
    struct Expected {
        const char* type;
        std::vector<const char*> fields;
    };
    const std::vector<Expected> all = {
        {"MoveStateBehaviour", {"TimeToMove", "StartCallback", "ExitCallback"}},
        {"TurnStateBehaviour", {"TimeToTurn"}},
        {"PrepareAttackBehaviour", {}},
        {"JumpAttackBehaviour", {}},
        {"DeadState", {"StartCallback", "ExitCallback"}},
        {"StalemateState", {"MoveTime", "OnStartCallback", "OnExitCallback", "CallAtTime", "OnTimeCallback"}},
        {"CallbackStateBehaviour", {"OnStartCallback", "OnExitCallback", "CallAtTime", "OnTimeCallback"}},
    };
    for (const Expected& e : all) {
        const auto type = registry.Find(e.type);
        ASSERT_NE(type, nullptr) << e.type;
        // With equal counts and every listed name found, the type can have no extra field either.
        EXPECT_EQ(type->fields.size(), e.fields.size()) << e.type;
        for (const char* field : e.fields) {
            EXPECT_NE(type->FindField(field), nullptr) << e.type << "." << field;
        }
    }
}

TEST(GameBehaviours, AGraphNamingAnUnknownBehaviourOrFieldIsRefusedAtLoad) {
    struct Case {
        const char* behaviour;
        const char* named;
    };
    // The rows cover a misspelt type, a misspelt field, two fields the type does not have, and a
    // word where a number belongs. The one-letter name is looked for with its quotes, since a bare
    // G could match other text in the message.
    for (const Case c :
         {Case{R"({"type": "JumpAttackBehavior"})", "JumpAttackBehavior"},
          Case{R"({"type": "TurnStateBehaviour", "fields": {"TimeToTrun": 0.3}})", "TimeToTrun"},
          Case{R"({"type": "CallbackStateBehaviour", "fields": {"G": "Tiger"}})", "\"G\""},
          Case{R"({"type": "StalemateState", "fields": {"CalledOnTimeOnce": true}})", "CalledOnTimeOnce"},
          Case{R"({"type": "MoveStateBehaviour", "fields": {"TimeToMove": "fast"}})", "TimeToMove"}}) {
        const AnimationGraphLoad load =
            AnimationGraph::Parse(TimedGraph(c.behaviour), "tiger.json", GameBehaviours());
        EXPECT_EQ(load.graph, nullptr) << c.behaviour;
        EXPECT_NE(load.error.find(c.named), std::string::npos) << load.error;
        // The name given to Parse must come back in the error, so whoever reads it knows which
        // graph to correct.
        EXPECT_NE(load.error.find("tiger.json"), std::string::npos) << load.error;
    }
}

}  // namespace
}  // namespace kestrava::testing
