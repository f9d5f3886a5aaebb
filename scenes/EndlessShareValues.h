#pragma once

#include <string_view>

#include "engine/Color.h"
#include "engine/Math.h"

// Where the endless sharing's pieces sit, in units of the 1920-wide canvas from their parent's
// centre, and what they say.
namespace kestrava::EndlessShareValues {

// On the game-over panel (1100 x 760): the share with a name where the share button always was,
// left of the restart; the quick share above it; the best run under the title.
inline constexpr Vec2 ShareControlsPosition{-230.0f, -220.0f};
inline constexpr Vec2 ShareControlsSize{400.0f, 110.0f};
inline constexpr Vec2 QuickShareOffset{0.0f, 125.0f};
inline constexpr Vec2 QuickShareSize{400.0f, 96.0f};
inline constexpr Vec2 BestRunPosition{0.0f, 180.0f};
inline constexpr Vec2 BestRunSize{1000.0f, 70.0f};
inline constexpr int BestRunFontSize = 44;
inline constexpr int QuickShareFontSize = 40;

// The name panel over the game-over panel: its words on top, the field and its button below.
inline constexpr Vec2 NamePanelSize{1000.0f, 560.0f};
inline constexpr Vec2 ShareTextPosition{0.0f, 140.0f};
inline constexpr Vec2 ShareTextSize{940.0f, 200.0f};
inline constexpr int ShareTextFontSize = 56;
inline constexpr Vec2 NamePromptPosition{0.0f, 10.0f};
inline constexpr Vec2 NameFieldPosition{0.0f, -80.0f};
inline constexpr Vec2 NameFieldSize{720.0f, 100.0f};
inline constexpr int NameFontSize = 52;
inline constexpr Vec2 SubmitPosition{0.0f, -205.0f};
inline constexpr Vec2 SubmitSize{400.0f, 100.0f};
inline constexpr Color FieldColor{0.08f, 0.06f, 0.05f, 0.9f};

// The score panel of the quick share's picture, over the middle of the screen.
inline constexpr Vec2 ScorePanelSize{1000.0f, 520.0f};
inline constexpr Vec2 ScorePanelTitlePosition{0.0f, 160.0f};
inline constexpr Vec2 ScorePanelScorePosition{0.0f, -10.0f};
inline constexpr Vec2 ScorePanelWordPosition{0.0f, -170.0f};
inline constexpr int ScorePanelScoreFontSize = 180;
// The title's words, "KESTRAVA HUNTER CHALLENGE", stay inside the panel at this size on every
// screen shape the text-fit test measures (at 64 they ran past its edges; at 52 on a screen drawn
// at one pixel a unit, where the font rounds 52 pixels up to 60).
inline constexpr int ScorePanelTitleFontSize = 48;

// --- Words ---
inline constexpr std::string_view ShareWithName = "Share";
inline constexpr std::string_view QuickShare = "Quick share";
inline constexpr std::string_view BestRun = "Best run: ";
inline constexpr std::string_view NamePanelText = "Your score is ready to share";
inline constexpr std::string_view NamePrompt = "Type your name, then press Enter";
inline constexpr std::string_view NamePlaceholder = "Your name";
inline constexpr std::string_view Submit = "Share";
inline constexpr std::string_view ScorePanelTitle = "KESTRAVA HUNTER CHALLENGE";
inline constexpr std::string_view ScorePanelWord = "lockets collected";

}  // namespace kestrava::EndlessShareValues
