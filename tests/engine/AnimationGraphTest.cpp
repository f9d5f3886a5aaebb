/*
 * Checks how animation graphs are read from JSON: one rich graph field by field, a table of single
 * faults with their exact messages, loading from disk, and the cache that shares a parsed graph.
 * The tests hand the parser a BehaviourRegistry, against which it checks the behaviour names and
 * fields in the text. A load yields either a graph or an error that begins with the file name.
 * TigerGraph is the common good text: the fault table edits one piece of it per case, and the file
 * tests write it whole or cut short.
 */
#include "engine/AnimationGraph.h"
#include "engine/AnimationGraphCache.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <variant>

#include <unistd.h>

namespace kestrava {
namespace {

// Has one field of each kind the tests feed it: float, int, bool and text. The tests look only at
// the values the graph records for these fields; none of them runs the behaviour.
struct LeapBehaviour : StateMachineBehaviour {
    float Time = 0.2f;
    int Hops = 1;
    bool Roar = false;
    std::string Callback;
};

// Ties the type name and keys used in the JSON to the struct's members. The spelling must match
// exactly: the key "Tme" and the type "JumpAttackBehavior", without its u, are both refused in the
// table below.
BehaviourRegistry LeapRegistry() {
    BehaviourRegistry registry;
    registry.Register<LeapBehaviour>(
        "JumpAttackBehaviour",
        {Field("Time", &LeapBehaviour::Time), Field("Hops", &LeapBehaviour::Hops),
         Field("Roar", &LeapBehaviour::Roar), Field("Callback", &LeapBehaviour::Callback)});
    return registry;
}

// A small valid tiger graph; each malformed case below edits one piece of it.
constexpr const char* TigerGraph = R"({
    "entry": "Idle",
    "parameters": {"Attack": "trigger", "Walk": {"type": "int", "default": 0}, "Blend": "float"},
    "clips": {
        "Idle": {"length": 2, "loop": true},
        "Leap": {"length": 1.2, "events": [{"time": 0.3, "event": "JumpAttack_Start"}],
                 "poses": {"Spear": [{"time": 0, "position": [0, 1, 0]}]}}
    },
    "states": {
        "Idle": {"clip": "Idle"},
        "Leap": {"clip": "Leap", "behaviours": [{"type": "JumpAttackBehaviour"}]}
    },
    "transitions": [
        {"from": "Idle", "to": "Leap", "conditions": [{"trigger": "Attack"}]},
        {"from": "Leap", "to": "Idle", "exitTime": 1}
    ]
})";

// A "note" is accepted on the graph, on an event and on a state, although other unknown keys in
// those same places are errors in the tests below.
TEST(AnimationGraph, ReadsATigerGraphWithEventsSortedByTimeAndBehaviourFields) {
    const BehaviourRegistry registry = LeapRegistry();
    constexpr const char* json = R"({
        "note": "the tiger's leap; the hero's dodge window depends on these times",
        "entry": "Idle",
        "parameters": {"Attack": "trigger", "Walk": {"type": "int", "default": -1},
                       "Blend": {"type": "float", "default": 0.5}},
        "clips": {
            "Idle": {"length": 2, "loop": true},
            "Leap": {"length": 1.2, "events": [
                {"time": 0.9, "event": "Land", "note": "paws touch the sand"},
                {"time": 0.3, "event": "JumpAttack_Start", "string": "0.3,1.5"},
                {"time": 0.3, "event": "Roar", "float": 0.25},
                {"time": 0.0, "event": "Crouch", "int": 2}
            ]}
        },
        "states": {
            "Idle": {"clip": "Idle"},
            "Leap": {"clip": "Leap", "speed": 1.5, "note": "quick",
                     "behaviours": [{"type": "JumpAttackBehaviour",
                                     "fields": {"Time": 1, "Hops": 3, "Callback": "Hit"}}]}
        },
        "transitions": [
            {"from": "Idle", "to": "Leap", "conditions": [{"trigger": "Attack"},
                                                          {"parameter": "Walk", "notEquals": 0},
                                                          {"parameter": "Blend", "greater": 0.25}]},
            {"from": "any", "to": "Idle", "conditions": [{"parameter": "Walk", "less": -5}],
             "canTransitionToSelf": true},
            {"from": "Leap", "to": "Idle", "exitTime": 1.0}
        ]
    })";
    const AnimationGraphLoad load = AnimationGraph::Parse(json, "tiger.json", registry);
    // Stops the test on a failed load, because the next line dereferences its graph.
    ASSERT_TRUE(load) << load.error;
    const AnimationGraph& graph = *load.graph;

    EXPECT_EQ(graph.fileName, "tiger.json");
    ASSERT_EQ(graph.parameters.size(), 3u);
    // Parameters keep their file order, so Walk is 1 and Blend is 2; sorted by name, Blend would
    // come before Walk.
    EXPECT_EQ(graph.parameters[1].defaultInt, -1);
    EXPECT_FLOAT_EQ(graph.parameters[2].defaultFloat, 0.5f);
    // The entry is held as an index into the states, not as a name, and FindState gives the same
    // kind of index.
    EXPECT_EQ(graph.entry, *graph.FindState("Idle"));

    // Events at one time keep their file order; each carries its own kind of argument.
    const AnimationClip& leap = graph.ClipOf(graph.states[*graph.FindState("Leap")]);
    // Land at 0.9 s is first in the text and last here, and Crouch at 0.0 s the reverse.
    // JumpAttack_Start and Roar share 0.3 s between them, so the sort has to be stable to give
    // this order.
    ASSERT_EQ(leap.events.size(), 4u);
    EXPECT_EQ(leap.events[0].name, "Crouch");
    // std::get throws if the variant holds another type, so this checks the kind of argument as
    // well as its value.
    EXPECT_EQ(std::get<int>(leap.events[0].argument), 2);
    EXPECT_EQ(leap.events[1].name, "JumpAttack_Start");
    EXPECT_EQ(std::get<std::string>(leap.events[1].argument), "0.3,1.5");
    EXPECT_EQ(leap.events[2].name, "Roar");
    EXPECT_FLOAT_EQ(std::get<float>(leap.events[2].argument), 0.25f);
    EXPECT_EQ(leap.events[3].name, "Land");
    // Land has a note but no argument, and the note does not count as one.
    EXPECT_TRUE(std::holds_alternative<std::monostate>(leap.events[3].argument));

    const AnimatorState& leapState = graph.states[*graph.FindState("Leap")];
    EXPECT_FLOAT_EQ(leapState.speed, 1.5f);
    EXPECT_EQ(leapState.note, "quick");
    ASSERT_EQ(leapState.behaviours.size(), 1u);
    // Only fields written in the JSON are recorded: Time, Hops and Callback. Roar is registered
    // but not given, so it adds no entry.
    ASSERT_EQ(leapState.behaviours[0].values.size(), 3u);
    EXPECT_EQ(leapState.behaviours[0].values[0].first->name, "Time");
    // An integer literal is a fine float.
    EXPECT_FLOAT_EQ(std::get<float>(leapState.behaviours[0].values[0].second), 1.0f);
    EXPECT_EQ(std::get<int>(leapState.behaviours[0].values[1].second), 3);

    // "any" transitions are listed apart; a state's own keep file order.
    EXPECT_EQ(graph.anyStateTransitions, std::vector<std::size_t>{1});
    // The lists hold indexes into graph.transitions, which start at 0 in file order: Idle to Leap
    // is 0, "any" to Idle is 1 and Leap to Idle is 2.
    EXPECT_EQ(graph.states[*graph.FindState("Idle")].transitions, std::vector<std::size_t>{0});
    const AnimatorTransition& attack = graph.transitions[0];
    ASSERT_EQ(attack.conditions.size(), 3u);
    // The comparison's key picks the mode and its value becomes the threshold: "greater": 0.25
    // gives Greater with 0.25.
    EXPECT_EQ(attack.conditions[1].mode, ConditionMode::NotEquals);
    EXPECT_EQ(attack.conditions[2].mode, ConditionMode::Greater);
    EXPECT_FLOAT_EQ(attack.conditions[2].floatThreshold, 0.25f);
    // A transition without "exitTime" leaves it unset instead of 0, so the two stay distinct.
    EXPECT_FALSE(attack.exitTime.has_value());
    EXPECT_TRUE(graph.transitions[1].canTransitionToSelf);
    // A missing exit time would read as 0 here and fail the comparison, without dereferencing an
    // empty value.
    EXPECT_FLOAT_EQ(graph.transitions[2].exitTime.value_or(0.0f), 1.0f);
}

// One fault: the text `find` of the tiger graph becomes `replace`; the load gives `error` after
// the file name.
struct Malformed {
    // Describes the fault in words and is printed when its case fails.
    const char* what;
    // Must occur exactly once in TigerGraph; the loop asserts this before it edits.
    const char* find;
    // May be empty, which cuts the found text out.
    const char* replace;
    const char* error;
};

// Messages number events, keys, conditions and transitions from 1 in file order, while the parsed
// graph's lists start at 0. The Crouch event at -0.1 s is written second, so its message says
// event 2 although its time is the earliest.
TEST(AnimationGraph, RefusesEachMalformedGraphNamingFilePlaceAndField) {
    const BehaviourRegistry registry = LeapRegistry();
    // The unedited text has to load, or the cases below could fail for a reason other than their
    // own fault.
    ASSERT_TRUE(AnimationGraph::Parse(TigerGraph, "tiger.json", registry));
    // Pieces that several cases replace, each long enough to be found only once. "Leap" alone
    // would not do: it names a clip and a state and appears in both transitions.
    const char* const leap = R"("type": "JumpAttackBehaviour")";
    const char* const idle = R"("Idle": {"clip": "Idle"})";
    const char* const event = R"({"time": 0.3, "event": "JumpAttack_Start"})";
    const char* const key = R"({"time": 0, "position": [0, 1, 0]})";
    const char* const attack = R"({"trigger": "Attack"})";
    // The edited texts remain well-formed JSON, so the graph's own checks have to refuse them. The
    // case without a condition starts its cut at the comma, which leaves {"from": "Idle", "to":
    // "Leap"} intact. In "must be a whole number, not number" the last word is the JSON type,
    // which is the same for 1 and 1.5.
    const Malformed cases[] = {
        {"a typo in a behaviour field", leap, R"("type": "JumpAttackBehaviour", "fields": {"Tme": 1})",
         R"(state "Leap": behaviour "JumpAttackBehaviour": unknown field "Tme")"},
        {"an unregistered behaviour", leap, R"("type": "JumpAttackBehavior")",
         R"(state "Leap": unknown behaviour "JumpAttackBehavior")"},
        {"a float field given a text", leap, R"("type": "JumpAttackBehaviour", "fields": {"Time": "0.2"})",
         R"(state "Leap": behaviour "JumpAttackBehaviour": field "Time": must be a number, not string)"},
        {"an int field given a fraction", leap, R"("type": "JumpAttackBehaviour", "fields": {"Hops": 1.5})",
         R"(state "Leap": behaviour "JumpAttackBehaviour": field "Hops": )"
         R"(must be a whole number, not number)"},
        {"a bool field given a text", leap, R"("type": "JumpAttackBehaviour", "fields": {"Roar": "yes"})",
         R"(state "Leap": behaviour "JumpAttackBehaviour": field "Roar": must be true or false, not string)"},
        {"a state without a clip", R"("clip": "Leap")", R"("speed": 1)",
         R"(state "Leap": missing field "clip")"},
        {"a state playing a clip that does not exist", R"("clip": "Leap")", R"("clip": "Lep")",
         R"(state "Leap": field "clip": no clip "Lep")"},
        {"a negative state speed", R"("clip": "Leap")", R"("clip": "Leap", "speed": -1)",
         R"(state "Leap": field "speed": must not be negative, not -1)"},
        {"an unknown key in a state", idle, R"("Idle": {"clip": "Idle", "loop": true})",
         R"(state "Idle": unknown field "loop")"},
        {"a state called any", idle, R"("Idle": {"clip": "Idle"}, "any": {"clip": "Idle"})",
         R"(state "any": "any" stands for every state in transitions and cannot name a state)"},
        {"a state that is not an object", idle, R"("Idle": "Idle")",
         R"(state "Idle": must be an object, not string)"},
        {"a state written twice", idle, R"("Idle": {"clip": "Idle"}, "Idle": {"clip": "Leap"})",
         R"(duplicate key "Idle" in "states")"},
        {"a negative clip length", R"("length": 1.2)", R"("length": -1)",
         R"(clip "Leap": field "length": must be at least 0.001 s, not -1)"},
        {"a clip length given as text", R"("length": 1.2)", R"("length": "1.2")",
         R"(clip "Leap": field "length": must be a number, not string)"},
        {"an event after the end of its clip", event, R"({"time": 1.5, "event": "JumpAttack_Start"})",
         R"(clip "Leap": event 1 ("JumpAttack_Start"): field "time": )"
         R"(1.5 s is outside the clip (0 to 1.2 s))"},
        {"an event before the start of its clip", event,
         R"({"time": 0.3, "event": "JumpAttack_Start"}, {"time": -0.1, "event": "Crouch"})",
         R"(clip "Leap": event 2 ("Crouch"): field "time": -0.1 s is outside the clip (0 to 1.2 s))"},
        {"an event with two arguments", event, R"({"time": 0.3, "event": "Roar", "float": 1, "string": "x"})",
         R"(clip "Leap": event 1 ("Roar"): an event carries at most one of "float", "int" and "string")"},
        {"an event without a name", event, R"({"time": 0.3})",
         R"(clip "Leap": event 1: missing field "event")"},
        {"a misspelt event key", event, R"({"time": 0.3, "event": "Roar", "strng": "x"})",
         R"(clip "Leap": event 1 ("Roar"): unknown field "strng")"},
        {"a key pose with two rotations", key, R"({"time": 0, "rotation": [0, 0, 0], "quat": [0, 0, 0, 1]})",
         R"(clip "Leap": part "Spear": key 1: a key gives its rotation as "rotation" (Euler degrees) or )"
         R"("quat", not both)"},
        {"a key pose position of two numbers", key, R"({"time": 0, "position": [0, 1]})",
         R"(clip "Leap": part "Spear": key 1: field "position": must be an array of 3 numbers)"},
        {"a transition to a state that does not exist", R"("to": "Leap")", R"("to": "Lep")",
         R"(transition 1 ("Idle" -> "Lep"): field "to": no state "Lep")"},
        {"a transition from a state that does not exist", R"({"from": "Leap")", R"({"from": "Lap")",
         R"(transition 2 ("Lap" -> "Idle"): field "from": no state "Lap")"},
        {"a condition on an unknown parameter", attack, R"({"trigger": "Atack"})",
         R"(transition 1 ("Idle" -> "Leap"): condition 1: field "trigger": no parameter "Atack")"},
        {"an int parameter used as a trigger", attack, R"({"trigger": "Walk"})",
         R"(transition 1 ("Idle" -> "Leap"): condition 1: field "trigger": "Walk" is an int parameter, )"
         R"(not a trigger)"},
        {"a trigger compared like a number", attack, R"({"parameter": "Attack", "equals": 1})",
         R"(transition 1 ("Idle" -> "Leap"): condition 1: field "parameter": "Attack" is a trigger; )"
         R"(test it with {"trigger": "Attack"})"},
        {"an int compared with a fraction", attack, R"({"parameter": "Walk", "equals": 0.5})",
         R"(transition 1 ("Idle" -> "Leap"): condition 1: field "equals": )"
         R"(must be a whole number, not number)"},
        {"a float tested for equality", attack, R"({"parameter": "Blend", "equals": 1})",
         R"(transition 1 ("Idle" -> "Leap"): condition 1: field "equals": the float parameter "Blend" can )"
         R"(only be compared with "greater" or "less")"},
        {"a condition with two comparisons", attack, R"({"parameter": "Walk", "equals": 1, "less": 3})",
         R"(transition 1 ("Idle" -> "Leap"): condition 1: a condition makes one comparison, not both )"
         R"("equals" and "less")"},
        {"a transition with no condition and no exit time", R"(, "conditions": [{"trigger": "Attack"}])", "",
         R"(transition 1 ("Idle" -> "Leap"): a transition needs "conditions", an "exitTime" or both)"},
        {"a state's own transition allowed to itself", R"("exitTime": 1)",
         R"("exitTime": 1, "canTransitionToSelf": true)",
         R"(transition 2 ("Leap" -> "Idle"): field "canTransitionToSelf": )"
         R"(only a transition from "any" takes it)"},
        {"a negative exit time", R"("exitTime": 1)", R"("exitTime": -0.5)",
         R"(transition 2 ("Leap" -> "Idle"): field "exitTime": must not be negative)"},
        {"an unknown parameter type", R"("Walk": {"type": "int", "default": 0})", R"("Walk": "integer")",
         R"(parameter "Walk": field "type": "integer" is not "trigger", "int" or "float")"},
        {"a parameter given as a number", R"("Attack": "trigger")", R"("Attack": 1)",
         R"(parameter "Attack": must be "trigger", "int", "float" or an object, not number)"},
        {"a trigger with a default", R"("Attack": "trigger")",
         R"("Attack": {"type": "trigger", "default": 1})",
         R"(parameter "Attack": field "default": a trigger starts unset and takes no default)"},
        {"an entry state that does not exist", R"("entry": "Idle")", R"("entry": "Idel")",
         R"(field "entry": no state "Idel")"},
    };
    for (const Malformed& c : cases) {
        // Each case edits a fresh copy, so faults do not add up from one case to the next.
        std::string json = TigerGraph;
        const std::size_t at = json.find(c.find);
        // Without a match there is nothing to edit, and replace would throw std::out_of_range at
        // npos.
        ASSERT_NE(at, std::string::npos) << c.what;
        ASSERT_EQ(json.find(c.find, at + 1), std::string::npos) << c.what << ": the edit must be unambiguous";
        // The new text may be longer or shorter than the old. For the last case "entry": "Idle"
        // becomes "entry": "Idel", and the load must answer: tiger.json: field "entry": no state
        // "Idel".
        json.replace(at, std::string_view(c.find).size(), c.replace);
        const AnimationGraphLoad load = AnimationGraph::Parse(json, "tiger.json", registry);
        EXPECT_FALSE(load) << c.what;
        // The whole message is compared, so a change to the parser's wording has to be made in the
        // table too.
        EXPECT_EQ(load.error, std::string("tiger.json: ") + c.error) << c.what;
    }
}

TEST(AnimationGraph, RefusesTextThatIsNotAGraphObject) {
    // None of these texts names a behaviour, so an empty registry is enough.
    const BehaviourRegistry registry;
    const AnimationGraphLoad broken =
        AnimationGraph::Parse(R"({"entry": "Idle", "states": {)", "hero.json", registry);
    EXPECT_FALSE(broken);
    // rfind with position 0 matches only at the start, so this pins the beginning of the message
    // and leaves the parser's details after it free.
    EXPECT_EQ(broken.error.rfind("hero.json: parse error at line 1", 0), 0u) << broken.error;
    // The JSON library's own exception prefix must not reach the reader of the message.
    EXPECT_EQ(broken.error.find("[json.exception"), std::string::npos) << broken.error;

    // Well-formed JSON is not enough: the top level has to be an object.
    EXPECT_EQ(AnimationGraph::Parse("[]", "hero.json", registry).error,
              "hero.json: a graph must be a JSON object, not array");
    // This text lacks "states" as well, but the unknown key is what gets reported, so a misspelt
    // name is shown as itself and not as a missing field.
    EXPECT_EQ(AnimationGraph::Parse(R"({"entry": "Idle", "clip": {}})", "hero.json", registry).error,
              R"(hero.json: unknown field "clip")");
    EXPECT_EQ(AnimationGraph::Parse(R"({"entry": "Idle", "clips": {}})", "hero.json", registry).error,
              R"(hero.json: missing field "states")");
}

TEST(AnimationGraph, LoadsAFileAndNamesOneThatCannotBeRead) {
    const BehaviourRegistry registry = LeapRegistry();
    // The process id keeps test processes that run at the same time out of each other's folder.
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("kestrava-animation-graph-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    const std::filesystem::path path = folder / "tiger.json";
    // The temporary stream closes at the end of this statement, so the file is fully written
    // before it is loaded.
    std::ofstream(path) << TigerGraph;

    const AnimationGraphLoad load = AnimationGraph::Load(path, registry);
    ASSERT_TRUE(load) << load.error;
    // Load names the graph by its path with forward slashes, and its errors below begin with the
    // same text.
    EXPECT_EQ(load.graph->fileName, path.generic_string());
    EXPECT_EQ(load.graph->states.size(), 2u);

    // Opening the file again empties it first. The first 40 characters end just after
    // "parameters": and leave the object open, so this is a parse error.
    std::ofstream(path) << std::string_view(TigerGraph).substr(0, 40);
    EXPECT_EQ(AnimationGraph::Load(path, registry).error.rfind(path.generic_string() + ": parse error", 0),
              0u);

    // This file is never created, so the error comes from reading and not from parsing.
    const std::filesystem::path missing = folder / "missing.json";
    EXPECT_EQ(AnimationGraph::Load(missing, registry).error, missing.generic_string() + ": cannot be read");
    std::filesystem::remove_all(folder);
}

// Every match of a run loads the same two graphs: the second load shares the first one's graph,
// and only a file that has changed, or could not be read, is read again.
TEST(AnimationGraphCache, SharesAParsedGraphUntilItsFileChanges) {
    static const BehaviourRegistry registry = LeapRegistry();  // lives as long as the program
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("kestrava-graph-cache-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    const std::filesystem::path path = folder / "tiger.json";
    // The cache outlasts a single test, so it is emptied before the first load.
    AnimationGraphCache::Clear();

    // The file does not exist yet. This failure must not be remembered, because the same path has
    // to load as soon as the file is written.
    EXPECT_EQ(AnimationGraphCache::Load(path, registry).error, path.generic_string() + ": cannot be read");
    std::ofstream(path) << TigerGraph;
    const AnimationGraphLoad first = AnimationGraphCache::Load(path, registry);
    ASSERT_TRUE(first) << first.error;
    // The second load must return the very same graph, not an equal one parsed again.
    EXPECT_EQ(AnimationGraphCache::Load(path, registry).graph, first.graph);

    // Each rewrite in this test also changes the file's length, from the whole text to 40
    // characters and back.
    std::ofstream(path) << std::string_view(TigerGraph).substr(0, 40);
    const AnimationGraphLoad broken = AnimationGraphCache::Load(path, registry);
    // The good graph loaded earlier from this path must not hide that the file is now broken.
    EXPECT_FALSE(broken);
    EXPECT_EQ(broken.error.rfind(path.generic_string() + ": parse error", 0), 0u);
    // Asking again without touching the file gives the same error, not an empty one or the old
    // graph.
    EXPECT_EQ(AnimationGraphCache::Load(path, registry).error, broken.error);

    std::ofstream(path) << TigerGraph;
    const AnimationGraphLoad mended = AnimationGraphCache::Load(path, registry);
    ASSERT_TRUE(mended) << mended.error;
    // The text is the same as at the first load, yet the graph is a new one: the cache goes by the
    // file's changes and does not bring back what it held before the broken version.
    EXPECT_NE(mended.graph, first.graph);
    EXPECT_EQ(mended.graph->states.size(), 2u);
    // Leaves no graph of the deleted file behind for tests that run later in this process.
    AnimationGraphCache::Clear();
    std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace kestrava
