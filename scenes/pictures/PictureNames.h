#pragma once

#include <string_view>

// The names of the match's pictures, declared once: the scene builders name them on their
// images, the painters in MatchPictures.cpp register them under them.
namespace kestrava::PictureNames {

// A plain white block, tinted by its image's colour (the stalemate's flash).
inline constexpr std::string_view White = "White";
// A health bar's slot, lit or empty, and the frame behind the bars and the power meter.
inline constexpr std::string_view HealthSlot = "HealthSlot";
inline constexpr std::string_view Frame = "Frame";
// The power meter's filler and the soft glow of a full meter (also the endless score's).
inline constexpr std::string_view PowerFiller = "PowerFiller";
inline constexpr std::string_view Glow = "Glow";
// The tap contest: the meter's ring round the disc, and the tapping hand of the lessons too.
inline constexpr std::string_view Ring = "Ring";
inline constexpr std::string_view Disc = "Disc";
inline constexpr std::string_view Hand = "Hand";
// The duel's overlays: the red of a wound, the claw and bite marks, a slash, the focus lines.
inline constexpr std::string_view HurtOverlay = "HurtOverlay";
inline constexpr std::string_view ClawMark = "ClawMark";
inline constexpr std::string_view BiteMark = "BiteMark";
inline constexpr std::string_view Slash = "Slash";
inline constexpr std::string_view FocusLines = "FocusLines";
// The panels, their buttons, the pause button and the endless locket.
inline constexpr std::string_view Panel = "Panel";
inline constexpr std::string_view Button = "Button";
inline constexpr std::string_view Pause = "Pause";
inline constexpr std::string_view Locket = "Locket";
// The lessons' arrows and the halves of the screen the walk lesson lights.
inline constexpr std::string_view ArrowRight = "ArrowRight";
inline constexpr std::string_view ArrowLeft = "ArrowLeft";
inline constexpr std::string_view ArrowUp = "ArrowUp";
inline constexpr std::string_view Zone = "Zone";

}  // namespace kestrava::PictureNames
