#pragma once

#include <string_view>

// What the screens outside a match say to the player, in one place: the splash's logos, the
// menu's buttons and prompts, the info screen's title and the words under each teaching page.
// The scenes put each on its label; the renderer only draws it.
namespace kestrava::FrontendTexts {

// --- The splash's logos ---
inline constexpr std::string_view StudioName = "KESTREL FORGE";
inline constexpr std::string_view StudioPresents = "presents";
inline constexpr std::string_view GameName = "KESTRAVA";

// --- The menu ---
inline constexpr std::string_view Title = "KESTRAVA";
inline constexpr std::string_view Tagline = "A spear, a tiger, a ring of sand";
inline constexpr std::string_view Play = "Play";
inline constexpr std::string_view Achievements = "Achievements";
inline constexpr std::string_view Leaderboard = "Leaderboard";
inline constexpr std::string_view Quit = "Quit";
inline constexpr std::string_view Share = "Share";
inline constexpr std::string_view ChooseMode = "Choose your fight";
inline constexpr std::string_view NormalMode = "The duel";
inline constexpr std::string_view EndlessMode = "Endless mode";
inline constexpr std::string_view Back = "Back";
inline constexpr std::string_view EndlessHint =
    "Endless mode opens at a total score of 5000.\nWin duels to score!";
inline constexpr std::string_view ExitQuestion = "Leave the arena?";
inline constexpr std::string_view Yes = "Yes";
inline constexpr std::string_view No = "No";

// --- The info screen ---
inline constexpr std::string_view InfoTitle = "How to fight";
// One line under each page, in the gallery's order.
inline constexpr std::string_view PageCaptions[] = {
    "Hold a finger on the left or right half of the screen to walk round the tiger.",
    "Swipe up to strike. Only a full, glowing power meter gets past the tiger's dodge.",
    "When the tiger crouches to leap and the corners darken, swipe sideways to dodge.",
    "Locked together? Tap as fast as you can to fill the ring and win the clash.",
    "Endless mode: the tiger never tires. Every wound you deal wins a locket.",
    "Won duels fill the experience bar: each new level opens the next of six achievements.",
};
inline constexpr std::string_view SwipeHint = "Swipe or tap the sides to turn the pages";

}  // namespace kestrava::FrontendTexts
