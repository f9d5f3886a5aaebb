#pragma once

#include <string_view>

// What the achievements screen says to the player, in one place: its titles, its buttons, its
// dialogs, the lock notice and each achievement's name and the story of how it was won. The scene
// puts each on its label; the renderer only draws it.
namespace kestrava::AchievementsTexts {

// --- The screen ---
inline constexpr std::string_view Title = "ACHIEVEMENTS";
inline constexpr std::string_view Level = "HERO LEVEL";
inline constexpr std::string_view TotalScore = "TOTAL SCORE";
inline constexpr std::string_view Experience = "EXPERIENCE TO THE NEXT LEVEL";
inline constexpr std::string_view Of = "/";

// --- Buttons ---
inline constexpr std::string_view Back = "Back";
inline constexpr std::string_view Share = "Share";
inline constexpr std::string_view Continue = "Next match";
inline constexpr std::string_view Play = "Play";
inline constexpr std::string_view ServiceList = "All achievements";
inline constexpr std::string_view Ok = "OK";

// --- The dialogs and the lock notice ---
inline constexpr std::string_view Unlocked = "ACHIEVEMENT UNLOCKED!";
inline constexpr std::string_view EndlessUnlocked = "ENDLESS MODE UNLOCKED!";
inline constexpr std::string_view EndlessUnlockedBody =
    "Your total score has reached 5000.\nFight the tiger for as long as you last: endless mode waits in the "
    "menu.";
inline constexpr std::string_view LockedNotice = "Opens at hero level";

// --- The six achievements: a name for the dialog and the full view, a shorter one for the tile,
// and the story of how it was won (two lines) ---
struct Words {
    std::string_view name;
    std::string_view tileName;
    std::string_view story;
};
inline constexpr Words Poster{"The First Poster", "First Poster",
                              "Your first victory, printed on every wall of the town.\nWon at hero level 1."};
inline constexpr Words Knife{"The Hunter's Knife", "Hunter's Knife",
                             "A hunter's blade, handed to the one who keeps winning.\nWon at hero level 2."};
inline constexpr Words Spear{"The Golden Spear", "Golden Spear",
                             "The spear of the arena's champions, as bright as new.\nWon at hero level 3."};
inline constexpr Words Tiger{"The Tiger's Respect", "Tiger's Respect",
                             "The tiger knows your face now, and fears it.\nWon at hero level 4."};
inline constexpr Words Hero{"Hero of the Arena", "Arena Hero",
                            "The shield and the laurels of the arena's hero.\nWon at hero level 5."};
inline constexpr Words Lorry{"The Circus Lorry", "Circus Lorry",
                             "The lorry that brought the tiger now carries your name.\nWon at hero level 6."};

// Under each tile: the level it opens at ("Level 3").
inline constexpr std::string_view TileLevelPrefix = "Level ";

}  // namespace kestrava::AchievementsTexts
