#pragma once

#include <string_view>

// What the game's own leaderboard and achievements panels say, in one place.
namespace kestrava::ServiceTexts {

inline constexpr std::string_view LeaderboardTitle = "LEADERBOARD";
inline constexpr std::string_view AchievementsTitle = "ACHIEVEMENTS";
inline constexpr std::string_view ScoresTab = "Total score";
inline constexpr std::string_view EndlessTab = "Endless runs";
inline constexpr std::string_view Close = "Close";
inline constexpr std::string_view NoScores = "No scores yet: win a match to post one";
inline constexpr std::string_view NoRuns = "No endless runs yet";
// Beside the player's latest score.
inline constexpr std::string_view Latest = "you, latest";
// A locked achievement: "Opens at level 3".
inline constexpr std::string_view OpensAtLevel = "Opens at level ";
inline constexpr std::string_view UnlockedOn = "Unlocked ";
inline constexpr std::string_view Lockets = " lockets";
inline constexpr std::string_view Locket = " locket";

}  // namespace kestrava::ServiceTexts
