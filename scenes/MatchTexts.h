#pragma once

#include <string_view>

// What the match's HUD says to the player, in one place: the health bars' names, the lessons'
// prompts and their feedback, the tap contest's call, the end of a match and the panels' titles
// and buttons. The match scene puts each on its label; the renderer only draws it.
namespace kestrava::MatchTexts {

// --- The health bars and the power meter ---
inline constexpr std::string_view HeroName = "HERO";
inline constexpr std::string_view TigerName = "TIGER";
inline constexpr std::string_view Power = "POWER";

// --- Lessons and help prompts ---
inline constexpr std::string_view WalkHelp = "Hold the left or right side of the screen to walk";
inline constexpr std::string_view AttackHelp = "Swipe up to strike";
inline constexpr std::string_view DodgeHelp = "Swipe left or right to dodge";
// A strike taken, whether it lands or the tiger dodges it: the word says an attempt, not a hit.
inline constexpr std::string_view AttackHelpFeedback = "Strike!";
inline constexpr std::string_view AttackDisabledFeedback = "Too late: the tiger strikes first!";
inline constexpr std::string_view DodgeHelpFeedback = "Dodged!";
inline constexpr std::string_view DodgeMessage = "The tiger is about to leap!";
inline constexpr std::string_view StalemateHelp = "Tap fast to win the clash!";

// --- The end of a match ---
inline constexpr std::string_view GameOver = "DEFEATED";
inline constexpr std::string_view GameWin = "VICTORY!";

// --- Endless mode: the score reads 0 until the run scores ---
inline constexpr std::string_view StartingScore = "0";

// --- Pause, the second-chance offer and the end-of-run panels ---
inline constexpr std::string_view Paused = "PAUSED";
inline constexpr std::string_view Continue = "Continue";
inline constexpr std::string_view LeaveMatch = "Leave the match";
inline constexpr std::string_view AdPrompt = "The tiger has you!\nWatch a short video to fight on?";
inline constexpr std::string_view AdPromptWatch = "Watch the video";
inline constexpr std::string_view AdPromptDecline = "No, thanks";
inline constexpr std::string_view AdSave = "Saved! Back into the fight.";
inline constexpr std::string_view EndlessShare = "Your score is ready to share";
inline constexpr std::string_view EndlessGameOver = "GAME OVER";
inline constexpr std::string_view EndlessNoScore = "No lockets this time";
inline constexpr std::string_view Share = "Share";
inline constexpr std::string_view FightAgain = "Fight again";

}  // namespace kestrava::MatchTexts
