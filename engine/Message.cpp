/*
 * Supports sending calls by name: it tells which kind of argument a message holds, names that kind
 * for error text, and looks up the binding for an operation. A table begins as a copy of its
 * base's bindings, so a lookup needs one search and no walk up the class chain.
 */
#include "engine/Message.h"

#include "engine/Component.h"

namespace kestrava {

ArgKind KindOf(const MessageArg& arg) {
    // The numbers are the positions of the types in MessageArg, so reordering the variant means
    // changing these cases too.
    switch (arg.index()) {
        case 1:
            return ArgKind::Int;
        case 2:
            return ArgKind::Float;
        case 3:
            return ArgKind::Bool;
        case 4:
            return ArgKind::String;
        case 5:
            return ArgKind::Object;
        default:
            return ArgKind::None;
    }
}

const char* KindName(ArgKind kind) {
    switch (kind) {
        case ArgKind::None:
            return "nothing";
        case ArgKind::Int:
            return "an int";
        case ArgKind::Float:
            return "a float";
        case ArgKind::Bool:
            return "a bool";
        case ArgKind::String:
            return "a string";
        case ArgKind::Object:
            return "an object";
    }
    return "?";
}

MessageTable::MessageTable(const MessageTable& base, std::initializer_list<MessageBinding> bindings)
    : bindings_(base.bindings_) {
    for (const MessageBinding& binding : bindings) {
        bindings_[binding.name] = binding;  // a derived class's operation replaces its base's
    }
}

const MessageBinding* MessageTable::Find(std::string_view name) const {
    // The keys are views, not copies, so the text behind each name must outlive the table.
    auto it = bindings_.find(name);
    return it == bindings_.end() ? nullptr : &it->second;
}

namespace detail {

// Defined here because it needs the full Component class, which the header only declares.
void StartRoutineOn(Component& receiver, Routine routine) { receiver.StartRoutine(std::move(routine)); }

}  // namespace detail
}  // namespace kestrava
