#pragma once

#include <string_view>

// The names the screens outside a match are wired by: the operations their buttons, pointer
// events, tweens and delayed calls name, shared by the components that receive them and the scene
// builders that bind them.
namespace kestrava::FrontendNames {

// --- The splash screen and its logos ---
inline constexpr std::string_view FadeBg = "FadeBg";
inline constexpr std::string_view SwitchToMenu = "SwitchToMenu";
inline constexpr std::string_view FadeIn = "FadeIn";
inline constexpr std::string_view FadeOut = "FadeOut";
inline constexpr std::string_view UpdateTween = "UpdateTween";
inline constexpr std::string_view FadeInComplete = "FadeInComplete";
inline constexpr std::string_view FadeOutComplete = "FadeOutComplete";

// --- The menu ---
inline constexpr std::string_view PlayButtonClicked = "PlayButtonClicked";
inline constexpr std::string_view HideModePrompt = "HideModePrompt";
inline constexpr std::string_view StartNormalMode = "StartNormalMode";
inline constexpr std::string_view StartEndlessMode = "StartEndlessMode";
inline constexpr std::string_view MovieInfoClicked = "MovieInfoClicked";
inline constexpr std::string_view ShareClicked = "ShareClicked";
inline constexpr std::string_view AchievementsClicked = "AchievementsClicked";
inline constexpr std::string_view ShowLeaderboardUI = "ShowLeaderboardUI";
inline constexpr std::string_view ToggleExitPrompt = "ToggleExitPrompt";
inline constexpr std::string_view ShowExitPrompt = "ShowExitPrompt";
inline constexpr std::string_view HideExitPrompt = "HideExitPrompt";
inline constexpr std::string_view QuitApplication = "QuitApplication";
// The sound toggle and the studio's logo.
inline constexpr std::string_view Clicked = "Clicked";
inline constexpr std::string_view OnClick = "OnClick";
// The object that carries the online game services' adapter, kept across scenes once made.
inline constexpr std::string_view GameServicesObject = "__GPG";

// --- The info screen and its gallery ---
inline constexpr std::string_view BackToMenu = "BackToMenu";
inline constexpr std::string_view OnTap = "OnTap";
inline constexpr std::string_view OnBeginDrag = "OnBeginDrag";
inline constexpr std::string_view OnDragging = "OnDragging";
inline constexpr std::string_view OnEndDrag = "OnEndDrag";
inline constexpr std::string_view UpdateFrontSlideX = "UpdateFrontSlideX";
inline constexpr std::string_view UpdateMiddleSlideX = "UpdateMiddleSlideX";
inline constexpr std::string_view UpdateBackSlideScaleAlpha = "UpdateBackSlideScaleAlpha";
inline constexpr std::string_view OnSlideTweenComplete = "OnSlideTweenComplete";

}  // namespace kestrava::FrontendNames
