#pragma once

#include <string_view>

// What the game's shares say, in one place: subjects, texts, the target app of the direct share
// and the shared picture's file. The shared texts are what friends receive; keep them as they are.
namespace kestrava::ShareTexts {

// The menu's share.
inline constexpr std::string_view MenuSubject = "Play Kestrava game";
inline constexpr std::string_view MenuText = "Play Kestrava Official game";
// An achievement's share, and an item's message when it has none of its own.
inline constexpr std::string_view AchievementSubject = "Share Achievement";
inline constexpr std::string_view AchievementMessage = "I won this achievement!";
// An endless result: "I collected 7 lockets for Kestrava. Can you beat me collecting more?" (always
// "lockets"), and on the shared panel "Ana collected 7 lockets\nCan you beat him?" ("locket" below 2).
inline constexpr std::string_view EndlessSubject = "Kestrava Hunter Challenge";
inline constexpr std::string_view EndlessTextStart = "I collected ";
inline constexpr std::string_view EndlessTextEnd = " lockets for Kestrava. Can you beat me collecting more?";
inline constexpr std::string_view PanelCollected = " collected ";
inline constexpr std::string_view PanelLockets = " lockets\nCan you beat him?";
inline constexpr std::string_view PanelLocket = " locket\nCan you beat him?";

// The app a picture also goes to straight away, when it is installed.
inline constexpr std::string_view DirectApp = "com.whatsapp";
// The picture every share with a file writes, in the data folder; each share overwrites it.
inline constexpr std::string_view SharedFile = "imagetoshare.jpg";
// The result's log line: "Share result: Shared, selected app: com.example".
inline constexpr std::string_view ResultStart = "Share result: ";
inline constexpr std::string_view ResultApp = ", selected app: ";

}  // namespace kestrava::ShareTexts
