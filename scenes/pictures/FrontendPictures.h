#pragma once

#include <string_view>
#include <vector>

namespace kestrava {

struct Picture;

class PictureLibrary;

// The pictures of the screens outside a match, by the names the splash, menu and info scenes give
// them; the gallery's teaching pages are in InfoPictures.h.
namespace FrontendPictures {

// --- The splash ---
// The dark background that fades away after the logos.
inline constexpr std::string_view SplashBackground = "SplashBackground";
// The studio's mark: a kestrel's wing over a spear head in a gold ring.
inline constexpr std::string_view StudioLogo = "StudioLogo";
// The game's emblem: the tiger's eye behind a crossed spear.
inline constexpr std::string_view GameLogo = "GameLogo";

// --- The menu ---
// The arena at dusk, seen from the stands.
inline constexpr std::string_view MenuBackground = "MenuBackground";
// A wide gold-edged button and the panel behind the prompts.
inline constexpr std::string_view MenuButton = "MenuButton";
inline constexpr std::string_view MenuPanel = "MenuPanel";
// The round icon buttons.
inline constexpr std::string_view SoundOn = "SoundOn";
inline constexpr std::string_view SoundOff = "SoundOff";
inline constexpr std::string_view InfoIcon = "InfoIcon";
inline constexpr std::string_view TrophyIcon = "TrophyIcon";
inline constexpr std::string_view LeaderboardIcon = "LeaderboardIcon";
// The gallery's hint arrows.
inline constexpr std::string_view ArrowNext = "GalleryArrowNext";
inline constexpr std::string_view ArrowPrev = "GalleryArrowPrev";

}  // namespace FrontendPictures

// Paints the splash's and the menu's pictures anew (tools and tests look at them).
std::vector<Picture> PaintFrontendPictures();
// Adds every picture of the splash, menu and info screens to `library` under its name, each
// painted when it is first wanted.
void AddFrontendPictures(PictureLibrary& library);

}  // namespace kestrava
