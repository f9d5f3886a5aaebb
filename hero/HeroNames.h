#pragma once

#include <string_view>

// The names the hero shares with its animation graph, its input and the scenes: its animation
// triggers and parameters and the messages it sends itself or the camera director. Declared once
// here so that a typo is a compile error. The messages it exchanges with the tiger are in
// tiger/TigerNames.h, those from the arena in arena/ArenaNames.h.
namespace kestrava::HeroNames {

// --- The hero's animation triggers ---

inline constexpr std::string_view Attack = "Attack";
inline constexpr std::string_view Dodge = "Dodge";
inline constexpr std::string_view Hurt = "Hurt";
inline constexpr std::string_view Die = "Die";
inline constexpr std::string_view Stalemate = "Stalemate";
inline constexpr std::string_view StalemateWon = "StalemateWon";
inline constexpr std::string_view StalemateLost = "StalemateLost";
inline constexpr std::string_view Victory = "Victory";
inline constexpr std::string_view ForceReset = "ForceReset";

// --- The hero's integer parameters ---

// The walk direction: -1 to the hero's left, +1 to its right, 0 standing.
inline constexpr std::string_view Walk = "Walk";
// 0 the stab, 1 the jump attack.
inline constexpr std::string_view AttackType = "AttackType";

// --- Messages the hero receives ---

// The hero's own state change, sent to itself by the automatic dodge after a hurt.
inline constexpr std::string_view ChangeState = "ChangeState";

// --- The tiger's state the hero answers ---

// "TigerStateChanged" carrying this stops the hero and turns it to the tiger. A constant here, as
// the tiger may report its first state before the hero has found the tiger.
inline constexpr std::string_view TigerAttacking = "attacking";

// --- Diagnostics ---

// "Hero => " followed by the new state name.
inline constexpr std::string_view StateLogPrefix = "Hero => ";

}  // namespace kestrava::HeroNames
