#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

namespace kestrava {

struct Picture;

// The info screen's gallery: one page a lesson, each a picture of the moment it teaches.
namespace InfoPictures {

// The arena from above: a finger on each half of the screen walks the hero round the tiger.
inline constexpr std::string_view Walk = "InfoWalk";
// A swipe up with a full, glowing power meter: the strike that gets past the tiger's dodge.
inline constexpr std::string_view Strike = "InfoStrike";
// The tiger's leap with the corners darkening, and the sideways swipe that dodges it.
inline constexpr std::string_view Dodge = "InfoDodge";
// The tap contest: the ring meter round a tapping finger.
inline constexpr std::string_view Contest = "InfoContest";
// Endless mode: a run of lockets, one for every wound dealt.
inline constexpr std::string_view Endless = "InfoEndless";
// The achievements: the experience bar and the six boxes, some still locked.
inline constexpr std::string_view Achievements = "InfoAchievements";

// The pages in the order the gallery shows them.
inline constexpr std::string_view Pages[] = {Walk, Strike, Dodge, Contest, Endless, Achievements};

// The size every page is painted at: a 16:9 screen's shape, scaled up to fill it.
inline constexpr int PageWidth = 640;
inline constexpr int PageHeight = 360;

}  // namespace InfoPictures

// Paints the pages, in the gallery's order.
std::vector<Picture> PaintInfoPages();
// The painter of page `index` of InfoPictures::Pages (below its size).
Picture (*InfoPagePainter(std::size_t index))();

}  // namespace kestrava
