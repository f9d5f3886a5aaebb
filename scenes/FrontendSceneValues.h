#pragma once

#include <string_view>

#include "engine/Color.h"
#include "engine/Math.h"
#include "scenes/MatchSceneValues.h"
#include "scenes/pictures/FrontendPictures.h"

// Every value the splash, menu and info scenes set on their components, in one place, each with
// the reason it has that value; where each picture, button and label sits on the 1920-wide
// reference canvas. The components' own defaults stand where nothing here says otherwise.
namespace kestrava::FrontendSceneValues {

// The HUD's layout kinds serve every screen: a rectangle hung from a point of its parent, an
// area stretched over part of it, a picture and a label in their rectangles.
using UiRect = MatchSceneValues::UiRect;
using UiArea = MatchSceneValues::UiArea;
using UiPicture = MatchSceneValues::UiPicture;
using UiLabel = MatchSceneValues::UiLabel;

inline constexpr UiArea WholeParent{};
inline constexpr Color Gold = MatchSceneValues::Gold;
inline constexpr Color Cream = MatchSceneValues::Cream;

// --- The splash ---

// The shipped game never wipes a player's progress; a developer may switch it on to start over.
inline constexpr bool DeleteSaves = false;
// Each logo stays fully shown 2 s between its 1 s fades: long enough to read, short enough that
// the game starts within 8 s (and a held finger skips it at once).
inline constexpr float LogoStillTime = 2.0f;
// The background fades over the second between the last logo and the menu.
inline constexpr float BackgroundFadeTime = 1.0f;
// A logo: its picture in the middle of the screen, its words under it.
inline constexpr UiRect LogoRect{{0.5f, 0.5f}, {0.5f, 0.5f}, {0.0f, 60.0f}, {420.0f, 420.0f}};
inline constexpr UiLabel LogoNameLabel{
    {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.0f, -230.0f}, {1400.0f, 150.0f}}, 96, Gold};
inline constexpr UiLabel LogoLineLabel{
    {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.0f, -320.0f}, {1400.0f, 80.0f}}, 44, Cream};

// --- The menu ---

// The studio's page the logo button opens: a setting of the build, never typed by the player.
inline constexpr std::string_view StudioUrl = "https://www.example.org/kestrel-forge";
// The title high in the middle, the game's emblem beside it.
inline constexpr UiLabel TitleLabel{
    {{0.5f, 1.0f}, {0.5f, 1.0f}, {0.0f, -70.0f}, {1400.0f, 200.0f}}, 150, Gold};
inline constexpr UiLabel TaglineLabel{
    {{0.5f, 1.0f}, {0.5f, 1.0f}, {0.0f, -250.0f}, {1400.0f, 70.0f}}, 44, Cream};
// The three main buttons stacked in the middle, wide and a thumb high (110 units is about 1 cm
// on a phone), play the biggest and first.
inline constexpr UiRect PlayButtonRect{{0.5f, 0.5f}, {0.5f, 0.5f}, {0.0f, 20.0f}, {560.0f, 150.0f}};
inline constexpr UiRect AchievementsButtonRect{{0.5f, 0.5f}, {0.5f, 0.5f}, {0.0f, -140.0f}, {560.0f, 120.0f}};
inline constexpr UiRect LeaderboardButtonRect{{0.5f, 0.5f}, {0.5f, 0.5f}, {0.0f, -280.0f}, {560.0f, 120.0f}};
inline constexpr int PlayFontSize = 72;
inline constexpr int ButtonFontSize = 52;
// The round buttons in the corners: sound and info at the bottom left, the studio's logo at the
// bottom right, quit at the top right; 130 units, well clear of one another.
inline constexpr UiRect SoundButtonRect{{0.0f, 0.0f}, {0.0f, 0.0f}, {50.0f, 50.0f}, {130.0f, 130.0f}};
inline constexpr UiRect InfoButtonRect{{0.0f, 0.0f}, {0.0f, 0.0f}, {210.0f, 50.0f}, {130.0f, 130.0f}};
inline constexpr UiRect LogoButtonRect{{1.0f, 0.0f}, {1.0f, 0.0f}, {-50.0f, 70.0f}, {150.0f, 150.0f}};
inline constexpr UiRect QuitButtonRect{{1.0f, 1.0f}, {1.0f, 1.0f}, {-50.0f, -50.0f}, {240.0f, 100.0f}};
inline constexpr int QuitFontSize = 44;
// The share of the game, beside the info button at the bottom left.
inline constexpr UiRect ShareButtonRect{{0.0f, 0.0f}, {0.0f, 0.0f}, {370.0f, 65.0f}, {240.0f, 100.0f}};
// The version in small print in the bottom right corner, under the logo.
inline constexpr UiLabel VersionLabel{
    {{1.0f, 0.0f}, {1.0f, 0.0f}, {-50.0f, 14.0f}, {400.0f, 50.0f}}, 30, Cream, TextAlignment::LowerRight};
// The prompts: a dimmed screen that takes every tap, and a panel in the middle with its question
// and its buttons.
inline constexpr Color BackdropColor{0.0f, 0.0f, 0.0f, 0.6f};
inline constexpr UiRect ModePanelRect{{0.5f, 0.5f}, {0.5f, 0.5f}, {}, {1000.0f, 720.0f}};
inline constexpr UiLabel ModeTitleLabel{
    {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.0f, 260.0f}, {900.0f, 120.0f}}, 80, Gold};
inline constexpr UiRect NormalModeRect{{0.5f, 0.5f}, {0.5f, 0.5f}, {0.0f, 100.0f}, {560.0f, 130.0f}};
inline constexpr UiRect EndlessModeRect{{0.5f, 0.5f}, {0.5f, 0.5f}, {0.0f, -50.0f}, {560.0f, 130.0f}};
inline constexpr UiLabel EndlessHintLabel{
    {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.0f, -165.0f}, {900.0f, 90.0f}}, 36, Cream};
inline constexpr UiRect ModeBackRect{{0.5f, 0.5f}, {0.5f, 0.5f}, {0.0f, -275.0f}, {360.0f, 110.0f}};
inline constexpr UiRect ExitPanelRect{{0.5f, 0.5f}, {0.5f, 0.5f}, {}, {900.0f, 460.0f}};
inline constexpr UiLabel ExitQuestionLabel{
    {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.0f, 110.0f}, {800.0f, 120.0f}}, 72, Gold};
// No on the right, under the thumb, so the harmless answer is the easy one.
inline constexpr UiRect ExitYesRect{{0.5f, 0.5f}, {0.5f, 0.5f}, {-200.0f, -90.0f}, {320.0f, 120.0f}};
inline constexpr UiRect ExitNoRect{{0.5f, 0.5f}, {0.5f, 0.5f}, {200.0f, -90.0f}, {320.0f, 120.0f}};
// The buttons' click sits under the music.
inline constexpr float ClickVolume = 0.7f;

// --- The info screen ---

// Every page is a 16:9 picture the size of the reference screen, whatever the screen's shape: a
// taller screen shows the backdrop above and below, a wider one crops nothing sideways.
inline constexpr Vec2 PageSize{1920.0f, 1080.0f};
inline constexpr UiLabel InfoTitleLabel{
    {{0.5f, 1.0f}, {0.5f, 1.0f}, {0.0f, -30.0f}, {1000.0f, 110.0f}}, 72, Gold};
inline constexpr UiRect InfoBackRect{{0.0f, 1.0f}, {0.0f, 1.0f}, {40.0f, -35.0f}, {260.0f, 100.0f}};
// The hint arrows on the screen's edges, middle height: the sides a tap turns the pages by.
inline constexpr UiPicture NextArrowPicture{{{1.0f, 0.5f}, {1.0f, 0.5f}, {-40.0f, 0.0f}, {150.0f, 150.0f}},
                                            FrontendPictures::ArrowNext};
inline constexpr UiPicture PrevArrowPicture{{{0.0f, 0.5f}, {0.0f, 0.5f}, {40.0f, 0.0f}, {150.0f, 150.0f}},
                                            FrontendPictures::ArrowPrev};
// The caption on a dark band at the bottom, the page count above its right end; the longest
// caption fits the band on one line at 34 units.
inline constexpr UiRect CaptionBandRect{{0.5f, 0.0f}, {0.5f, 0.0f}, {0.0f, 30.0f}, {1800.0f, 150.0f}};
inline constexpr Color CaptionBandColor{0.0f, 0.0f, 0.0f, 0.55f};
inline constexpr UiLabel CaptionLabel{
    {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.0f, 10.0f}, {1720.0f, 80.0f}}, 34, Cream};
inline constexpr UiLabel SwipeHintLabel{
    {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.0f, -45.0f}, {1720.0f, 50.0f}}, 30, Gold};
inline constexpr UiLabel PageLabel{
    {{1.0f, 1.0f}, {1.0f, 0.0f}, {0.0f, 10.0f}, {200.0f, 50.0f}}, 34, Cream, TextAlignment::LowerRight};

}  // namespace kestrava::FrontendSceneValues
