#pragma once

#include <string_view>

// The names the achievements screen uses between its pieces: the messages its boxes, items and
// lock notice receive, the ones the boxes send back to the screen, the tween callbacks, and the
// game-services object it looks up by name with the messages that object takes. Declared once
// here so that a typo is a compile error.
namespace kestrava::AchievementNames {

// --- To a box (receiver required) ---

// Plays the box's unlock: its effect, then the lock and the darkening go.
inline constexpr std::string_view AnimateUnlock = "AnimateUnlock";

// A tap on a box (its pointer trigger sends it to the box).
inline constexpr std::string_view OnTap = "OnTap";

// --- From a box to the screen: what its taps send (the scene configures these on each box) ---

// An unlocked box's tap, with the matching item object.
inline constexpr std::string_view ShowAchievementSingle = "ShowAchievementSingle";
// A locked box's tap, with the box's id.
inline constexpr std::string_view ShowAchievementLocked = "ShowAchievementLocked";

// --- To the lock notice ---

// Shows the notice with the level (an int) at which the tapped achievement opens.
inline constexpr std::string_view Show = "Show";
// The notice's fade: every step and the end.
inline constexpr std::string_view UpdateAlpha = "UpdateAlpha";
inline constexpr std::string_view TweenComplete = "TweenComplete";

// --- The screen's own operations: its bar tween's callbacks and its controls ---

inline constexpr std::string_view UpdateBar = "UpdateBar";
inline constexpr std::string_view BarTweenComplete = "BarTweenComplete";
inline constexpr std::string_view AchievementOkButtonClicked = "AchievementOkButtonClicked";
inline constexpr std::string_view BackToMenu = "BackToMenu";
inline constexpr std::string_view BackToGame = "BackToGame";
inline constexpr std::string_view BackToAchievements = "BackToAchievements";
inline constexpr std::string_view ShowGoogleAchievements = "ShowGoogleAchievements";
inline constexpr std::string_view Share = "Share";

// --- The online game service ---

// The object the game-services adapter lives on, kept alive across scenes. The screen looks it
// up each time and does nothing when it is absent.
inline constexpr std::string_view GameServicesObject = "__GPG";
// Reports an achievement (its Google Play Games id, a string) as complete.
inline constexpr std::string_view UnlockAchievement = "UnlockAchievement";
// Submits the total score (an int) to the leaderboard.
inline constexpr std::string_view PostScore = "PostScore";
// Opens the service's own list of achievements.
inline constexpr std::string_view ShowAchievementsUI = "ShowAchievementsUI";

// --- Log lines and caller labels ---

// The caller label of the screen's save writes.
inline constexpr std::string_view SaveCaller = "Achievements EnableInteractions";
// Where the analytics event of an unlock says it comes from, and its name.
inline constexpr std::string_view AnalyticsFrom = "Achievements UnlockAchievement";
inline constexpr std::string_view AnalyticsEvent = "achievement";

}  // namespace kestrava::AchievementNames
