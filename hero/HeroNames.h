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

// --- Operations called on it by name: by its animation graphs' events and state behaviours,
// by tweens and buttons, and by the other components of the duel ---

inline constexpr std::string_view RollBeforeAttack_Start = "RollBeforeAttack_Start";
inline constexpr std::string_view Stab_Start = "Stab_Start";
inline constexpr std::string_view Stab_SlowMo = "Stab_SlowMo";
inline constexpr std::string_view EnemyDodgePos = "EnemyDodgePos";
inline constexpr std::string_view Stab_Check = "Stab_Check";
inline constexpr std::string_view JumpAttack_SlowMo = "JumpAttack_SlowMo";
inline constexpr std::string_view JumpAttack_Check = "JumpAttack_Check";
inline constexpr std::string_view RollAfterAttack_Start = "RollAfterAttack_Start";
inline constexpr std::string_view RollAfterAttack_RollDone = "RollAfterAttack_RollDone";
inline constexpr std::string_view RollAfterAttack_End = "RollAfterAttack_End";
inline constexpr std::string_view Dodge_RollDone = "Dodge_RollDone";
inline constexpr std::string_view Dodge_End = "Dodge_End";
inline constexpr std::string_view VictorySpearDown = "VictorySpearDown";
inline constexpr std::string_view VictorySpearUp = "VictorySpearUp";
inline constexpr std::string_view Retreat_Start = "Retreat_Start";
inline constexpr std::string_view Stalemate_Start = "Stalemate_Start";
inline constexpr std::string_view Stalemate_Slowmo = "Stalemate_Slowmo";
inline constexpr std::string_view StalemateRem_Start = "StalemateRem_Start";
inline constexpr std::string_view Stalemate_Complete = "Stalemate_Complete";
inline constexpr std::string_view StalemateWin_Reset = "StalemateWin_Reset";
inline constexpr std::string_view Stalemate_Backing = "Stalemate_Backing";
inline constexpr std::string_view ClearMove = "ClearMove";
inline constexpr std::string_view ClearRotation = "ClearRotation";
inline constexpr std::string_view PlaceAtTargetPoint = "PlaceAtTargetPoint";
inline constexpr std::string_view PlaySwishSound = "PlaySwishSound";
inline constexpr std::string_view PlayHurtSound = "PlayHurtSound";
inline constexpr std::string_view PlayDodgeSound = "PlayDodgeSound";
inline constexpr std::string_view PlaySlowmoSound = "PlaySlowmoSound";
inline constexpr std::string_view PlayMultiSlashSound = "PlayMultiSlashSound";
inline constexpr std::string_view PlayWinSound = "PlayWinSound";

}  // namespace kestrava::HeroNames
