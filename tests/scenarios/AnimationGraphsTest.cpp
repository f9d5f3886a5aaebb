/*
 * Checks the two shipped animation graphs, hero.json and tiger.json, first as data and then in
 * play. The data tests load a graph and walk its states, transitions, behaviours and clip events
 * through small lookup helpers, which return null or an empty optional when nothing matches. The
 * Fighters fixture builds the real components only to look names up in their message tables. The
 * scenario fixtures put the shipped graphs on the animators, run the world frame by frame and
 * compare three things that can change on different frames: the script's state text, the
 * animator's state and the arena's numbers. Frame limits are written as multiples of 60, one
 * second of play.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <optional>
#include <ostream>
#include <set>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "arena/Arena.h"
#include "common/HeadlessWorld.h"
#include "common/HeroFixture.h"
#include "common/TigerFixture.h"
#include "engine/AnimationGraph.h"
#include "engine/Animator.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/World.h"
#include "hero/AnimationEventHandler.h"
#include "hero/HeroInputController.h"
#include "hero/HeroNames.h"
#include "hero/HeroScript.h"
#include "tiger/GameBehaviours.h"
#include "tiger/Tiger.h"
#include "tiger/TigerAnimationEventHandler.h"
#include "tiger/TigerNames.h"

// The fighters' animation graphs as the game ships them: they load, every name they send is an
// operation of the fighter that receives it, every trigger and parameter the fighters set is
// there, and the timings the duel depends on hold.
namespace kestrava::testing {
namespace {

// The path starts at KESTRAVA_SOURCE_DIR, so it does not depend on the directory the tests are
// started from.
std::filesystem::path AssetGraph(std::string_view file) {
    return std::filesystem::path(KESTRAVA_SOURCE_DIR) / "assets" / "animation" / file;
}

// Each call reads the file again and gives a separate graph. The helpers below return pointers
// into the graph they are handed, so a test keeps its `load` in a local for as long as it uses
// them, and compares addresses only within one load.
AnimationGraphLoad LoadGraph(std::string_view file) {
    return AnimationGraph::Load(AssetGraph(file), GameBehaviours());
}

// The dodge window opens this long after the tiger starts preparing its leap (the hero's wait
// for the dodge view and then for its input).
constexpr float DodgeWindowOpensAfter = 0.61f;
// The least time a player gets to swipe before the leap.
constexpr float FairDodgeWindow = 0.2f;

// Finds a state by what it does, so a test need not know the state's name. The first match in the
// order of `graph.states` wins, and null means that no state carries the behaviour.
const AnimatorState* StateWithBehaviour(const AnimationGraph& graph, std::string_view type) {
    for (const AnimatorState& state : graph.states) {
        for (const StateBehaviourConfig& behaviour : state.behaviours) {
            if (behaviour.type->name == type) {
                return &state;
            }
        }
    }
    return nullptr;
}

// An absent field and a field that holds something other than text both give nullopt, so comparing
// the result with an expected string fails in either case.
std::optional<std::string> TextField(const StateBehaviourConfig& behaviour, std::string_view field) {
    for (const auto& [which, value] : behaviour.values) {
        if (which->name == field && std::holds_alternative<std::string>(value)) {
            return std::get<std::string>(value);
        }
    }
    return std::nullopt;
}

// As with TextField, a value held as another type counts as absent, and a caller that uses
// value_or then gets its default.
std::optional<float> FloatField(const StateBehaviourConfig& behaviour, std::string_view field) {
    for (const auto& [which, value] : behaviour.values) {
        if (which->name == field && std::holds_alternative<float>(value)) {
            return std::get<float>(value);
        }
    }
    return std::nullopt;
}

// The state that calls `callback` through one of its behaviours, and that behaviour.
std::pair<const AnimatorState*, const StateBehaviourConfig*> Caller(const AnimationGraph& graph,
                                                                    std::string_view callback) {
    // Compares every text value, whatever its field is called, so a callback is found under
    // StartCallback, OnTimeCallback or any other field. The first match ends the search; with
    // none, both pointers are null.
    for (const AnimatorState& state : graph.states) {
        for (const StateBehaviourConfig& behaviour : state.behaviours) {
            for (const auto& [which, value] : behaviour.values) {
                if (std::holds_alternative<std::string>(value) && std::get<std::string>(value) == callback) {
                    return {&state, &behaviour};
                }
            }
        }
    }
    return {nullptr, nullptr};
}

// The first clip that raises `event`, and the time it does.
std::pair<const AnimationClip*, float> EventTime(const AnimationGraph& graph, std::string_view event) {
    // The time means something only when the clip is not null: 0.0 is also a valid event time, so
    // callers have to test the pointer first.
    for (const AnimationClip& clip : graph.clips) {
        for (const AnimationEvent& e : clip.events) {
            if (e.name == event) {
                return {&clip, e.time};
            }
        }
    }
    return {nullptr, 0.0f};
}

// Every name a behaviour of the graph sends to the controller's object: the configured callbacks
// and the jump attack's two fixed messages.
std::vector<std::pair<std::string, std::string>> CallbacksOf(const AnimationGraph& graph) {
    std::vector<std::pair<std::string, std::string>> found;  // (state, name)
    for (const AnimatorState& state : graph.states) {
        for (const StateBehaviourConfig& behaviour : state.behaviours) {
            for (const auto& [which, value] : behaviour.values) {
                // Callback fields are recognised by the end of their name: StartCallback and
                // OnTimeCallback count, CallAtTime does not. A callback field whose name ends
                // differently would slip past the name tests.
                const bool isCallback = which->name.ends_with("Callback");
                if (isCallback && std::holds_alternative<std::string>(value) &&
                    !std::get<std::string>(value).empty()) {
                    found.emplace_back(state.name, std::get<std::string>(value));
                }
            }
            // No field holds these two names, so the loop above cannot find them and they are
            // added by hand for each state that has the behaviour.
            if (behaviour.type->name == "JumpAttackBehaviour") {
                found.emplace_back(state.name, std::string(TigerNames::JumpAttack_Start));
                found.emplace_back(state.name, std::string(TigerNames::JumpAttack_End));
            }
        }
    }
    return found;
}

// The real fighters' components, for their message tables: the controller on the root, the
// event relay on the model, as the match scenes build them.
class Fighters : public HeadlessWorld {
protected:
    Fighters() {
        World::BuildScope scope(world);
        GameObject& heroRoot = world.CreateObject("Hero");
        hero = &heroRoot.AddComponent<HeroScript>();
        heroRelay = &world.CreateObject("HeroModel", &heroRoot).AddComponent<AnimationEventHandler>();
        GameObject& tigerRoot = world.CreateObject("Tiger");
        tiger = &tigerRoot.AddComponent<Tiger>();
        tigerRelay = &world.CreateObject("TigerModel", &tigerRoot).AddComponent<TigerAnimationEventHandler>();
    }

    // Every event and behaviour callback of `graph` that the relay or the controller lacks.
    static std::vector<std::string> Unanswered(const AnimationGraph& graph, const Component& relay,
                                               const Component& controller) {
        // Events are looked up in the relay's table and callbacks in the controller's, because
        // that is where each kind arrives. A name that only the other component answers is still
        // reported as missing.
        std::vector<std::string> missing;
        for (const AnimationClip& clip : graph.clips) {
            for (const AnimationEvent& event : clip.events) {
                if (relay.Messages().Find(event.name) == nullptr) {
                    missing.push_back("clip " + clip.name + ": event ");
                    missing.back() += event.name;
                }
            }
        }
        // Callbacks are added after all clip events. AMisspelledCallbackIsCaught compares the
        // whole list and depends on this order.
        for (const auto& [state, name] : CallbacksOf(graph)) {
            if (controller.Messages().Find(name) == nullptr) {
                missing.push_back("state " + state + ": callback ");
                missing.back() += name;
            }
        }
        return missing;
    }

    // The objects belong to `world`; these pointers only borrow them and are filled in by the
    // constructor, so tests can dereference them without a check.
    HeroScript* hero = nullptr;
    AnimationEventHandler* heroRelay = nullptr;
    Tiger* tiger = nullptr;
    TigerAnimationEventHandler* tigerRelay = nullptr;
};

// --- Loading ---

TEST(AnimationGraphs, BothFightersGraphsLoadWithTheGamesBehaviours) {
    for (const char* file : {"hero.json", "tiger.json"}) {
        const AnimationGraphLoad load = LoadGraph(file);
        // EXPECT rather than ASSERT, so that a broken hero.json does not hide an error in
        // tiger.json.
        EXPECT_TRUE(load) << file << ": " << load.error;
    }
}

TEST(AnimationGraphs, EveryStateCanBeReachedFromTheEntry) {
    for (const char* file : {"hero.json", "tiger.json"}) {
        const AnimationGraphLoad load = LoadGraph(file);
        ASSERT_TRUE(load) << load.error;
        const AnimationGraph& graph = *load.graph;
        // Starts from the entry and from the targets of the any-state transitions, which need no
        // particular source state. Conditions are ignored: the test asks whether a path exists,
        // not whether the game ever sets the parameters along it.
        std::set<std::size_t> reached{graph.entry};
        for (const std::size_t any : graph.anyStateTransitions) {
            reached.insert(graph.transitions[any].to);
        }
        // Repeats until a whole pass adds nothing, because transitions may be listed in any order.
        // With entry A and the list B to C, A to B, the first pass adds only B, the second adds C,
        // and the third adds nothing and ends the loop.
        for (bool grew = true; grew;) {
            grew = false;
            for (const AnimatorTransition& transition : graph.transitions) {
                // insert().second is true only for a state that was not yet in the set. The set
                // cannot outgrow the number of states, so the loop ends even when transitions form
                // a cycle.
                if (!transition.fromAnyState && reached.contains(transition.from) &&
                    reached.insert(transition.to).second) {
                    grew = true;
                }
            }
        }
        for (std::size_t s = 0; s < graph.states.size(); ++s) {
            EXPECT_TRUE(reached.contains(s))
                << file << ": state " << graph.states[s].name << " is never played";
        }
    }
}

// --- Names ---

TEST_F(Fighters, EveryHeroEventAndCallbackIsAnOperationOfItsReceiver) {
    const AnimationGraphLoad load = LoadGraph("hero.json");
    ASSERT_TRUE(load) << load.error;
    // Compared with an empty list rather than tested for emptiness, so that a failure prints the
    // names nobody answers.
    EXPECT_EQ(Unanswered(*load.graph, *heroRelay, *hero), std::vector<std::string>{});
}

TEST_F(Fighters, EveryTigerEventAndCallbackIsAnOperationOfItsReceiver) {
    const AnimationGraphLoad load = LoadGraph("tiger.json");
    ASSERT_TRUE(load) << load.error;
    EXPECT_EQ(Unanswered(*load.graph, *tigerRelay, *tiger), std::vector<std::string>{});
}

// One wrong name sits in a clip event and one in a behaviour's callback, so both halves of
// Unanswered are shown to report.
TEST_F(Fighters, AMisspelledCallbackIsCaught) {
    // The check above could not fail if the tables answered any name.
    const AnimationGraphLoad load = AnimationGraph::Parse(R"json({
      "entry": "Idle", "clips": {"Idle": {"length": 1, "events": [{"time": 0.5, "event": "Dodge_Ende"}]}},
      "states": {"Idle": {"clip": "Idle", "behaviours": [{"type": "DeadState",
                                                           "fields": {"StartCallback": "Retreat_Strat"}}]}}
    })json",
                                                          "typo.json", GameBehaviours());
    // The graph has to load in spite of its wrong names: loading does not compare them with the
    // fighters' operations, which is why the name tests are needed.
    ASSERT_TRUE(load) << load.error;
    EXPECT_EQ(
        Unanswered(*load.graph, *heroRelay, *hero),
        (std::vector<std::string>{"clip Idle: event Dodge_Ende", "state Idle: callback Retreat_Strat"}));
}

// One row of the table below: the graph file, the parameter's name in it and the type the scripts
// rely on.
struct Parameter {
    const char* file;
    std::string_view name;
    ParameterType type;
};

TEST(AnimationGraphs, EveryTriggerAndParameterTheFightersSetIsInTheirGraph) {
    using enum ParameterType;
    // This list is kept by hand. A parameter that a script newly sets is covered here only once it
    // has a row. Some names, such as Walk and Dodge, stand once for each fighter because each
    // graph has its own parameters.
    const Parameter parameters[] = {
        {"hero.json", HeroNames::Attack, Trigger},
        {"hero.json", HeroNames::Dodge, Trigger},
        {"hero.json", HeroNames::Hurt, Trigger},
        {"hero.json", HeroNames::Die, Trigger},
        {"hero.json", HeroNames::Stalemate, Trigger},
        {"hero.json", HeroNames::StalemateWon, Trigger},
        {"hero.json", HeroNames::StalemateLost, Trigger},
        {"hero.json", HeroNames::Victory, Trigger},
        {"hero.json", HeroNames::ForceReset, Trigger},
        {"hero.json", HeroNames::Walk, Int},
        {"hero.json", HeroNames::AttackType, Int},
        {"tiger.json", TigerNames::Cautious, Trigger},
        {"tiger.json", TigerNames::CautiousReset, Trigger},
        {"tiger.json", TigerNames::Dodge, Trigger},
        {"tiger.json", TigerNames::Attack, Trigger},
        {"tiger.json", TigerNames::Hurt, Trigger},
        {"tiger.json", TigerNames::Die, Trigger},
        {"tiger.json", TigerNames::Stalemate, Trigger},
        {"tiger.json", TigerNames::StalemateWonTrigger, Trigger},
        {"tiger.json", TigerNames::StalemateLostTrigger, Trigger},
        {"tiger.json", TigerNames::Victory, Trigger},
        {"tiger.json", TigerNames::ForceReset, Trigger},
        {"tiger.json", TigerNames::IdleRoar, Trigger},
        {"tiger.json", TigerNames::JumpAndTurnRight, Trigger},
        {"tiger.json", TigerNames::JumpAndTurnLeft, Trigger},
        {"tiger.json", TigerNames::StandAndTurnRight, Trigger},
        {"tiger.json", TigerNames::StandAndTurnLeft, Trigger},
        {"tiger.json", TigerNames::Walk, Int},
        {"tiger.json", TigerNames::DodgeDirection, Int},
        {"tiger.json", TigerNames::HurtType, Int},
        {"tiger.json", TigerNames::WalkLookDirection, Float},
        {"tiger.json", TigerNames::WalkExpression, Float},
    };
    const AnimationGraphLoad hero = LoadGraph("hero.json");
    const AnimationGraphLoad tiger = LoadGraph("tiger.json");
    ASSERT_TRUE(hero && tiger) << hero.error << tiger.error;
    for (const Parameter& p : parameters) {
        // Any file name other than hero.json selects the tiger's graph.
        const AnimationGraph& graph = std::string_view(p.file) == "hero.json" ? *hero.graph : *tiger.graph;
        const std::optional<std::size_t> index = graph.FindParameter(p.name);
        // ASSERT, because the next line dereferences the index.
        ASSERT_TRUE(index.has_value()) << p.file << " lacks " << p.name;
        EXPECT_EQ(graph.parameters[*index].type, p.type) << p.file << ": " << p.name;
    }
    // A trigger no transition takes would stay set for ever and do nothing.
    for (const AnimationGraph* graph : {hero.graph.get(), tiger.graph.get()}) {
        // The other direction: here the graph's own list is walked, so a trigger that has no row
        // in the table is checked too. Int and Float parameters are skipped, since they keep a
        // value and are not used up by a transition.
        for (std::size_t i = 0; i < graph->parameters.size(); ++i) {
            if (graph->parameters[i].type != Trigger) {
                continue;
            }
            // Conditions refer to parameters by index, hence the comparison with `i`.
            // `transitions` also holds the any-state ones, so a trigger that only those use counts
            // as taken.
            const bool taken = std::ranges::any_of(graph->transitions, [&](const AnimatorTransition& t) {
                return std::ranges::any_of(t.conditions,
                                           [&](const AnimatorCondition& c) { return c.parameter == i; });
            });
            EXPECT_TRUE(taken) << graph->fileName << ": no transition takes " << graph->parameters[i].name;
        }
    }
}

// --- Orders ---

struct EventOrder {
    const char* clipOfFirst;  // the event that identifies the clip
    // The clip's complete list, not a selection from it.
    std::vector<std::string> events;
};

// The lists are compared whole, so an extra or a missing event fails as surely as two that have
// changed places.
TEST(AnimationGraphs, TheHerosClipsRaiseTheirEventsInTheOrderTheStrikesDodgeAndVictoryNeed) {
    const EventOrder orders[] = {
        {"RollBeforeAttack_Start",
         {"RollBeforeAttack_Start", "Stab_Start", "EnemyDodgePos", "Stab_SlowMo", "Stab_Check"}},
        {"JumpAttack_Start", {"JumpAttack_Start", "EnemyDodgePos", "JumpAttack_SlowMo", "JumpAttack_Check"}},
        {"RollAfterAttack_Start",
         {"RollAfterAttack_Start", "RollAfterAttack_RollDone", "RollAfterAttack_End"}},
        {"Dodge_RollDone", {"Dodge_RollDone", "Dodge_End"}},
        {"VictorySpearDown", {"VictorySpearDown", "VictorySpearUp"}},
    };
    const AnimationGraphLoad load = LoadGraph("hero.json");
    ASSERT_TRUE(load) << load.error;
    for (const EventOrder& order : orders) {
        // The clip is found through its first expected event, so it can be renamed without
        // touching this test.
        const AnimationClip* clip = EventTime(*load.graph, order.clipOfFirst).first;
        ASSERT_NE(clip, nullptr) << order.clipOfFirst;
        std::vector<std::string> raised;
        for (const AnimationEvent& event : clip->events) {
            raised.push_back(event.name);
        }
        EXPECT_EQ(raised, order.events) << "clip " << clip->name;
        // Events at one time would fire in file order, which a reformat could change unseen.
        for (std::size_t i = 1; i < clip->events.size(); ++i) {
            // Strictly less: equal times fail as well. A clip with a single event has no pair to
            // compare.
            EXPECT_LT(clip->events[i - 1].time, clip->events[i].time) << "clip " << clip->name;
        }
    }
    // Both strikes end in the roll away.
    for (const char* strike : {"RollBeforeAttack_Start", "JumpAttack_Start"}) {
        const AnimationClip* clip = EventTime(*load.graph, strike).first;
        // ClipOf returns a reference into the same graph, so comparing addresses tells whether the
        // state plays this very clip.
        const auto from = std::ranges::find_if(
            load.graph->states, [&](const AnimatorState& s) { return &load.graph->ClipOf(s) == clip; });
        ASSERT_NE(from, load.graph->states.end());
        // Transitions name their states by position, so the iterator is turned into an index.
        const auto index = static_cast<std::size_t>(from - load.graph->states.begin());
        // The way out must belong to the strike's own state and have an exit time. An any-state
        // transition into the roll would not do, because it does not show that the strike itself
        // leads there.
        const bool rolls = std::ranges::any_of(load.graph->transitions, [&](const AnimatorTransition& t) {
            return !t.fromAnyState && t.from == index && t.exitTime &&
                   &load.graph->ClipOf(load.graph->states[t.to]) ==
                       EventTime(*load.graph, "RollAfterAttack_Start").first;
        });
        EXPECT_TRUE(rolls) << from->name << " does not lead into the roll away";
    }
}

// --- Timings ---

// Seconds of game time from entering `state` until its first exit-time transition without
// conditions can be taken.
std::optional<float> PlayTime(const AnimationGraph& graph, const AnimatorState& state,
                              std::size_t* to = nullptr) {
    // The index comes from the address, so `state` must be an element of `graph.states` itself; a
    // copy would give a meaningless index.
    const auto index = static_cast<std::size_t>(&state - graph.states.data());
    for (const std::size_t t : state.transitions) {
        const AnimatorTransition& transition = graph.transitions[t];
        // Transitions with conditions are passed over, since the time at which they are taken
        // depends on more than the clip. When none qualifies the result is nullopt and `*to` is
        // left as it was.
        if (transition.exitTime && transition.conditions.empty() && transition.from == index) {
            if (to != nullptr) {
                *to = transition.to;
            }
            // The exit time is a fraction of the clip, and a faster state gets there sooner. With
            // an exit time of 0.9, a clip of 2 s and a speed of 1.5 the result is 0.9 * 2 / 1.5 =
            // 1.2 s.
            return *transition.exitTime * graph.ClipOf(state).length / state.speed;
        }
    }
    return std::nullopt;
}

TEST(AnimationGraphs, TheTigersCrouchLeavesTheDodgeWindowOpenAFairMomentBeforeTheLeap) {
    const AnimationGraphLoad load = LoadGraph("tiger.json");
    ASSERT_TRUE(load) << load.error;
    const AnimationGraph& graph = *load.graph;
    const AnimatorState* prepare = StateWithBehaviour(graph, "PrepareAttackBehaviour");
    ASSERT_NE(prepare, nullptr);
    std::size_t next = 0;
    const std::optional<float> crouch = PlayTime(graph, *prepare, &next);
    // Has to come before `next` is used: PlayTime writes it only when it finds a transition, and
    // the initial 0 would otherwise pass for a real state.
    ASSERT_TRUE(crouch.has_value()) << "the crouch never ends in a leap";
    EXPECT_EQ(&graph.states[next], StateWithBehaviour(graph, "JumpAttackBehaviour"));
    // The crouch must last at least 0.61 + 0.2 = 0.81 s. Shortening the clip, lowering the exit
    // time or raising the state's speed all eat into the player's 0.2 s.
    EXPECT_GE(*crouch - DodgeWindowOpensAfter, FairDodgeWindow) << "the crouch lasts " << *crouch << " s";
}

TEST(AnimationGraphs, TheLeapLastsBeyondTheChoiceOfItsLandingSide) {
    // The leap picks its landing side 0.5 s after it starts; leaving the state reads that side.
    const AnimationGraphLoad load = LoadGraph("tiger.json");
    ASSERT_TRUE(load) << load.error;
    const AnimatorState* leap = StateWithBehaviour(*load.graph, "JumpAttackBehaviour");
    ASSERT_NE(leap, nullptr);
    const std::optional<float> flight = PlayTime(*load.graph, *leap);
    ASSERT_TRUE(flight.has_value());
    // Two frames of 1/60 s are added to the half second, so the leap has to last more than about
    // 0.533 s.
    EXPECT_GT(*flight, 0.5f + 2.0f / 60.0f);
}

TEST(AnimationGraphs, EachStrikesBlowLandsOnlyAfterItsSlowMotionHasEnded) {
    // The slow motion lasts 0.01 s of game time, and the frame that reaches its start may carry
    // the clip up to a frame further. A blow inside it could kill the tiger, whose death hides
    // the hero and with it the routine that would have given time back its normal speed.
    const AnimationGraphLoad load = LoadGraph("hero.json");
    ASSERT_TRUE(load) << load.error;
    const std::pair<const char*, const char*> strikes[] = {{"Stab_SlowMo", "Stab_Check"},
                                                           {"JumpAttack_SlowMo", "JumpAttack_Check"}};
    for (const auto& [slowMotion, blow] : strikes) {
        const auto [slowClip, slowAt] = EventTime(*load.graph, slowMotion);
        const auto [blowClip, blowAt] = EventTime(*load.graph, blow);
        ASSERT_NE(slowClip, nullptr) << slowMotion;
        // Event times count from the start of their own clip, so the difference below has a
        // meaning only if both events are in the same one.
        EXPECT_EQ(slowClip, blowClip) << blow;
        // The 0.01 s of slow motion plus two frames make a gap of at least about 0.043 s.
        EXPECT_GE(blowAt - slowAt, 0.01f + 2.0f / 60.0f) << blow;
    }
}

TEST(AnimationGraphs, TheHerosStalemateIsDecidedBeforeItsOutcomeIsRead) {
    // The contest runs at a time scale of 0.003 for at most three real seconds: 0.009 s of game
    // time. The state change that reads its outcome must come well after.
    const AnimationGraphLoad load = LoadGraph("hero.json");
    ASSERT_TRUE(load) << load.error;
    const AnimationGraph& graph = *load.graph;
    // Yields both the state that opens the contest and the behaviour that does so; the behaviour's
    // own CallAtTime is needed below.
    const auto [contest, slowmo] = Caller(graph, "Stalemate_Slowmo");
    ASSERT_NE(contest, nullptr);
    std::size_t next = 0;
    const std::optional<float> charge = PlayTime(graph, *contest, &next);
    ASSERT_TRUE(charge.has_value());
    // CallAtTime is a fraction of the clip, and one half stands in when the field is absent. A 2 s
    // clip without the field opens the contest at 1 s, so the charge would then have to last at
    // least 1.109 s.
    const float startsAt = FloatField(*slowmo, "CallAtTime").value_or(0.5f) * graph.ClipOf(*contest).length;
    EXPECT_GE(*charge - startsAt, 0.009f + 0.1f);
    // Ties three things together: the state after the contest is the one that sends
    // StalemateRem_Start, and the same behaviour later sends Stalemate_Complete through its
    // OnTimeCallback.
    const auto [strike, outcome] = Caller(graph, "StalemateRem_Start");
    EXPECT_EQ(&graph.states[next], strike) << "the outcome's cut follows the contest";
    ASSERT_NE(outcome, nullptr);
    EXPECT_EQ(TextField(*outcome, "OnTimeCallback"), "Stalemate_Complete") << "then the blow";
}

// --- One leap of the real tiger playing its real graph ---

class RealTigerLeap : public TigerDuel {
protected:
    void SetUp() override {
        SaveHeroLevel(3);
        BuildWithoutFrame();
        // The shipped graph is set before the frame below is run, so the states the tests look for
        // are the ones in tiger.json.
        anim().SetGraph(LoadGraph("tiger.json"));
        runner.RunFrames(1);
    }
    // Position of the first journal line equal to `line`, or -1 when there is none. A result of 0
    // or more therefore means that it has happened, and two positions compared give the order.
    long At(const std::string& line) const {
        const auto& lines = bare->journal.lines;
        const auto found = std::find(lines.begin(), lines.end(), line);
        return found == lines.end() ? -1 : found - lines.begin();
    }
};

TEST_F(RealTigerLeap, CrouchesLeapsLandsRecoversAndReportsReady) {
    ASSERT_TRUE(anim().IsInState("Idle"));
    HeroSays("idle");
    // With the frequency at its full 1 and a timer shorter than a frame of about 0.017 s, the very
    // next frame makes the decision, and that decision is to attack.
    tiger().AttackFrequency = 1.0f;
    tiger().NextAIUpdateTimer = 0.001f;
    runner.RunFrames(1);
    ASSERT_EQ(tiger().State, "attacking");
    ASSERT_TRUE(anim().IsInState("Prepare"));
    ASSERT_GE(At("Hero: TigerPreparingAttack"), 0);
    // Taken on the frame the crouch begins, so the difference below measures the crouch as it is
    // really played.
    const double crouchedAt = world.Clock().time;

    ASSERT_TRUE(runner.RunUntil([&] { return At("Hero: TigerAttackStart") >= 0; }, 120));
    EXPECT_TRUE(anim().IsInState("Leap"));
    // The same 0.81 s that the data test works out from the clip, here measured on the world's
    // clock.
    EXPECT_GE(world.Clock().time - crouchedAt, static_cast<double>(DodgeWindowOpensAfter + FairDodgeWindow));

    ASSERT_TRUE(runner.RunUntil([&] { return anim().IsInState("Landing"); }, 120));
    EXPECT_LT(At("HurtSound: Play"), At("AttackSound: Play")) << "the leap's cry, then the attack's";
    // Landing alone must not report the tiger ready; the report is awaited below, and by then the
    // tiger is in its turn.
    EXPECT_FALSE(arena().TigerReady);

    // The hero stands where it stood: the tiger lands close and stands and turns.
    ASSERT_TRUE(runner.RunUntil([&] { return arena().TigerReady; }, 4 * 60));
    EXPECT_TRUE(anim().IsInState("StandAndTurnLeft") || anim().IsInState("StandAndTurnRight"))
        << anim().CurrentStateName();
    EXPECT_TRUE(Log::Contains("Tiger reset"));
    ASSERT_TRUE(runner.RunUntil([&] { return anim().IsInState("Idle"); }, 60));
    // The picture and the script part here: the animator is back in Idle while the script's state
    // text waits for a restart.
    EXPECT_EQ(tiger().State, "attacking") << "until the arena restarts both";
}

// The hero on the +x side sends a stabbed tiger round the circle to its +1 side, on the -x side
// to its -1 side, and the turn's clip leans the body that way.
struct BoltCase {
    // `heroX` places the hero, `side` is the DodgeDirection expected from it, `turn` is the state
    // that must follow the hurt and `clip` the clip which that state must play.
    float heroX;
    int side;
    const char* turn;
    const char* clip;
};

// GoogleTest finds this function by its argument type and prints the turn's name in a failure
// instead of the raw bytes of the struct.
void PrintTo(const BoltCase& c, std::ostream* out) { *out << c.turn; }

class RealTigerBolt : public RealTigerLeap, public ::testing::WithParamInterface<BoltCase> {};

TEST_P(RealTigerBolt, AStabbedTigerTurnsToTheSideOfItsBoltBeforeItRuns) {
    const BoltCase c = GetParam();
    // The hero is placed before anything else happens, because the tiger's side is worked out from
    // where the hero stands.
    PlaceHero({c.heroX, 0.0f, 0.0f});
    HeroSays("attacking");
    ASSERT_EQ(tiger().State, "cautious");
    // The script is cautious at once, but the animator may need a few frames to follow. The hit is
    // sent only when both agree, so that the hurt starts from the wary crouch.
    ASSERT_TRUE(runner.RunUntil([&] { return anim().IsInState("Cautious"); }, 5))
        << "wary when the stab lands";
    // The hit is sent straight to the tiger's object; the hero does not have to play a strike for
    // it.
    tigerObject().SendMessage("StabHit");
    ASSERT_EQ(tiger().State, "hurt");
    ASSERT_TRUE(runner.RunUntil([&] { return anim().IsInState("HurtStab"); }, 5));
    // Stops on the first frame outside HurtStab, so the name checked next is that of the state
    // which directly follows the hurt.
    ASSERT_TRUE(runner.RunUntil([&] { return !anim().IsInState("HurtStab"); }, 90));
    EXPECT_EQ(tiger().DodgeDirection, c.side);
    EXPECT_EQ(anim().CurrentStateName(), std::string_view(c.turn));
    // A second, separate load, used only to look up which clip the turn's state plays.
    const AnimationGraphLoad load = LoadGraph("tiger.json");
    ASSERT_TRUE(load) << load.error;
    const AnimationGraph& graph = *load.graph;
    const auto state = std::find_if(graph.states.begin(), graph.states.end(),
                                    [&](const AnimatorState& s) { return s.name == c.turn; });
    ASSERT_NE(state, graph.states.end());
    EXPECT_EQ(graph.clips[state->clip].name, c.clip);
    ASSERT_TRUE(runner.RunUntil([&] { return anim().IsInState("HurtRun"); }, 30)) << "then the bolt";
}

// The last argument names each case after its turn. GoogleTest accepts only letters, digits and
// underscores there and wants the names to be unique.
INSTANTIATE_TEST_SUITE_P(BothSides, RealTigerBolt,
                         ::testing::Values(BoltCase{3.0f, 1, "HurtTurnAwayRight", "SpringRight"},
                                           BoltCase{-3.0f, -1, "HurtTurnAwayLeft", "SpringLeft"}),
                         [](const ::testing::TestParamInfo<BoltCase>& param) { return param.param.turn; });

// --- The real fighters on their real graphs ---

class RealDuel : public HeroDuel {
protected:
    void SetUp() override {
        BuildWithRealTiger();
        anim().SetGraph(LoadGraph("hero.json"));
        tigerAnim().SetGraph(LoadGraph("tiger.json"));
        runner.RunFrames(1);
    }
    // Press, move and release each get a frame of their own, so the input sees the finger down,
    // then moved, then lifted. Run together in one frame they would not be seen as three steps.
    void Swipe(Vec2 from, Vec2 to) {
        const int finger = runner.FingerDown(from);
        runner.RunFrames(1);
        runner.FingerMove(finger, to);
        runner.RunFrames(1);
        runner.FingerUp(finger);
        runner.RunFrames(1);
    }
    // Both fighters report ready and the arena restarts them.
    bool UntilBothAreIdleAgain() {
        return runner.RunUntil(
            [&] {
                // All three must hold on the same frame. The idle states by themselves do not show
                // a restart, which is why the journal line is asked for too.
                return journal().Has("Hero: RestartAI") && hero().GetState() == "idle" &&
                       realTiger().State == "idle";
            },
            60 * 15);
    }
};

TEST_F(RealDuel, ASwipeInTheWindowDodgesTheLeapAndTheDuelGoesOn) {
    realTiger().AttackFrequency = 1.0f;
    ASSERT_TRUE(runner.RunUntil([&] { return realTiger().State == "attacking"; }, 60 * 15));
    // The swipe has to wait for this flag, since the tiger's state changes to attacking before the
    // window opens.
    ASSERT_TRUE(runner.RunUntil([&] { return input().SwipeDodgeEnabled; }, 60 * 5));
    EXPECT_TRUE(tigerAnim().IsInState("Prepare")) << "the window opens while the tiger crouches";
    // A sideways swipe, 140 to the right at the same height, asks for a dodge. The strikes below
    // use an upright one.
    Swipe({960.0f, 540.0f}, {1100.0f, 540.0f});
    // The swipe is only queued at this point. The hero starts to dodge later, when the tiger is
    // already in its leap.
    ASSERT_EQ(hero().DodgeQueue, 1);
    ASSERT_TRUE(runner.RunUntil([&] { return hero().GetState() == "dodging"; }, 60 * 3));
    EXPECT_TRUE(tigerAnim().IsInState("Leap"));
    ASSERT_TRUE(RunUntilState("Dodge", 5));
    ASSERT_TRUE(UntilBothAreIdleAgain());
    // Full health shows that the leap missed, which the hero's dodging state alone would not.
    EXPECT_EQ(arena().HeroHealth, 100);
    EXPECT_TRUE(Log::Contains("Hero Reset"));
    EXPECT_TRUE(Log::Contains("Tiger reset"));
}

TEST_F(RealDuel, AFullPowerStabLandsOnTheCautiousTigerWhoBoltsAndBothAreRestarted) {
    realTiger().DodgeSkill = 0.0f;      // a full-power strike is never dodged
    hero().AttackTypeVariation = 0.0f;  // the stab
    // Remembered before the swipe, so that the check after the hit needs no exact figure for the
    // wound.
    const int tigerHealth = arena().TigerHealth;
    Swipe({900.0f, 300.0f}, {900.0f, 400.0f});
    ASSERT_EQ(hero().GetState(), "attacking");
    EXPECT_EQ(realTiger().State, "cautious");
    ASSERT_TRUE(RunUntilState("Stab", 5));
    ASSERT_TRUE(runner.RunUntil([&] { return realTiger().State == "hurt"; }, 60 * 3));
    EXPECT_LT(arena().TigerHealth, tigerHealth);
    ASSERT_TRUE(runner.RunUntil([&] { return tigerAnim().IsInState("HurtStab"); }, 5));
    ASSERT_TRUE(RunUntilState("RollAway", 60 * 3));
    ASSERT_TRUE(UntilBothAreIdleAgain());
    EXPECT_EQ(realTiger().State, "idle");
}

TEST_F(RealDuel, ALeapWithoutASwipeHurtsTheHeroWhoRollsAwayASecondLaterAndBothAreRestarted) {
    realTiger().AttackFrequency = 1.0f;
    ASSERT_TRUE(runner.RunUntil([&] { return hero().GetState() == "hurting"; }, 60 * 20));
    EXPECT_EQ(arena().HeroHealth, 100 - arena().HeroDamage);
    ASSERT_TRUE(RunUntilState("Hurt", 5));
    // One second is 60 frames, and the other 10 leave room for the animator to follow the script.
    ASSERT_TRUE(RunUntilState("Dodge", 70)) << "the automatic dodge a second after the hurt";
    ASSERT_TRUE(UntilBothAreIdleAgain());
    // Still a single wound after the restart: neither the automatic dodge nor the reset may change
    // the hero's health again.
    EXPECT_EQ(arena().HeroHealth, 100 - arena().HeroDamage);
}

TEST_F(RealDuel, AFatalStabSendsTheTigerOutOfTheArenaAndTheHeroPlantsAndRaisesItsSpear) {
    realTiger().DodgeSkill = 0.0f;
    hero().AttackTypeVariation = 0.0f;
    // Leaves exactly one blow's worth of health, so a single stab brings it to zero and must count
    // as fatal.
    arena().TigerHealth = arena().TigerDamage;
    Swipe({900.0f, 300.0f}, {900.0f, 400.0f});
    ASSERT_TRUE(runner.RunUntil([&] { return realTiger().State == "die"; }, 60 * 3));
    ASSERT_TRUE(runner.RunUntil([&] { return tigerAnim().IsInState("Die"); }, 5))
        << "a fatal wound goes straight to the death, never through the hurt";
    ASSERT_TRUE(runner.RunUntil([&] { return tigerAnim().IsInState("Retreat"); }, 60 * 3));
    ASSERT_TRUE(RunUntilState("Victory", 60 * 2));
    EXPECT_FALSE(tigerObject().ActiveSelf()) << "the tiger has run out";
    EXPECT_TRUE(heroObject().ActiveSelf());
    // The dust marks the planted spear and the glow the raised one. Checking that the glow is
    // still off when the dust appears fixes their order.
    ASSERT_TRUE(runner.RunUntil([&] { return hero().DustPuffParticle->ActiveSelf(); }, 60 * 2));
    EXPECT_FALSE(hero().SpearGlowParticle->ActiveSelf()) << "planted first";
    ASSERT_TRUE(runner.RunUntil([&] { return hero().SpearGlowParticle->ActiveSelf(); }, 60 * 2));
    EXPECT_TRUE(journal().Has("WinSound: Play"));
}

TEST_F(RealDuel, AFatalLeapSendsTheHeroBackFromTheCentreAndTheTigerTriumphs) {
    realTiger().AttackFrequency = 1.0f;
    // Exactly one leap's damage is left, so the first leap that lands is fatal.
    arena().HeroHealth = arena().HeroDamage;
    ASSERT_TRUE(runner.RunUntil([&] { return hero().GetState() == "die"; }, 60 * 20));
    ASSERT_TRUE(RunUntilState("Die", 5)) << "never held in the hurt the same wound asked for";
    ASSERT_TRUE(RunUntilState("Retreat", 60 * 3));
    ASSERT_TRUE(runner.RunUntil([&] { return realTiger().State == "won"; }, 60 * 4));
    // The hero's object is already off when the tiger's script says it has won; the tiger's
    // animator may follow up to five frames later.
    EXPECT_FALSE(heroObject().ActiveSelf());
    ASSERT_TRUE(runner.RunUntil([&] { return tigerAnim().IsInState("Victory"); }, 5));
}

class RealStalemate : public RealDuel {
protected:
    // A strike the real tiger meets head-on, played until the tap contest is open.
    void StrikeIntoStalemate() {
        // ASSERT macros return from the function they stand in, which is why this helper has to be
        // void.
        realTiger().CanRoar = true;                   // as after its first leap
        realTiger().ForceStalemateInSeconds = -1.0f;  // and long without a stalemate
        runner.PressKey(Key::Up);
        runner.RunFrames(1);
        runner.ReleaseKey(Key::Up);
        ASSERT_EQ(hero().GetState(), "stalemate");
        // The hero's script says stalemate at once, while the contest opens only later, so taps
        // have to wait for this flag.
        ASSERT_TRUE(runner.RunUntil([&] { return arena().IsInStalemate; }, 60 * 3));
        EXPECT_TRUE(anim().IsInState("Stalemate"));
        EXPECT_TRUE(tigerAnim().IsInState("Stalemate"));
    }
    // Each tap takes two frames, one down and one up, so 60 taps span at most 120 frames, or two
    // seconds, which is less than the three the contest may last. The loop stops as soon as the
    // contest closes; the caller has to check that it did.
    void TapUntilDecided() {
        for (int tap = 0; tap < 60 && arena().IsInStalemate; ++tap) {
            const int finger = runner.FingerDown({500.0f, 500.0f});
            runner.RunFrames(1);
            runner.FingerUp(finger);
            runner.RunFrames(1);
        }
    }
};

TEST_F(RealStalemate, WonTheTigerTakesTwoWoundsBacksOffAndBothAreRestarted) {
    StrikeIntoStalemate();
    TapUntilDecided();
    ASSERT_FALSE(arena().IsInStalemate);
    ASSERT_TRUE(hero().StalemateWon);
    ASSERT_TRUE(RunUntilState("StalemateStrike", 60));
    ASSERT_TRUE(RunUntilState("StalemateWin", 60 * 2));
    ASSERT_TRUE(runner.RunUntil([&] { return tigerAnim().IsInState("StalemateHurt"); }, 60 * 3));
    // The two wounds together take 42 of the tiger's 100. The figure is checked again after the
    // restart, so that a third wound or a refill would show.
    EXPECT_EQ(arena().TigerHealth, 58);
    ASSERT_TRUE(runner.RunUntil([&] { return tigerAnim().IsInState("StalemateBack"); }, 60 * 2));
    ASSERT_TRUE(runner.RunUntil([&] { return tigerAnim().IsInState("StalemateEnd"); }, 60 * 3));
    ASSERT_TRUE(UntilBothAreIdleAgain());
    EXPECT_EQ(arena().HeroHealth, 100);
    EXPECT_EQ(arena().TigerHealth, 58);
}

TEST_F(RealStalemate, LostTheHeroTakesTwoWoundsAfterTheTigersWinAndBothAreRestarted) {
    StrikeIntoStalemate();
    // Nobody taps here, so the contest runs out by itself. Its limit is three real seconds, and
    // five are allowed.
    ASSERT_TRUE(runner.RunUntil([&] { return !arena().IsInStalemate; }, 60 * 5));
    ASSERT_FALSE(hero().StalemateWon);
    ASSERT_TRUE(runner.RunUntil([&] { return tigerAnim().IsInState("StalemateWin"); }, 60 * 2));
    // The hero's object is switched off during the tiger's win and must be on again once
    // StalemateLose plays.
    EXPECT_FALSE(heroObject().ActiveSelf()) << "the hero is hidden beneath the tiger";
    ASSERT_TRUE(RunUntilState("StalemateLose", 60 * 3));
    EXPECT_TRUE(heroObject().ActiveSelf());
    ASSERT_TRUE(UntilBothAreIdleAgain());
    EXPECT_EQ(arena().HeroHealth, 58);
    EXPECT_EQ(arena().TigerHealth, 100);
}

}  // namespace
}  // namespace kestrava::testing

namespace kestrava::testing {
namespace {

// A dodge reports the hero ready twice, the second time 3 s after it began: when that late report
// falls inside the hero's next strike it tells the tiger "attacking" again, and the tiger can be
// restarted while its picture is still the wary crouch. Its next leap must still start from there,
// or the duel waits for ever.
TEST(AnimationGraphs, TheTigerCanLeapStraightFromItsWaryCrouch) {
    // A check on the data alone: the late report is hard to bring about in play, but the one
    // transition that lets the duel go on can be looked up directly.
    const AnimationGraphLoad load = LoadGraph("tiger.json");
    ASSERT_TRUE(load) << load.error;
    const AnimationGraph& graph = *load.graph;
    const auto cautious = graph.FindState("Cautious");
    const auto prepare = graph.FindState("Prepare");
    ASSERT_TRUE(cautious && prepare);
    bool leaps = false;
    for (const std::size_t index : graph.states[*cautious].transitions) {
        const AnimatorTransition& transition = graph.transitions[index];
        // The attack trigger must be the only condition. A second one could hold the leap back in
        // just the case described above.
        if (transition.to != *prepare || transition.conditions.size() != 1) {
            continue;
        }
        const AnimatorCondition& condition = transition.conditions.front();
        // One fitting transition is enough, and later ones that do not fit leave the result as it
        // is. The condition stores the parameter's index, so its name is looked up in the graph.
        leaps = leaps || (condition.mode == ConditionMode::TriggerSet &&
                          graph.parameters[condition.parameter].name == TigerNames::Attack);
    }
    EXPECT_TRUE(leaps) << "no transition Cautious -> Prepare on the trigger \"Attack\"";
}

}  // namespace
}  // namespace kestrava::testing
