#pragma once

#include <string_view>

// The names the tiger shares with its animation graph, the hero and the scenes: the messages it
// sends and receives, its animation triggers and parameters, and the hero states it tests.
// Declared once here so that a typo is a compile error.
namespace kestrava::TigerNames {

// --- To the hero's object ---

// Carries the tiger's new state name (no receiver required).
inline constexpr std::string_view TigerStateChanged = "TigerStateChanged";
// The tiger crouches to leap: the hero opens its dodge window (receiver required).
inline constexpr std::string_view TigerPreparingAttack = "TigerPreparingAttack";
// The leap begins: a queued dodge is carried out now, or the hero is hurt 0.4 s later.
inline constexpr std::string_view TigerAttackStart = "TigerAttackStart";
inline constexpr std::string_view DisableMovementControls = "DisableMovementControls";
inline constexpr std::string_view EnableMovementControls = "EnableMovementControls";
// The fighter stands 3 units from the centre, opposite the other one.
inline constexpr std::string_view PlaceAtOppositePosition = "PlaceAtOppositePosition";
// The tiger won the tap contest: the hero takes its wound.
inline constexpr std::string_view StalemateLost = "StalemateLost";
// The fighter that survived celebrates.
inline constexpr std::string_view ShowVictory = "ShowVictory";

// --- To the tiger's object ---

inline constexpr std::string_view PlayerStateChanged = "PlayerStateChanged";
inline constexpr std::string_view DodgeIfWanted = "DodgeIfWanted";
inline constexpr std::string_view StabHit = "StabHit";
inline constexpr std::string_view JumpAttackHit = "JumpAttackHit";
inline constexpr std::string_view SwitchToStalemate = "SwitchToStalemate";
inline constexpr std::string_view StalemateWon = "StalemateWon";
inline constexpr std::string_view JumpAttack_Start = "JumpAttack_Start";
inline constexpr std::string_view JumpAttack_End = "JumpAttack_End";
inline constexpr std::string_view Reset = "Reset";

// --- To the sound players (receiver required) ---

inline constexpr std::string_view Play = "Play";

// --- Hero states the tiger tests ---

inline constexpr std::string_view HeroIdle = "idle";
inline constexpr std::string_view HeroWalking = "walking";
inline constexpr std::string_view HeroAttacking = "attacking";
inline constexpr std::string_view HeroDodging = "dodging";
inline constexpr std::string_view HeroHurting = "hurting";

// --- The tiger's animation triggers ---

inline constexpr std::string_view Cautious = "Cautious";
inline constexpr std::string_view CautiousReset = "CautiousReset";
inline constexpr std::string_view Dodge = "Dodge";
inline constexpr std::string_view Attack = "Attack";
inline constexpr std::string_view Hurt = "Hurt";
inline constexpr std::string_view Die = "Die";
inline constexpr std::string_view Stalemate = "Stalemate";
inline constexpr std::string_view StalemateWonTrigger = "StalemateWon";
inline constexpr std::string_view StalemateLostTrigger = "StalemateLost";
inline constexpr std::string_view Victory = "Victory";
inline constexpr std::string_view ForceReset = "ForceReset";
inline constexpr std::string_view IdleRoar = "IdleRoar";
inline constexpr std::string_view JumpAndTurnRight = "JumpAndTurnRight";
inline constexpr std::string_view JumpAndTurnLeft = "JumpAndTurnLeft";
inline constexpr std::string_view StandAndTurnRight = "StandAndTurnRight";
inline constexpr std::string_view StandAndTurnLeft = "StandAndTurnLeft";

// --- The tiger's animation parameters ---

inline constexpr std::string_view Walk = "Walk";                            // int: -1, 0, +1
inline constexpr std::string_view WalkLookDirection = "WalkLookDirection";  // float: 1 or 0
inline constexpr std::string_view WalkExpression = "WalkExpression";        // float: 0, 0.5, 1
inline constexpr std::string_view DodgeDirection = "DodgeDirection";        // int: -1 or +1
inline constexpr std::string_view HurtType = "HurtType";                    // int: 0 stab, 1 jump

}  // namespace kestrava::TigerNames
