#pragma once

#include <cstddef>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/AnimationPose.h"
#include "engine/BehaviourRegistry.h"
#include "engine/Message.h"

// An animation graph: the parameters a controller sets, the clips (length, loop, timed events,
// key poses), the states that play them (with attached behaviours) and the transitions between
// states. Loaded once from JSON, validated, then shared read-only by every animator that plays it.
//
// File format (docs/animation-graphs.md has the whole story). Every object refuses keys it does
// not know. "note" is allowed in the graph and in every parameter, clip, event, key, state,
// behaviour, transition and condition, and ignored: say there why a timing is what it is.
//
//   {
//     "entry": "Idle",                                   the state a fresh animator starts in
//     "parameters": {
//       "Attack": "trigger",                             "trigger" | "int" | "float", or
//       "Walk": {"type": "int", "default": 0}            {"type", "default"} (default 0)
//     },
//     "clips": {
//       "Stab": {
//         "length": 1.6,                                 seconds, at least 0.001
//         "loop": false,                                 default false
//         "events": [                                    times in seconds, 0 to length
//           {"time": 0.10, "event": "RollBeforeAttack_Start", "string": "0.3,0.2"},
//           {"time": 0.45, "event": "Stab_Check"},       argument: none, or one of
//           {"time": 1.20, "event": "Dodge_RollDone", "float": 0.25}     "float" "int" "string"
//         ],
//         "poses": {                                     key poses per part, times in seconds
//           "Spear": [{"time": 0, "position": [0, 1, 0], "rotation": [0, 0, 0], "scale": [1, 1, 1]},
//                     {"time": 0.45, "quat": [0, 0, 0, 1]}]     rotation: Euler degrees or "quat"
//         }
//       }
//     },
//     "states": {
//       "Stab": {"clip": "Stab", "speed": 1.0,           speed >= 0, default 1
//                "overlays": [{"clip": "LookLeft", "parameter": "Look", "from": 0, "to": 1}],
//                "behaviours": [{"type": "CallbackStateBehaviour",
//                                "fields": {"CallAtTime": 0.4, "OnTimeCallback": "Roar"}}]}
//     },
//     "transitions": [                                   in order of evaluation
//       {"from": "Idle", "to": "Stab", "conditions": [{"trigger": "Attack"},
//                                                     {"parameter": "AttackType", "equals": 0}]},
//       {"from": "Stab", "to": "Idle", "exitTime": 1.0},
//       {"from": "any", "to": "Die", "conditions": [{"trigger": "Die"}], "canTransitionToSelf": false}
//     ]
//   }
//
// Conditions: {"trigger": T} holds while trigger T is set; {"parameter": P, C: v} compares an int
// (C is "equals", "notEquals", "greater" or "less", v an integer) or a float ("greater" or
// "less"). "exitTime" is a normalised time of the state being left (0.9 = 90 % through its first
// play, 1.5 = halfway through its second pass); the transition may be taken once the state has
// reached it and its conditions hold. A transition needs a condition, an exit time, or both.
// "from": "any" applies to every state, but never to its own target unless "canTransitionToSelf".
//
// Refused at load, with one text naming the file, the place and the field:
//   tiger.json: state "Leap": behaviour "JumpAttackBehaviour": unknown field "Tme"
namespace kestrava {

enum class ParameterType { Trigger, Int, Float };

// "a trigger", "an int", "a float".
const char* ParameterTypeName(ParameterType type);

struct AnimatorParameter {
    std::string name;
    ParameterType type = ParameterType::Trigger;
    int defaultInt = 0;
    float defaultFloat = 0.0f;
};

// A timed event of a clip: at `time` seconds into each pass, the message `name` with `argument`
// (none, an int, a float or a text) goes to the animator's object.
struct AnimationEvent {
    float time = 0.0f;
    std::string name;
    MessageArg argument;
};

struct AnimationClip {
    std::string name;
    float length = 1.0f;  // seconds of one pass at speed 1
    bool loop = false;
    std::vector<AnimationEvent> events;  // sorted by time; events at one time keep file order
    std::vector<PartTrack> parts;        // key poses, in file order
};

enum class ConditionMode {
    TriggerSet,  // the trigger is set
    Equals,      // int == threshold
    NotEquals,   // int != threshold
    Greater,     // int or float > threshold
    Less,        // int or float < threshold
};

struct AnimatorCondition {
    std::size_t parameter = 0;  // index into AnimationGraph::parameters
    ConditionMode mode = ConditionMode::TriggerSet;
    int intThreshold = 0;
    float floatThreshold = 0.0f;
};

struct AnimatorTransition {
    bool fromAnyState = false;
    std::size_t from = 0;  // state index; unused when fromAnyState
    std::size_t to = 0;    // state index
    std::vector<AnimatorCondition> conditions;
    std::optional<float> exitTime;  // normalised time of the state being left
    bool canTransitionToSelf = false;
};

// A behaviour attached to a state: its class and the field values the graph sets.
struct StateBehaviourConfig {
    std::shared_ptr<const BehaviourType> type;
    std::vector<std::pair<const BehaviourField*, FieldValue>> values;  // fields of `type`, file order
};

// A clip laid over a state's own while it plays, as strong as a float parameter says: each part
// the clip keys in rotation is turned on top of its pose by that rotation (a head turning to
// look, a jaw opening in a snarl). The overlay's clip runs with the state's time.
struct PoseOverlay {
    std::size_t clip = 0;       // index into AnimationGraph::clips
    std::size_t parameter = 0;  // a float parameter
    float from = 0.0f;          // the parameter's value where the overlay does nothing
    float to = 1.0f;            // the value where it turns the parts all the way (past it, no more)
};

struct AnimatorState {
    std::string name;
    std::size_t clip = 0;  // index into AnimationGraph::clips
    float speed = 1.0f;
    std::vector<PoseOverlay> overlays;
    std::vector<StateBehaviourConfig> behaviours;
    std::vector<std::size_t> transitions;  // indices into AnimationGraph::transitions, file order
    std::string note;
};

class AnimationGraph;

// What loading a graph gave: the graph, or the reason it was refused.
struct AnimationGraphLoad {
    std::shared_ptr<const AnimationGraph> graph;
    std::string error;  // empty when the graph loaded

    explicit operator bool() const { return graph != nullptr; }
};

class AnimationGraph {
public:
    // Parses and validates a graph from JSON text; `fileName` heads every error text ("tiger.json").
    static AnimationGraphLoad Parse(std::string_view json, std::string fileName,
                                    const BehaviourRegistry& registry);
    // Reads and parses a graph file ("assets/animation/tiger.json").
    static AnimationGraphLoad Load(const std::filesystem::path& path, const BehaviourRegistry& registry);

    std::string fileName;
    std::vector<AnimatorParameter> parameters;
    std::vector<AnimationClip> clips;
    std::vector<AnimatorState> states;             // file order
    std::vector<AnimatorTransition> transitions;   // file order
    std::vector<std::size_t> anyStateTransitions;  // indices of the "any" ones, file order
    std::size_t entry = 0;                         // state index

    // Index of the parameter called `name`, if there is one.
    std::optional<std::size_t> FindParameter(std::string_view name) const;
    // Index of the state called `name`, if there is one.
    std::optional<std::size_t> FindState(std::string_view name) const;
    // The clip `state` plays.
    const AnimationClip& ClipOf(const AnimatorState& state) const { return clips[state.clip]; }
};

}  // namespace kestrava
