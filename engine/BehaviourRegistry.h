#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <variant>
#include <vector>

#include "engine/StateMachineBehaviour.h"

// The state behaviours an animation graph may name, with the fields a graph may set on them.
// The game registers its classes once, before it loads graphs:
//
//     registry.Register<MoveStateBehaviour>("MoveStateBehaviour", {
//         Field("TimeToMove", &MoveStateBehaviour::TimeToMove),
//         Field("StartCallback", &MoveStateBehaviour::StartCallback),
//     });
//
// The graph loader refuses a behaviour or field that is not registered, and a value of the wrong
// JSON type; the animator creates each instance with the class defaults and then sets the values
// the graph configures.
namespace kestrava {

// The types a configurable field may have, in the order of FieldValue's alternatives.
enum class FieldType { String, Float, Int, Bool };
using FieldValue = std::variant<std::string, float, int, bool>;

// "a string", "a float"... for error texts.
const char* FieldTypeName(FieldType type);

// One configurable field of a behaviour class: its name in graph files, its type, and how to set it.
struct BehaviourField {
    std::string name;
    FieldType type = FieldType::String;
    std::function<void(StateMachineBehaviour&, const FieldValue&)> set;
};

namespace detail {

template <typename V>
constexpr FieldType FieldTypeOf() {
    if constexpr (std::is_same_v<V, std::string>) {
        return FieldType::String;
    } else if constexpr (std::is_same_v<V, float>) {
        return FieldType::Float;
    } else if constexpr (std::is_same_v<V, int>) {
        return FieldType::Int;
    } else if constexpr (std::is_same_v<V, bool>) {
        return FieldType::Bool;
    } else {
        static_assert(!sizeof(V*), "a configurable field is a std::string, float, int or bool");
    }
}

}  // namespace detail

// Describes the member `member` of behaviour class B as the configurable field `name`.
template <typename B, typename V>
BehaviourField Field(std::string name, V B::*member) {
    static_assert(std::is_base_of_v<StateMachineBehaviour, B>, "fields belong to a StateMachineBehaviour");
    return {std::move(name), detail::FieldTypeOf<V>(),
            [member](StateMachineBehaviour& behaviour, const FieldValue& value) {
                // Only instances created by the class that registered this field reach here.
                static_cast<B&>(behaviour).*member = std::get<V>(value);
            }};
}

// A registered behaviour class: its name, how to make one, and its configurable fields.
struct BehaviourType {
    std::string name;
    std::function<std::unique_ptr<StateMachineBehaviour>()> create;
    std::vector<BehaviourField> fields;

    // The field called `fieldName`, or null.
    const BehaviourField* FindField(std::string_view fieldName) const;
};

class BehaviourRegistry {
public:
    // Registers class B under `name` with its configurable fields. A name already taken, an empty
    // name or a field listed twice is refused with a log line; returns whether B was registered.
    template <typename B>
    bool Register(std::string name, std::vector<BehaviourField> fields = {}) {
        static_assert(std::is_base_of_v<StateMachineBehaviour, B>,
                      "B must derive from StateMachineBehaviour");
        static_assert(std::is_default_constructible_v<B>, "B is created from its defaults");
        auto type = std::make_shared<BehaviourType>();
        type->name = std::move(name);
        type->create = [] { return std::make_unique<B>(); };
        type->fields = std::move(fields);
        return Add(std::move(type));
    }

    // The class registered as `name`, or null. Graphs keep the pointer, so a registry may go
    // before the graphs loaded with it.
    std::shared_ptr<const BehaviourType> Find(std::string_view name) const;
    std::size_t Count() const { return types_.size(); }

private:
    bool Add(std::shared_ptr<BehaviourType> type);

    std::unordered_map<std::string, std::shared_ptr<const BehaviourType>> types_;
};

}  // namespace kestrava
