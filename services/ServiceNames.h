#pragma once

#include <string_view>

// The names the game reaches its online services by: the scene object that carries the adapters
// and the messages they answer. Declared once here so that a typo is a compile error.
namespace kestrava::ServiceNames {

// The object that carries `GPG` and `GameCenter`; kept across scenes, only one at a time.
inline constexpr std::string_view GameServicesObject = "__GPG";

// --- Messages the adapters answer ---

// Reports an achievement (its service id, a string) as complete.
inline constexpr std::string_view UnlockAchievement = "UnlockAchievement";
// Submits the total score (an int) to the leaderboard.
inline constexpr std::string_view PostScore = "PostScore";
// Records an ended endless run's lockets (an int).
inline constexpr std::string_view PostEndlessRun = "PostEndlessRun";
// Opens the leaderboard's screen, and the achievements' screen.
inline constexpr std::string_view ShowLeaderboardUI = "ShowLeaderboardUI";
inline constexpr std::string_view ShowAchievementsUI = "ShowAchievementsUI";
// The sign-in routine started 0.1 s after the adapter starts.
inline constexpr std::string_view WaitAndLogin = "WaitAndLogin";

// --- The leaderboard ---

// The one leaderboard of total scores, as the service knows it.
inline constexpr std::string_view LeaderboardId = "CgkIkestrava_leaderboard";

}  // namespace kestrava::ServiceNames
