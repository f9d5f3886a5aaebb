#pragma once

#include <string_view>

// The operations the share controls call, declared once.
namespace kestrava::FrontendShareNames {

// The endless share panel's submit (its button and Enter in the name field).
inline constexpr std::string_view SubmitName = "SubmitName";
// The quick share button of the endless game-over panel.
inline constexpr std::string_view ShareScore = "ShareScore";

}  // namespace kestrava::FrontendShareNames
