#pragma once

#include <array>
#include <string_view>

#include "engine/Color.h"
#include "save/SaveKeys.h"
#include "scenes/AchievementsTexts.h"
#include "scenes/MatchSceneValues.h"
#include "scenes/pictures/AchievementPictures.h"

// Every value the achievements screen sets on its components, in one place, each with the reason
// it has that value. The components' own defaults stand where nothing here says otherwise.
namespace kestrava::AchievementsSceneValues {

// The screen lays its pieces out with the same rectangles, pictures and labels as the match HUD.
using UiRect = MatchSceneValues::UiRect;
using UiArea = MatchSceneValues::UiArea;
using UiPicture = MatchSceneValues::UiPicture;
using UiLabel = MatchSceneValues::UiLabel;
inline constexpr UiArea WholeParent{};

// --- Progress ---

// The experience each level asks for, index = the level being completed. A won match is worth
// 1000 and experience beyond a level's target is lost, so a level takes ceil(marker / 1000) wins:
// the first win opens the first achievement at once (a new player sees the screen pay off), and
// then 2, 2, 3, 3 and 4 wins, 15 in all. The pace slows as the tiger's skill grows with the level,
// and the five wins to level 3 bring the total score to 5000, so endless mode opens with the spear.
inline constexpr std::array<int, 6> XPMarkers = {1000, 2000, 2000, 3000, 3000, 4000};

// One achievement: its id (its save key), its words, and its ids on the online services.
struct AchievementEntry {
    std::string_view id;
    AchievementsTexts::Words words;
    std::string_view google;  // Google Play Games
    std::string_view apple;   // Game Center
};
// The unlock order: the poster of the first victory, then the hunter's knife and the champion's
// spear (the hero's gear grows), the tiger's respect and the hero's title (the duel's story), and
// last the circus lorry that brought the tiger, the whole show won.
inline constexpr std::array<AchievementEntry, 6> AchievementOrder = {{
    {SaveKeys::Poster1, AchievementsTexts::Poster, "CgkIkestrava_poster1", "kestrava.achievement.poster1"},
    {SaveKeys::Knife, AchievementsTexts::Knife, "CgkIkestrava_knife", "kestrava.achievement.knife"},
    {SaveKeys::Spear, AchievementsTexts::Spear, "CgkIkestrava_spear", "kestrava.achievement.spear"},
    {SaveKeys::Tiger, AchievementsTexts::Tiger, "CgkIkestrava_tiger", "kestrava.achievement.tiger"},
    {SaveKeys::Hero, AchievementsTexts::Hero, "CgkIkestrava_hero", "kestrava.achievement.hero"},
    {SaveKeys::Lorry, AchievementsTexts::Lorry, "CgkIkestrava_lorry", "kestrava.achievement.lorry"},
}};
static_assert(XPMarkers.size() >= AchievementOrder.size(), "every level has its marker");

// The total score that opens endless mode: the menu's own threshold is the same.
inline constexpr int EndlessThreshold = 5000;
// The bar fills in 2 s, the screen's default: long enough to watch, short enough not to wait.
inline constexpr float BarTweenTime = 2.0f;

// --- Sounds: the clips' names among the game's sounds ---

inline constexpr std::string_view BarFillSound = "xp_bar_fill";
inline constexpr std::string_view UnlockSound = "achievement_unlock";
inline constexpr std::string_view BoxUnlockSound = "box_unlock";
inline constexpr std::string_view EndlessUnlockSound = "endless_unlock";

// --- Effects: seconds of game time each burst stays ---

// The level-up sparkles over the level and the bar's end: as long as the dialog takes to appear.
inline constexpr float LevelUpSparkleSeconds = 1.5f;
// A box's burst covers its padlock going (0.1 s after it shows) and fades soon after.
inline constexpr float BoxUnlockSparkleSeconds = 0.8f;
// The burst behind the unlock dialog.
inline constexpr float DialogSparkleSeconds = 1.5f;

// --- Colours: the match HUD's gold and cream; the dialogs dim what is behind them ---

inline constexpr Color Gold = MatchSceneValues::Gold;
inline constexpr Color Cream = MatchSceneValues::Cream;
inline constexpr Color Dim{0.0f, 0.0f, 0.0f, 0.75f};
// A locked tile is darkened enough that its picture only shows through.
inline constexpr Color LockedShade{0.0f, 0.0f, 0.0f, 0.62f};

// --- Layout on the 1920-unit-wide canvas (its height follows the screen: 886 on a tall phone,
// 1080 at 16:9, 1440 on a tablet), so the top band hangs from the top, the buttons stand on the
// bottom and the grid sits between them in a single row that fits every shape ---

inline constexpr UiLabel TitleLabel{{{0.5f, 1.0f}, {0.5f, 1.0f}, {0.0f, -30.0f}, {760.0f, 110.0f}}, 84, Gold};
// The level at the top left, the total score at the top right, big, clear of the title between them.
inline constexpr UiLabel LevelCaption{
    {{0.0f, 1.0f}, {0.0f, 1.0f}, {80.0f, -40.0f}, {400.0f, 50.0f}}, 38, Cream, TextAlignment::UpperLeft};
inline constexpr UiLabel LevelLabel{
    {{0.0f, 1.0f}, {0.0f, 1.0f}, {80.0f, -90.0f}, {400.0f, 130.0f}}, 110, Gold, TextAlignment::UpperLeft};
inline constexpr UiPicture LevelSparkle{{{0.0f, 1.0f}, {0.5f, 0.5f}, {150.0f, -150.0f}, {360.0f, 360.0f}},
                                        AchievementPictureNames::Sparkle};
inline constexpr UiLabel TotalScoreCaption{
    {{1.0f, 1.0f}, {1.0f, 1.0f}, {-80.0f, -40.0f}, {400.0f, 50.0f}}, 38, Cream, TextAlignment::UpperRight};
inline constexpr UiLabel TotalScoreLabel{
    {{1.0f, 1.0f}, {1.0f, 1.0f}, {-80.0f, -90.0f}, {400.0f, 130.0f}}, 110, Gold, TextAlignment::UpperRight};

// The experience bar under the title: a frame, the gold fill 10 units inside it, its caption
// above and "experience / target" under it.
inline constexpr UiLabel ExperienceCaption{
    {{0.5f, 1.0f}, {0.5f, 0.5f}, {0.0f, -175.0f}, {900.0f, 50.0f}}, 34, Cream};
inline constexpr UiRect BarRect{{0.5f, 1.0f}, {0.5f, 0.5f}, {0.0f, -240.0f}, {900.0f, 80.0f}};
inline constexpr UiRect BarFillRect{{0.0f, 0.5f}, {0.0f, 0.5f}, {10.0f, 0.0f}, {880.0f, 60.0f}};
inline constexpr UiPicture BarSparkle{{{1.0f, 0.5f}, {0.5f, 0.5f}, {-10.0f, 0.0f}, {300.0f, 300.0f}},
                                      AchievementPictureNames::Sparkle};
inline constexpr UiLabel ExperienceLabel{
    {{0.5f, 1.0f}, {1.0f, 0.5f}, {-30.0f, -320.0f}, {500.0f, 70.0f}}, 56, Gold, TextAlignment::MiddleRight};
inline constexpr UiLabel OfLabel{{{0.5f, 1.0f}, {0.5f, 0.5f}, {0.0f, -320.0f}, {60.0f, 70.0f}}, 56, Cream};
inline constexpr UiLabel TargetLabel{
    {{0.5f, 1.0f}, {0.0f, 0.5f}, {30.0f, -320.0f}, {500.0f, 70.0f}}, 56, Cream, TextAlignment::MiddleLeft};

// The grid: six tiles of 230 units in one row, 270 apart, a little below the middle; each with its
// name and the level it opens at beneath.
inline constexpr float TileSize = 230.0f;
inline constexpr float TileStep = 270.0f;
inline constexpr Vec2 GridAnchor{0.5f, 0.47f};
inline constexpr float TileInset = 12.0f;
inline constexpr Vec2 PadlockSize{120.0f, 120.0f};
inline constexpr Vec2 TileSparkleSize{420.0f, 420.0f};
inline constexpr UiLabel TileNameLabel{
    {{0.5f, 0.0f}, {0.5f, 1.0f}, {0.0f, -12.0f}, {265.0f, 80.0f}}, 28, Cream, TextAlignment::UpperCenter};
inline constexpr UiLabel TileLevelLabel{
    {{0.5f, 0.0f}, {0.5f, 1.0f}, {0.0f, -92.0f}, {265.0f, 40.0f}}, 28, Gold};

// The lock notice: a toast over the middle of the row, the level in gold after its words.
inline constexpr UiRect LockedNoticeRect{{0.5f, 0.47f}, {0.5f, 0.5f}, {}, {900.0f, 150.0f}};
inline constexpr UiLabel LockedNoticeWords{
    {{0.5f, 0.5f}, {1.0f, 0.5f}, {90.0f, 0.0f}, {640.0f, 100.0f}}, 56, Cream, TextAlignment::MiddleRight};
inline constexpr UiLabel LockedNoticeLevel{
    {{0.5f, 0.5f}, {0.0f, 0.5f}, {110.0f, 0.0f}, {200.0f, 110.0f}}, 90, Gold, TextAlignment::MiddleLeft};

// The buttons stand on the bottom edge: back on the left, the service's list in the middle, the
// next match (or play) on the right under a right-handed thumb.
inline constexpr UiRect BackButtonRect{{0.5f, 0.0f}, {0.5f, 0.0f}, {-620.0f, 40.0f}, {420.0f, 110.0f}};
inline constexpr UiRect ServiceButtonRect{{0.5f, 0.0f}, {0.5f, 0.0f}, {0.0f, 40.0f}, {540.0f, 110.0f}};
inline constexpr UiRect ContinueButtonRect{{0.5f, 0.0f}, {0.5f, 0.0f}, {620.0f, 40.0f}, {420.0f, 110.0f}};
inline constexpr int ButtonFontSize = 44;

// The full-size view: the art big above the middle, its ribbon and name under it, its story below.
inline constexpr UiRect ItemRect{{0.5f, 0.6f}, {0.5f, 0.5f}, {}, {440.0f, 440.0f}};
inline constexpr UiRect SubtitleRect{{0.5f, 0.6f}, {0.5f, 0.5f}, {0.0f, -290.0f}, {780.0f, 130.0f}};
inline constexpr UiLabel ItemNameLabel{
    {{0.5f, 0.0f}, {0.5f, 0.5f}, {0.0f, -70.0f}, {760.0f, 80.0f}}, 54, Cream};
inline constexpr UiLabel ItemStoryLabel{
    {{0.5f, 0.0f}, {0.5f, 1.0f}, {0.0f, -150.0f}, {1300.0f, 100.0f}}, 38, Cream};

// The unlock dialog over a dimmed screen: its title, the achievement's medallion and name, OK.
inline constexpr UiRect DialogRect{{0.5f, 0.5f}, {0.5f, 0.5f}, {}, {1100.0f, 760.0f}};
inline constexpr UiPicture DialogSparkle{{{0.5f, 0.5f}, {0.5f, 0.5f}, {0.0f, 70.0f}, {1200.0f, 1200.0f}},
                                         AchievementPictureNames::Sparkle};
inline constexpr UiLabel DialogTitleLabel{
    {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.0f, 300.0f}, {1040.0f, 110.0f}}, 56, Gold};
inline constexpr UiRect DialogCaptionRect{{0.5f, 0.5f}, {0.5f, 0.5f}, {0.0f, 70.0f}, {300.0f, 300.0f}};
inline constexpr UiLabel DialogCaptionLabel{
    {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.0f, -140.0f}, {1000.0f, 90.0f}}, 60, Cream};
inline constexpr UiRect DialogOkRect{{0.5f, 0.5f}, {0.5f, 0.5f}, {0.0f, -280.0f}, {360.0f, 110.0f}};

// The endless dialog: wider and lower, its title and two lines.
inline constexpr UiRect EndlessDialogRect{{0.5f, 0.5f}, {0.5f, 0.5f}, {}, {1300.0f, 520.0f}};
inline constexpr UiPicture EndlessSparkle{{{0.5f, 0.5f}, {0.5f, 0.5f}, {}, {1400.0f, 1400.0f}},
                                          AchievementPictureNames::Sparkle};
inline constexpr UiLabel EndlessTitleLabel{
    {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.0f, 150.0f}, {1240.0f, 110.0f}}, 60, Gold};
inline constexpr UiLabel EndlessBodyLabel{
    {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.0f, -70.0f}, {1240.0f, 200.0f}}, 44, Cream};

}  // namespace kestrava::AchievementsSceneValues
