#include "scenes/pictures/GameIcon.h"

#include <gtest/gtest.h>

// The icon the desktop shows for the game: a round badge on a clear ground, at any size asked.
namespace kestrava {
namespace {

TEST(GameIcon, IsARoundOpaqueBadgeOnAClearGroundAtEverySize) {
    struct Case {
        int asked;
        int side;
    };
    for (const Case c : {Case{256, 256}, Case{16, 16}, Case{48, 48}, Case{1, 16}, Case{5000, 1024}}) {
        SCOPED_TRACE(c.asked);
        const Picture icon = PaintGameIcon(c.asked);
        EXPECT_EQ(icon.Fault(), "");
        EXPECT_EQ(icon.name, GameIconName);
        ASSERT_EQ(icon.width, c.side);
        ASSERT_EQ(icon.height, c.side);
        const int last = c.side - 1;
        for (const auto& [x, y] :
             {std::pair{0, 0}, std::pair{last, 0}, std::pair{0, last}, std::pair{last, last}}) {
            EXPECT_EQ(icon.At(x, y).a, 0.0f) << "corner " << x << "," << y;
        }
        // Opaque inside the rim, left of the spear, and a colour of the coat there, not black.
        const Color coat = icon.At(c.side / 4, c.side / 2);
        EXPECT_EQ(coat.a, 1.0f);
        EXPECT_GT(coat.r + coat.g + coat.b, 0.3f);
    }
}

}  // namespace
}  // namespace kestrava
