#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <variant>
#include <vector>

#include "engine/Routine.h"

// Named messages: a call delivered by operation name to every component of an object that has an
// operation of that name. Each component class lists the operations it receives once, in a table:
//
//     const MessageTable& Tiger::Messages() const {
//         static const MessageTable table(Component::Messages(), {
//             Receive<&Tiger::StartAI>("StartAI"),
//             Receive<&Tiger::PlayerStateChanged>("PlayerStateChanged"),
//         });
//         return table;
//     }
//
// Animation events, state-behaviour callbacks and tween callbacks all arrive through this one
// dispatcher.
namespace kestrava {

class Component;
class GameObject;

// The argument a message carries: none, an int, a float, a bool, a text or an object.
using MessageArg = std::variant<std::monostate, int, float, bool, std::string, GameObject*>;

enum class ArgKind { None, Int, Float, Bool, String, Object };

// Whether a message must find a receiver; a required one that finds none writes an error line.
enum class SendMessageOptions { RequireReceiver, DontRequireReceiver };

// The kind of a message argument, and its name for error lines ("int", "string"...).
ArgKind KindOf(const MessageArg& arg);
const char* KindName(ArgKind kind);

// One receivable operation: its name, the argument it takes, and how to call it.
struct MessageBinding {
    std::string_view name;
    ArgKind kind = ArgKind::None;
    void (*invoke)(Component& receiver, const MessageArg& arg) = nullptr;
};

// The receivable operations of one component class, with its base class's table behind it.
class MessageTable {
public:
    MessageTable() = default;
    MessageTable(const MessageTable& base, std::initializer_list<MessageBinding> bindings);

    // The binding for `name`, this class's first, then its base's; null when there is none.
    const MessageBinding* Find(std::string_view name) const;

private:
    std::unordered_map<std::string_view, MessageBinding> bindings_;
};

namespace detail {

template <typename T>
constexpr ArgKind ArgKindOf() {
    using U = std::remove_cvref_t<T>;
    if constexpr (std::is_same_v<U, int>) {
        return ArgKind::Int;
    } else if constexpr (std::is_same_v<U, float>) {
        return ArgKind::Float;
    } else if constexpr (std::is_same_v<U, bool>) {
        return ArgKind::Bool;
    } else if constexpr (std::is_same_v<U, std::string> || std::is_same_v<U, std::string_view>) {
        return ArgKind::String;
    } else if constexpr (std::is_same_v<U, GameObject*>) {
        return ArgKind::Object;
    } else {
        static_assert(!sizeof(T*), "a message argument is an int, float, bool, string or GameObject*");
    }
}

template <typename T>
decltype(auto) ArgAs(const MessageArg& arg) {
    using U = std::remove_cvref_t<T>;
    if constexpr (std::is_same_v<U, std::string_view>) {
        return std::string_view(std::get<std::string>(arg));
    } else {
        return std::get<U>(arg);
    }
}

void StartRoutineOn(Component& receiver, Routine routine);

template <typename R, typename C>
void Finish(C& self, R&& result) {
    if constexpr (std::is_same_v<std::remove_cvref_t<R>, Routine>) {
        StartRoutineOn(self, std::forward<R>(result));
    }
}

template <auto Method>
struct Receiver;

template <typename R, typename C, R (C::*Method)()>
struct Receiver<Method> {
    static constexpr ArgKind kind = ArgKind::None;
    static void Invoke(Component& receiver, const MessageArg&) {
        C& self = static_cast<C&>(receiver);
        if constexpr (std::is_void_v<R>) {
            (self.*Method)();
        } else {
            Finish<R>(self, (self.*Method)());
        }
    }
};

template <typename R, typename C, typename A, R (C::*Method)(A)>
struct Receiver<Method> {
    static constexpr ArgKind kind = ArgKindOf<A>();
    static void Invoke(Component& receiver, const MessageArg& arg) {
        C& self = static_cast<C&>(receiver);
        if constexpr (std::is_void_v<R>) {
            (self.*Method)(ArgAs<A>(arg));
        } else {
            Finish<R>(self, (self.*Method)(ArgAs<A>(arg)));
        }
    }
};

}  // namespace detail

// Binds an operation (a member function taking nothing or one int, float, bool, text or object,
// returning nothing or a Routine) to a message name. The name must outlive the table (a literal).
template <auto Method>
MessageBinding Receive(std::string_view name) {
    return {name, detail::Receiver<Method>::kind, &detail::Receiver<Method>::Invoke};
}

}  // namespace kestrava
