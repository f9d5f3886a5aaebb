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

// --- Operations called on it by name: by its animation graphs' events and state behaviours,
// by tweens and buttons, and by the other components of the duel ---

inline constexpr std::string_view Cautious_Check = "Cautious_Check";
inline constexpr std::string_view ClearMove = "ClearMove";
inline constexpr std::string_view ClearRotation = "ClearRotation";
inline constexpr std::string_view TurnStart = "TurnStart";
inline constexpr std::string_view TurnEnd = "TurnEnd";
inline constexpr std::string_view DeadState_Start = "DeadState_Start";
inline constexpr std::string_view Retreat_Start = "Retreat_Start";
inline constexpr std::string_view Stalemate_Start = "Stalemate_Start";
inline constexpr std::string_view StalemateWin_Reset = "StalemateWin_Reset";
inline constexpr std::string_view StalemateHurt_Start = "StalemateHurt_Start";
inline constexpr std::string_view Stalemate_Backing = "Stalemate_Backing";
inline constexpr std::string_view StalemateLost_Walk = "StalemateLost_Walk";
inline constexpr std::string_view StalemateLost_Reset = "StalemateLost_Reset";
inline constexpr std::string_view PrepareAttack_Start = "PrepareAttack_Start";
inline constexpr std::string_view PrepareAttack_End = "PrepareAttack_End";
inline constexpr std::string_view Roar = "Roar";
inline constexpr std::string_view IdleRoar_Start = "IdleRoar_Start";
inline constexpr std::string_view IdleRoar_Exit = "IdleRoar_Exit";
inline constexpr std::string_view PlayHitSound = "PlayHitSound";
inline constexpr std::string_view PlayHurtSound = "PlayHurtSound";
inline constexpr std::string_view PlayCautiousSound = "PlayCautiousSound";
inline constexpr std::string_view PlayAttackSound = "PlayAttackSound";
inline constexpr std::string_view PlayRoarSound = "PlayRoarSound";
inline constexpr std::string_view PlayMultiHitSound = "PlayMultiHitSound";
inline constexpr std::string_view PlayMultiAttackSound = "PlayMultiAttackSound";
inline constexpr std::string_view ScriptedJumpAndTurnRight = "ScriptedJumpAndTurnRight";
inline constexpr std::string_view ScriptedJumpAndTurnLeft = "ScriptedJumpAndTurnLeft";
inline constexpr std::string_view ScriptedStandAndTurnRight = "ScriptedStandAndTurnRight";
inline constexpr std::string_view ScriptedStandAndTurnLeft = "ScriptedStandAndTurnLeft";
inline constexpr std::string_view ScriptedLATR_S1_Start = "ScriptedLATR_S1_Start";
inline constexpr std::string_view ScriptedLATL_S1_Start = "ScriptedLATL_S1_Start";
inline constexpr std::string_view ScriptedLATR_S2_Start = "ScriptedLATR_S2_Start";
inline constexpr std::string_view ScriptedLATL_S2_Start = "ScriptedLATL_S2_Start";
inline constexpr std::string_view ScriptedLATR_S3_Start = "ScriptedLATR_S3_Start";
inline constexpr std::string_view ScriptedLATL_S3_Start = "ScriptedLATL_S3_Start";
inline constexpr std::string_view ScriptedSATL_S1_Start = "ScriptedSATL_S1_Start";
inline constexpr std::string_view ScriptedSATR_S1_Start = "ScriptedSATR_S1_Start";

}  // namespace kestrava::TigerNames
