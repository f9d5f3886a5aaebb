#pragma once

#include <string_view>

#include "effects/RandomSoundPlayer.h"

// The names the match scenes use between their pieces: the messages the arena sends to the
// fighters, the sound players and the HUD, the messages it receives, and the scene objects it
// looks up by name. Declared once here so that a typo is a compile error.
namespace kestrava::ArenaNames {

// --- To the fighters ---

// The tiger begins its decision loop (receiver required).
inline constexpr std::string_view StartAI = "StartAI";
// Both fighters return to idle after an exchange (no receiver required).
inline constexpr std::string_view RestartAI = "RestartAI";
// A fighter out of health plays its death (no receiver required).
inline constexpr std::string_view Die = "Die";
// The verdict of a tap contest, to the hero: true when the hero won (receiver required).
inline constexpr std::string_view SetStalemateWon = "SetStalemateWon";
// An endless run starts over: both fighters stop, go idle and face each other (receiver required).
inline constexpr std::string_view EndlessModeForceReset = "EndlessModeForceReset";

// --- To the sound players (receivers required) ---

inline constexpr std::string_view Play = RandomSoundPlayer::PlayMessage;
inline constexpr std::string_view Stop = RandomSoundPlayer::StopMessage;
// Plays at the pitch the message carries (a float).
inline constexpr std::string_view PlayPitch = RandomSoundPlayer::PlayPitchMessage;

// --- To the HUD ---

// The endless score display shows the score the message carries (an int).
inline constexpr std::string_view UpdateScore = "UpdateScore";
// The stalemate panel fades out and hides itself.
inline constexpr std::string_view Disappear = "Disappear";

// --- To the arena, from its ad adapter ---

inline constexpr std::string_view OnAdSuccess = "OnAdSuccess";
inline constexpr std::string_view OnAdError = "OnAdError";

// --- To the walk hint, from its hands' animation events ---

inline constexpr std::string_view RightHandAnimationComplete = "RightHandAnimationComplete";
inline constexpr std::string_view LeftHandAnimationComplete = "LeftHandAnimationComplete";
// The event at the end of a tapping hand's animation.
inline constexpr std::string_view AnimationComplete = "AnimationComplete";

// --- Scene objects looked up by name ---

inline constexpr std::string_view HeroStartingPosition = "HeroStartingPosition";
inline constexpr std::string_view TigerStartingPosition = "TigerStartingPosition";

// --- The rewarded video ---

// The one placement the game shows.
inline constexpr std::string_view RewardedVideoPlacement = "rewardedVideo";

// --- Operations called on it by name: by its animation graphs' events and state behaviours,
// by tweens and buttons, and by the other components of the duel ---

inline constexpr std::string_view OnAdClick = "OnAdClick";
inline constexpr std::string_view TogglePause = "TogglePause";
inline constexpr std::string_view OnShowAdClick = "OnShowAdClick";
inline constexpr std::string_view OnDontShowAdClick = "OnDontShowAdClick";
inline constexpr std::string_view RestartEndlessMode = "RestartEndlessMode";
inline constexpr std::string_view UpdateTween = "UpdateTween";
inline constexpr std::string_view ScaleDone = "ScaleDone";
inline constexpr std::string_view UpdateMoveAndScale = "UpdateMoveAndScale";
inline constexpr std::string_view MoveDone = "MoveDone";
inline constexpr std::string_view OnContinueClick = "OnContinueClick";
inline constexpr std::string_view OnExitClick = "OnExitClick";
inline constexpr std::string_view UpdateDisappear = "UpdateDisappear";
inline constexpr std::string_view Disappeared = "Disappeared";
inline constexpr std::string_view UpdateRight = "UpdateRight";
inline constexpr std::string_view UpdateLeft = "UpdateLeft";
inline constexpr std::string_view OnRestartClick = "OnRestartClick";

}  // namespace kestrava::ArenaNames
