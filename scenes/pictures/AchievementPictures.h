#pragma once

#include <string>
#include <string_view>

namespace kestrava {

class PictureLibrary;

// The pictures of the achievements screen, painted by the game's own code: each achievement's
// art (its tile and its full-size view), its caption medallion (the unlock dialog) and its
// subtitle ribbon (the full-size view), and the screen's own backdrop, panels, buttons, bar,
// padlock and sparkle.
namespace AchievementPictureNames {

inline constexpr std::string_view Backdrop = "AchievementsBackdrop";
inline constexpr std::string_view Panel = "AchievementsPanel";
inline constexpr std::string_view Button = "AchievementsButton";
inline constexpr std::string_view BoxFrame = "AchievementBoxFrame";
inline constexpr std::string_view Padlock = "AchievementPadlock";
inline constexpr std::string_view Sparkle = "AchievementSparkle";
inline constexpr std::string_view BarFrame = "XpBarFrame";
inline constexpr std::string_view BarFill = "XpBarFill";

// The art of achievement `id` ("knife"): "AchievementArt_knife".
inline std::string Art(std::string_view id) { return "AchievementArt_" + std::string(id); }
// Its caption medallion: "AchievementCaption_knife".
inline std::string Caption(std::string_view id) { return "AchievementCaption_" + std::string(id); }
// Its subtitle ribbon: "AchievementSubtitle_knife".
inline std::string Subtitle(std::string_view id) { return "AchievementSubtitle_" + std::string(id); }

}  // namespace AchievementPictureNames

// Adds every picture of the achievements screen to `library`, each painted when it is first wanted.
void AddAchievementPictures(PictureLibrary& library);

}  // namespace kestrava
