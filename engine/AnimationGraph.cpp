/*
 * Turns a JSON description of an animator into an AnimationGraph, or into one error text that
 * tells where the first fault is. Load reads the file and hands its text to Parse, which builds
 * the JSON tree, refuses repeated keys and has a Loader fill the graph. The small readers check a
 * value's kind and range and throw GraphFault, which Parse catches, so a graph is handed out whole
 * or not at all. References by name become indexes into the graph's lists while reading, so the
 * lists have to be read in a fixed order.
 */
#include "engine/AnimationGraph.h"

#include <algorithm>
#include <cfloat>
#include <climits>
#include <cmath>
#include <fstream>
#include <initializer_list>
#include <sstream>
#include <stdexcept>

#include <nlohmann/json.hpp>

namespace kestrava {
namespace {

// ordered_json keeps the file's order, so states, behaviours and error texts follow the file.
using Json = nlohmann::ordered_json;

// The loader's own failure: the place in the graph and what is wrong there. It never leaves
// this file; Parse turns it into the error text of the load.
class GraphFault : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

std::string Quoted(std::string_view text) { return "\"" + std::string(text) + "\""; }

// Never returns, and callers rely on it: they use a looked-up pointer straight after the failing
// branch. An empty `where` stands for the top level of the graph and leaves out the "place: "
// prefix.
[[noreturn]] void Fail(const std::string& where, const std::string& what) {
    throw GraphFault(where.empty() ? what : where + ": " + what);
}

[[noreturn]] void FailField(const std::string& where, std::string_view field, const std::string& what) {
    Fail(where, "field " + Quoted(field) + ": " + what);
}

std::string Number(double value) {
    std::ostringstream text;
    text << value;
    return text.str();
}

// Refuses any key of `object` outside `allowed` ("note" is always allowed).
void CheckKeys(const Json& object, const std::string& where,
               std::initializer_list<std::string_view> allowed) {
    for (const auto& [key, value] : object.items()) {
        if (key != "note" && std::find(allowed.begin(), allowed.end(), key) == allowed.end()) {
            // Without this a misspelt optional field, say "lop" for "loop", would be passed over
            // and the default kept with no word about it.
            Fail(where, "unknown field " + Quoted(key));
        }
    }
}

// Returns a pointer into the tree, good only as long as `object` lives. A key whose value is JSON
// null still counts as present, so it goes on to the kind check and fails there instead of falling
// back to the default.
const Json* Optional(const Json& object, std::string_view key) {
    auto it = object.find(key);
    return it == object.end() ? nullptr : &*it;
}

const Json& Require(const Json& object, std::string_view key, const std::string& where) {
    const Json* value = Optional(object, key);
    if (!value) {
        Fail(where, "missing field " + Quoted(key));
    }
    return *value;
}

void ExpectKind(const Json& value, bool ok, const char* kind, const std::string& where,
                std::string_view field) {
    if (!ok) {
        FailField(where, field, std::string("must be ") + kind + ", not " + value.type_name());
    }
}

// Hands back the reference it was given, so the check can stand inside a loop header and nothing
// is copied; the loop runs over the caller's own tree.
const Json& ObjectOf(const Json& value, const std::string& where, std::string_view field) {
    ExpectKind(value, value.is_object(), "an object", where, field);
    return value;
}

const Json& ArrayOf(const Json& value, const std::string& where, std::string_view field) {
    ExpectKind(value, value.is_array(), "an array", where, field);
    return value;
}

std::string StringOf(const Json& value, const std::string& where, std::string_view field) {
    ExpectKind(value, value.is_string(), "a string", where, field);
    return value.get<std::string>();
}

std::string NameOf(const Json& value, const std::string& where, std::string_view field) {
    std::string name = StringOf(value, where, field);
    if (name.empty()) {
        FailField(where, field, "must not be empty");
    }
    return name;
}

bool BoolOf(const Json& value, const std::string& where, std::string_view field) {
    ExpectKind(value, value.is_boolean(), "true or false", where, field);
    return value.get<bool>();
}

float FloatOf(const Json& value, const std::string& where, std::string_view field) {
    ExpectKind(value, value.is_number(), "a number", where, field);
    // Read as a double first, so that the range can be tested before narrowing: 1e39 is a fine
    // double but lies above FLT_MAX (about 3.4e38), and converting it to float would be undefined.
    const double number = value.get<double>();
    if (!std::isfinite(number) || std::fabs(number) > static_cast<double>(FLT_MAX)) {
        FailField(where, field, Number(number) + " is too large");
    }
    return static_cast<float>(number);
}

int IntOf(const Json& value, const std::string& where, std::string_view field) {
    ExpectKind(value, value.is_number_integer(), "a whole number", where, field);
    // The parser stores whole numbers without a minus sign as unsigned, so the two kinds need
    // their own test. Reading 18446744073709551615 as signed first would give -1 and slip through;
    // 3000000000 is refused because it exceeds INT_MAX. A number written 2.0 is a floating one and
    // has already failed the kind check.
    if (value.is_number_unsigned()
            ? value.get<std::uint64_t>() > static_cast<std::uint64_t>(INT_MAX)
            : (value.get<std::int64_t>() < INT_MIN || value.get<std::int64_t>() > INT_MAX)) {
        FailField(where, field, value.dump() + " is too large");
    }
    return static_cast<int>(value.get<std::int64_t>());
}

// A time in seconds inside a clip: 0 to its length.
float ClipTimeOf(const Json& value, const std::string& where, float length) {
    const float time = FloatOf(value, where, "time");
    // Both ends are allowed: in a clip of 1.5 s the times 0 and 1.5 pass and 1.6 fails.
    if (time < 0.0f || time > length) {
        FailField(where, "time",
                  Number(static_cast<double>(time)) + " s is outside the clip (0 to " +
                      Number(static_cast<double>(length)) + " s)");
    }
    return time;
}

std::vector<float> NumbersOf(const Json& value, std::size_t count, const std::string& where,
                             std::string_view field) {
    // The count must match exactly, which lets callers index the result without a check of their
    // own.
    if (!value.is_array() || value.size() != count) {
        FailField(where, field, "must be an array of " + std::to_string(count) + " numbers");
    }
    std::vector<float> numbers;
    for (const Json& item : value) {
        numbers.push_back(FloatOf(item, where, field));
    }
    return numbers;
}

Vec3 Vec3Of(const Json& value, const std::string& where, std::string_view field) {
    const std::vector<float> n = NumbersOf(value, 3, where, field);
    return {n[0], n[1], n[2]};
}

// Remembers the first key that appears twice in one object (the JSON parser would silently keep
// the last one, hiding a state or clip written twice).
class DuplicateKeys {
public:
    // Called by the JSON parser at each step of the parse. A stack holds the keys seen so far in
    // each object still open, so the same key in two different objects is no duplicate: "length"
    // may stand in every clip, but two clips named "run" are caught when the second key arrives.
    // Returning true keeps the parsed value in the tree.
    bool operator()(int /*depth*/, nlohmann::json::parse_event_t event, Json& parsed) {
        using Event = nlohmann::json::parse_event_t;
        switch (event) {
            case Event::object_start:
                // The key read last is the one this object belongs to: in {"clips": {"run": ...}}
                // the inner object is opened under the name "clips", and a second "run" is
                // reported as: duplicate key "run" in "clips".
                open_.push_back({lastKey_, {}});
                break;
            case Event::object_end:
                if (!open_.empty()) {
                    open_.pop_back();
                }
                break;
            case Event::key: {
                lastKey_ = parsed.get<std::string>();
                if (!open_.empty()) {
                    std::vector<std::string>& keys = open_.back().keys;
                    // Once first_ is set, later duplicates leave it alone, so the report names the
                    // earliest one in the file.
                    if (std::find(keys.begin(), keys.end(), lastKey_) != keys.end() && first_.empty()) {
                        first_ =
                            "duplicate key " + Quoted(lastKey_) +
                            (open_.back().name.empty() ? std::string() : " in " + Quoted(open_.back().name));
                    }
                    keys.push_back(lastKey_);
                }
                break;
            }
            default:
                break;
        }
        return true;
    }

    const std::string& First() const { return first_; }

private:
    struct Open {
        std::string name;  // the key the object is the value of; empty at the top
        std::vector<std::string> keys;
    };
    std::vector<Open> open_;
    std::string lastKey_;
    std::string first_;
};

// Fills the graph from a parsed tree. It borrows both the graph and the registry and lives for a
// single statement in Parse. A fault leaves the graph half filled, and Parse then drops it.
class Loader {
public:
    Loader(AnimationGraph& graph, const BehaviourRegistry& registry) : graph_(graph), registry_(registry) {}

    // The order of the steps matters. Overlays and conditions look up parameters, states look up
    // clips, and the entry and the transitions look up states, so each list must be complete
    // before the next step uses it. The file itself may give the sections in any order, since they
    // are fetched by key.
    void Read(const Json& root) {
        if (!root.is_object()) {
            Fail("", std::string("a graph must be a JSON object, not ") + root.type_name());
        }
        CheckKeys(root, "", {"entry", "parameters", "clips", "states", "transitions"});
        if (const Json* parameters = Optional(root, "parameters")) {
            for (const auto& [name, value] : ObjectOf(*parameters, "", "parameters").items()) {
                ReadParameter(name, value);
            }
        }
        for (const auto& [name, value] : ObjectOf(Require(root, "clips", ""), "", "clips").items()) {
            ReadClip(name, value);
        }
        for (const auto& [name, value] : ObjectOf(Require(root, "states", ""), "", "states").items()) {
            ReadState(name, value);
        }
        const std::string entry = NameOf(Require(root, "entry", ""), "", "entry");
        graph_.entry = StateIndex(entry, "", "entry");
        if (const Json* transitions = Optional(root, "transitions")) {
            std::size_t number = 0;
            for (const Json& value : ArrayOf(*transitions, "", "transitions")) {
                ReadTransition(++number, value);
            }
        }
    }

private:
    // An entry of the name-keyed lists "clips" and "states": a name and an object.
    static void RequireNamedObject(const std::string& name, const Json& value, const char* list,
                                   const std::string& where) {
        if (name.empty()) {
            Fail(list, "an entry needs a name");
        }
        if (!value.is_object()) {
            Fail(where, std::string("must be an object, not ") + value.type_name());
        }
    }

    void ReadParameter(const std::string& name, const Json& value) {
        const std::string where = "parameter " + Quoted(name);
        if (name.empty()) {
            Fail("parameters", "a parameter needs a name");
        }
        if (!value.is_string() && !value.is_object()) {
            Fail(where,
                 std::string(R"(must be "trigger", "int", "float" or an object, not )") + value.type_name());
        }
        AnimatorParameter parameter;
        parameter.name = name;
        // A parameter is written either as its bare type, "speed": "float", or as an object,
        // "speed": {"type": "float", "default": 2}. In the short form the value itself is the type
        // and `fallback` stays null, which gives a default of 0.
        const Json* type = &value;
        const Json* fallback = nullptr;
        if (value.is_object()) {
            CheckKeys(value, where, {"type", "default"});
            type = &Require(value, "type", where);
            fallback = Optional(value, "default");
        }
        const std::string typeName = StringOf(*type, where, "type");
        if (typeName == "trigger") {
            parameter.type = ParameterType::Trigger;
            if (fallback) {
                FailField(where, "default", "a trigger starts unset and takes no default");
            }
        } else if (typeName == "int") {
            parameter.type = ParameterType::Int;
            parameter.defaultInt = fallback ? IntOf(*fallback, where, "default") : 0;
        } else if (typeName == "float") {
            parameter.type = ParameterType::Float;
            parameter.defaultFloat = fallback ? FloatOf(*fallback, where, "default") : 0.0f;
        } else {
            FailField(where, "type", Quoted(typeName) + R"( is not "trigger", "int" or "float")");
        }
        graph_.parameters.push_back(std::move(parameter));
    }

    void ReadClip(const std::string& name, const Json& value) {
        const std::string where = "clip " + Quoted(name);
        RequireNamedObject(name, value, "clips", where);
        CheckKeys(value, where, {"length", "loop", "events", "poses"});
        AnimationClip clip;
        clip.name = name;
        clip.length = FloatOf(Require(value, "length", where), where, "length");
        // Zero and negative lengths fail here as well, while exactly 0.001 passes because both
        // sides are rounded to the same float.
        if (!(clip.length >= 0.001f)) {
            FailField(where, "length",
                      "must be at least 0.001 s, not " + Number(static_cast<double>(clip.length)));
        }
        if (const Json* loop = Optional(value, "loop")) {
            clip.loop = BoolOf(*loop, where, "loop");
        }
        if (const Json* events = Optional(value, "events")) {
            std::size_t number = 0;
            for (const Json& event : ArrayOf(*events, where, "events")) {
                // Events are numbered from 1 in the order of the file, before the sort below, so
                // an error's number can be counted off in the file.
                clip.events.push_back(ReadEvent(where, ++number, event, clip.length));
            }
            // The file may list events in any order, but the clip keeps them by time. The sort is
            // stable, so two events at 0.5 s stay in the order in which they were written.
            std::stable_sort(
                clip.events.begin(), clip.events.end(),
                [](const AnimationEvent& a, const AnimationEvent& b) { return a.time < b.time; });
        }
        if (const Json* poses = Optional(value, "poses")) {
            for (const auto& [part, keys] : ObjectOf(*poses, where, "poses").items()) {
                clip.parts.push_back(ReadTrack(where + ": part " + Quoted(part), part, keys, clip.length));
            }
        }
        graph_.clips.push_back(std::move(clip));
    }

    static AnimationEvent ReadEvent(const std::string& clipWhere, std::size_t number, const Json& value,
                                    float length) {
        std::string where = clipWhere + ": event " + std::to_string(number);
        if (!value.is_object()) {
            Fail(where, std::string("must be an object, not ") + value.type_name());
        }
        // The name goes into the place before anything is checked, so later errors can read: clip
        // "run": event 2 ("Step"). A missing or wrongly typed name is left for the checks below to
        // report.
        if (const Json* name = Optional(value, "event"); name && name->is_string()) {
            where += " (" + Quoted(name->get<std::string>()) + ")";
        }
        CheckKeys(value, where, {"time", "event", "float", "int", "string"});
        AnimationEvent event;
        event.time = ClipTimeOf(Require(value, "time", where), where, length);
        event.name = NameOf(Require(value, "event", where), where, "event");
        // The key chooses the argument's type, not the way the number is written: "float": 2 is
        // read as a float and "int": 2 as an int. Each one found is read before the count is
        // tested, so a badly typed argument is reported ahead of a surplus one.
        int arguments = 0;
        if (const Json* f = Optional(value, "float")) {
            event.argument = FloatOf(*f, where, "float");
            ++arguments;
        }
        if (const Json* i = Optional(value, "int")) {
            event.argument = IntOf(*i, where, "int");
            ++arguments;
        }
        if (const Json* s = Optional(value, "string")) {
            event.argument = StringOf(*s, where, "string");
            ++arguments;
        }
        if (arguments > 1) {
            Fail(where, R"(an event carries at most one of "float", "int" and "string")");
        }
        return event;
    }

    // Splits the keys of one part into three separate tracks for position, rotation and scale. A
    // key adds only to the tracks it names: with position at 0 s and 1 s and rotation at 0.5 s
    // alone, the position track gets two entries, the rotation track one and the scale track none.
    static PartTrack ReadTrack(const std::string& partWhere, const std::string& part, const Json& keys,
                               float length) {
        PartTrack track;
        track.part = part;
        std::size_t number = 0;
        for (const Json& key : ArrayOf(keys, partWhere, "keys")) {
            const std::string where = partWhere + ": key " + std::to_string(++number);
            if (!key.is_object()) {
                Fail(where, std::string("must be an object, not ") + key.type_name());
            }
            CheckKeys(key, where, {"time", "position", "rotation", "quat", "scale"});
            const float time = ClipTimeOf(Require(key, "time", where), where, length);
            const Json* position = Optional(key, "position");
            const Json* rotation = Optional(key, "rotation");
            const Json* quat = Optional(key, "quat");
            const Json* scale = Optional(key, "scale");
            if (rotation && quat) {
                Fail(where, R"(a key gives its rotation as "rotation" (Euler degrees) or "quat", not both)");
            }
            if (!position && !rotation && !quat && !scale) {
                Fail(where, R"(a key needs "position", "rotation", "quat" or "scale")");
            }
            if (position) {
                track.position.push_back({time, Vec3Of(*position, where, "position")});
            }
            if (rotation) {
                track.rotation.push_back({time, Quat::Euler(Vec3Of(*rotation, where, "rotation"))});
            }
            if (quat) {
                const std::vector<float> n = NumbersOf(*quat, 4, where, "quat");
                const Quat q{n[0], n[1], n[2], n[3]};
                // A quaternion of length near 0 has no direction to normalize; the limit on the
                // squared length refuses lengths below about 0.000001. Other lengths are accepted
                // and scaled: (0, 0, 0, 2) has a squared length of 4 and becomes (0, 0, 0, 1).
                if (Dot(q, q) < 1e-12f) {
                    FailField(where, "quat", "must not be all zero");
                }
                track.rotation.push_back({time, NormalizeQuat(q)});
            }
            if (scale) {
                track.scale.push_back({time, Vec3Of(*scale, where, "scale")});
            }
        }
        // Each track is ordered on its own, since the file may give the keys in any order. Being
        // stable, the sort keeps keys with equal times in the order of the file.
        auto byTime = [](const auto& a, const auto& b) { return a.time < b.time; };
        std::stable_sort(track.position.begin(), track.position.end(), byTime);
        std::stable_sort(track.rotation.begin(), track.rotation.end(), byTime);
        std::stable_sort(track.scale.begin(), track.scale.end(), byTime);
        return track;
    }

    void ReadState(const std::string& name, const Json& value) {
        const std::string where = "state " + Quoted(name);
        // ReadTransition takes "any" as a source to mean every state, so a state of that name
        // could never be given as the start of a transition.
        if (name == "any") {
            Fail(where, "\"any\" stands for every state in transitions and cannot name a state");
        }
        RequireNamedObject(name, value, "states", where);
        CheckKeys(value, where, {"clip", "speed", "behaviours", "overlays"});
        AnimatorState state;
        state.name = name;
        const std::string clip = NameOf(Require(value, "clip", where), where, "clip");
        auto found = std::find_if(graph_.clips.begin(), graph_.clips.end(),
                                  [&](const AnimationClip& c) { return c.name == clip; });
        if (found == graph_.clips.end()) {
            FailField(where, "clip", "no clip " + Quoted(clip));
        }
        // The clip is kept as its position in graph_.clips, not as a pointer: in a file with clips
        // "idle", "run" and "jump", a state playing "run" gets 1. Reordering or removing clips
        // after this would make states and overlays point at the wrong ones.
        state.clip = static_cast<std::size_t>(found - graph_.clips.begin());
        if (const Json* speed = Optional(value, "speed")) {
            state.speed = FloatOf(*speed, where, "speed");
            if (state.speed < 0.0f) {
                FailField(where, "speed",
                          "must not be negative, not " + Number(static_cast<double>(state.speed)));
            }
        }
        // CheckKeys lets a "note" of any kind through elsewhere and the loader drops it; a state's
        // note is kept in the graph, so here it must be a string.
        if (const Json* note = Optional(value, "note")) {
            state.note = StringOf(*note, where, "note");
        }
        if (const Json* behaviours = Optional(value, "behaviours")) {
            std::size_t number = 0;
            for (const Json& behaviour : ArrayOf(*behaviours, where, "behaviours")) {
                state.behaviours.push_back(ReadBehaviour(where, ++number, behaviour));
            }
        }
        if (const Json* overlays = Optional(value, "overlays")) {
            std::size_t number = 0;
            for (const Json& overlay : ArrayOf(*overlays, where, "overlays")) {
                state.overlays.push_back(
                    ReadOverlay(where + ": overlay " + std::to_string(++number), overlay));
            }
        }
        graph_.states.push_back(std::move(state));
    }

    PoseOverlay ReadOverlay(const std::string& where, const Json& value) const {
        if (!value.is_object()) {
            Fail(where, std::string("must be an object, not ") + value.type_name());
        }
        CheckKeys(value, where, {"clip", "parameter", "from", "to"});
        PoseOverlay overlay;
        const std::string clip = NameOf(Require(value, "clip", where), where, "clip");
        auto found = std::find_if(graph_.clips.begin(), graph_.clips.end(),
                                  [&](const AnimationClip& c) { return c.name == clip; });
        if (found == graph_.clips.end()) {
            FailField(where, "clip", "no clip " + Quoted(clip));
        }
        overlay.clip = static_cast<std::size_t>(found - graph_.clips.begin());
        const std::string parameter = NameOf(Require(value, "parameter", where), where, "parameter");
        overlay.parameter = ParameterIndex(parameter, where, "parameter");
        // The index is valid at this point because ParameterIndex throws on an unknown name.
        // Triggers and ints are refused.
        if (graph_.parameters[overlay.parameter].type != ParameterType::Float) {
            FailField(where, "parameter", Quoted(parameter) + " must be a float");
        }
        if (const Json* from = Optional(value, "from")) {
            overlay.from = FloatOf(*from, where, "from");
        }
        if (const Json* to = Optional(value, "to")) {
            overlay.to = FloatOf(*to, where, "to");
        }
        // Tested after both fields are read, so the defaults take part: giving only "to" with a
        // value equal to the default "from" is refused too. A "from" above "to" is accepted.
        if (overlay.from == overlay.to) {
            FailField(where, "to", "must differ from \"from\"");
        }
        return overlay;
    }

    // Finds the behaviour's type in the registry by name and checks the fields against that type's
    // own list. Fields missing from the file are not added to config.values, so only those the
    // file sets are listed there, in its order.
    StateBehaviourConfig ReadBehaviour(const std::string& stateWhere, std::size_t number,
                                       const Json& value) const {
        std::string where = stateWhere + ": behaviour " + std::to_string(number);
        if (!value.is_object()) {
            Fail(where, std::string("must be an object, not ") + value.type_name());
        }
        CheckKeys(value, where, {"type", "fields"});
        const std::string typeName = NameOf(Require(value, "type", where), where, "type");
        StateBehaviourConfig config;
        config.type = registry_.Find(typeName);
        if (!config.type) {
            Fail(stateWhere, "unknown behaviour " + Quoted(typeName));
        }
        where = stateWhere + ": behaviour " + Quoted(typeName);
        if (const Json* fields = Optional(value, "fields")) {
            for (const auto& [fieldName, fieldValue] : ObjectOf(*fields, where, "fields").items()) {
                const BehaviourField* field = config.type->FindField(fieldName);
                if (!field) {
                    Fail(where, "unknown field " + Quoted(fieldName));
                }
                // The field's pointer is stored beside its value, so the type descriptions have to
                // outlive the graph.
                config.values.emplace_back(field, FieldValueOf(*field, fieldValue, where));
            }
        }
        return config;
    }

    // The type the behaviour declares decides how the value is read, not its form in the file: 2
    // for a float field becomes 2.0, while 2.5 for an int field is refused. The empty value at the
    // end is reached only if field.type holds none of the four listed types.
    static FieldValue FieldValueOf(const BehaviourField& field, const Json& value, const std::string& where) {
        switch (field.type) {
            case FieldType::String:
                return StringOf(value, where, field.name);
            case FieldType::Float:
                return FloatOf(value, where, field.name);
            case FieldType::Int:
                return IntOf(value, where, field.name);
            case FieldType::Bool:
                return BoolOf(value, where, field.name);
        }
        return {};
    }

    // Needs no return after the failure, because FailField is declared as never returning.
    std::size_t StateIndex(const std::string& name, const std::string& where, std::string_view field) const {
        if (auto index = graph_.FindState(name)) {
            return *index;
        }
        FailField(where, field, "no state " + Quoted(name));
    }

    void ReadTransition(std::size_t number, const Json& value) {
        std::string where = "transition " + std::to_string(number);
        if (!value.is_object()) {
            Fail(where, std::string("must be an object, not ") + value.type_name());
        }
        const Json* from = Optional(value, "from");
        const Json* to = Optional(value, "to");
        // A first look at both ends, only to label the errors that follow, as in: transition 3
        // ("idle" -> "run"). Whether they are present and name real states is checked further
        // down.
        if (from && to && from->is_string() && to->is_string()) {
            where += " (" + Quoted(from->get<std::string>()) + " -> " + Quoted(to->get<std::string>()) + ")";
        }
        CheckKeys(value, where, {"from", "to", "conditions", "exitTime", "canTransitionToSelf"});
        AnimatorTransition transition;
        const std::string fromName = NameOf(Require(value, "from", where), where, "from");
        transition.fromAnyState = fromName == "any";
        // For "any" there is no source state to look up, so transition.from keeps its default and
        // must not be read; fromAnyState has to be tested first.
        if (!transition.fromAnyState) {
            transition.from = StateIndex(fromName, where, "from");
        }
        transition.to = StateIndex(NameOf(Require(value, "to", where), where, "to"), where, "to");
        if (const Json* conditions = Optional(value, "conditions")) {
            std::size_t conditionNumber = 0;
            for (const Json& condition : ArrayOf(*conditions, where, "conditions")) {
                transition.conditions.push_back(
                    ReadCondition(where + ": condition " + std::to_string(++conditionNumber), condition));
            }
        }
        if (const Json* exitTime = Optional(value, "exitTime")) {
            transition.exitTime = FloatOf(*exitTime, where, "exitTime");
            if (*transition.exitTime < 0.0f) {
                FailField(where, "exitTime", "must not be negative");
            }
        }
        if (const Json* toSelf = Optional(value, "canTransitionToSelf")) {
            transition.canTransitionToSelf = BoolOf(*toSelf, where, "canTransitionToSelf");
            // Merely giving the field is refused for an ordinary transition, even with the value
            // false.
            if (!transition.fromAnyState) {
                FailField(where, "canTransitionToSelf", "only a transition from \"any\" takes it");
            }
        }
        // This asks whether an exitTime was given, not whether it is above 0: an "exitTime" of 0
        // with no conditions passes. An empty "conditions" array counts as none.
        if (transition.conditions.empty() && !transition.exitTime) {
            Fail(where, R"(a transition needs "conditions", an "exitTime" or both)");
        }
        // Taken before the push below, so it is the position the transition is about to get. With
        // idle to run, any to fall and idle to jump in the file, idle lists 0 and 2 and
        // anyStateTransitions lists 1. Both lists thus follow the order of the file.
        const std::size_t index = graph_.transitions.size();
        if (transition.fromAnyState) {
            graph_.anyStateTransitions.push_back(index);
        } else {
            graph_.states[transition.from].transitions.push_back(index);
        }
        graph_.transitions.push_back(std::move(transition));
    }

    AnimatorCondition ReadCondition(const std::string& where, const Json& value) const {
        if (!value.is_object()) {
            Fail(where, std::string("must be an object, not ") + value.type_name());
        }
        CheckKeys(value, where, {"trigger", "parameter", "equals", "notEquals", "greater", "less"});
        AnimatorCondition condition;
        if (const Json* trigger = Optional(value, "trigger")) {
            // Counts the keys to make sure nothing stands beside "trigger" but a note: a trigger
            // with a note has 2 keys against 1 + 1 and passes, a trigger with "equals" has 2
            // against 1 and is refused.
            if (value.size() != 1 + value.count("note")) {
                Fail(where, "a trigger condition is {\"trigger\": name} alone");
            }
            const std::string name = NameOf(*trigger, where, "trigger");
            condition.parameter = ParameterIndex(name, where, "trigger");
            const AnimatorParameter& parameter = graph_.parameters[condition.parameter];
            if (parameter.type != ParameterType::Trigger) {
                FailField(
                    where, "trigger",
                    Quoted(name) + " is " + ParameterTypeName(parameter.type) + " parameter, not a trigger");
            }
            condition.mode = ConditionMode::TriggerSet;
            return condition;
        }
        const std::string name = NameOf(Require(value, "parameter", where), where, "parameter");
        condition.parameter = ParameterIndex(name, where, "parameter");
        const AnimatorParameter& parameter = graph_.parameters[condition.parameter];
        if (parameter.type == ParameterType::Trigger) {
            FailField(where, "parameter",
                      Quoted(name) + " is a trigger; test it with {\"trigger\": " + Quoted(name) + "}");
        }
        static constexpr std::pair<std::string_view, ConditionMode> comparisons[] = {
            {"equals", ConditionMode::Equals},
            {"notEquals", ConditionMode::NotEquals},
            {"greater", ConditionMode::Greater},
            {"less", ConditionMode::Less},
        };
        // Also serves as the mark that a comparison has been found, so a second one is caught on
        // its turn. The table above sets the order of the search: with "less" and "equals" both
        // present, the error names "equals" first, whatever the order in the file.
        const Json* threshold = nullptr;
        std::string_view comparison;
        for (const auto& [key, mode] : comparisons) {
            if (const Json* found = Optional(value, key)) {
                if (threshold) {
                    Fail(where, "a condition makes one comparison, not both " + Quoted(comparison) + " and " +
                                    Quoted(key));
                }
                threshold = found;
                comparison = key;
                condition.mode = mode;
            }
        }
        if (!threshold) {
            Fail(where, R"(missing a comparison: "equals", "notEquals", "greater" or "less")");
        }
        // The parameter's type decides how the threshold is read, and only the matching one of the
        // two threshold fields is set. An int compared with 2.5 therefore fails in IntOf, and a
        // float accepts a whole number such as 2.
        if (parameter.type == ParameterType::Int) {
            condition.intThreshold = IntOf(*threshold, where, comparison);
        } else {
            if (condition.mode == ConditionMode::Equals || condition.mode == ConditionMode::NotEquals) {
                FailField(where, comparison,
                          "the float parameter " + Quoted(name) +
                              R"( can only be compared with "greater" or "less")");
            }
            condition.floatThreshold = FloatOf(*threshold, where, comparison);
        }
        return condition;
    }

    std::size_t ParameterIndex(const std::string& name, const std::string& where,
                               std::string_view field) const {
        if (auto index = graph_.FindParameter(name)) {
            return *index;
        }
        FailField(where, field, "no parameter " + Quoted(name));
    }

    AnimationGraph& graph_;
    const BehaviourRegistry& registry_;
};

// nlohmann's texts start with "[json.exception.parse_error.101] "; the rest is for people.
std::string WithoutExceptionTag(std::string_view what) {
    if (!what.empty() && what.front() == '[') {
        const std::size_t end = what.find("] ");
        // A text that opens with a bracket but has no closing "] " is passed on unchanged.
        if (end != std::string_view::npos) {
            what.remove_prefix(end + 2);
        }
    }
    return std::string(what);
}

}  // namespace

// The article is part of the name so that it fits into a sentence, as in: "speed" is a float
// parameter, not a trigger.
const char* ParameterTypeName(ParameterType type) {
    switch (type) {
        case ParameterType::Trigger:
            return "a trigger";
        case ParameterType::Int:
            return "an int";
        case ParameterType::Float:
            return "a float";
    }
    return "?";
}

AnimationGraphLoad AnimationGraph::Parse(std::string_view json, std::string fileName,
                                         const BehaviourRegistry& registry) {
    AnimationGraphLoad load;
    auto graph = std::make_shared<AnimationGraph>();
    graph->fileName = std::move(fileName);
    try {
        DuplicateKeys duplicates;
        // The parser takes its callback by value; without std::ref it would fill a copy, and
        // `duplicates` would still be empty at the test below. A syntax error throws from here, so
        // it is reported ahead of any duplicate key.
        const Json root = Json::parse(json.begin(), json.end(), std::ref(duplicates));
        if (!duplicates.First().empty()) {
            Fail("", duplicates.First());
        }
        Loader(*graph, registry).Read(root);
    } catch (const GraphFault& fault) {
        load.error = graph->fileName + ": " + fault.what();
        return load;
    } catch (const nlohmann::json::exception& e) {
        // Catches the JSON library's own failures, chiefly bad syntax. Exceptions of other kinds,
        // such as running out of memory, are not turned into an error text and go on to the
        // caller.
        load.error = graph->fileName + ": " + WithoutExceptionTag(e.what());
        return load;
    }
    // Reached only when the whole graph has been read; both failure paths return earlier with the
    // error set and load.graph untouched.
    load.graph = std::move(graph);
    return load;
}

AnimationGraphLoad AnimationGraph::Load(const std::filesystem::path& path,
                                        const BehaviourRegistry& registry) {
    std::ifstream file(path, std::ios::binary);
    std::ostringstream text;
    if (file) {
        // An empty file puts only `text` into a failed state, not `file`, so it passes the test
        // below and comes back from Parse as a syntax error rather than as unreadable.
        text << file.rdbuf();
    }
    if (!file) {
        AnimationGraphLoad load;
        load.error = path.generic_string() + ": cannot be read";
        return load;
    }
    return Parse(text.str(), path.generic_string(), registry);
}

// Searches from the front and returns the position, or nothing for an unknown name. Names are
// unique in a graph made by Parse, since repeated keys are refused, so the first match is the only
// one.
std::optional<std::size_t> AnimationGraph::FindParameter(std::string_view name) const {
    for (std::size_t i = 0; i < parameters.size(); ++i) {
        if (parameters[i].name == name) {
            return i;
        }
    }
    return std::nullopt;
}

std::optional<std::size_t> AnimationGraph::FindState(std::string_view name) const {
    for (std::size_t i = 0; i < states.size(); ++i) {
        if (states[i].name == name) {
            return i;
        }
    }
    return std::nullopt;
}

}  // namespace kestrava
