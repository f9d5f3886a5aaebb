/*
 * Drives a health bar through UpdateHealth and reads back which of its segments are switched on.
 * The fixture builds a bar with a chosen number of segments and maximum, and turns the segments'
 * states into a string such as "####......", so expected pictures can be written as text. Each
 * test runs one frame before its first update, because the bar fills when it starts.
 */
#include "arena/HealthUI.h"

#include <gtest/gtest.h>

#include <string>

#include "common/HeadlessWorld.h"

namespace kestrava {
namespace {

// A bar of `slots` segments on its own object, all segments off until the bar starts.
class HealthBar : public testing::HeadlessWorld {
protected:
    HealthUI& Make(int slots, int maxHealth = 100) {
        World::BuildScope scope(world);
        GameObject& object = world.CreateObject("Bar");
        HealthUI& bar = object.AddComponent<HealthUI>();
        bar.MaxHealth = maxHealth;
        for (int i = 0; i < slots; ++i) {
            GameObject& slot = world.CreateObject("Slot" + std::to_string(i), &object);
            // Starting dark makes a full bar after the first frame the bar's own doing.
            slot.SetActive(false);
            bar.Slots.push_back(&slot);
        }
        return bar;
    }
    static std::string Shown(const HealthUI& bar) {
        std::string shown;
        for (const GameObject* slot : bar.Slots) {
            shown += slot->ActiveSelf() ? '#' : '.';
        }
        return shown;
    }
};

TEST_F(HealthBar, StartsFull) {
    HealthUI& bar = Make(10);
    runner.RunFrames(1);
    EXPECT_EQ(Shown(bar), "##########");
    EXPECT_EQ(bar.Health, 100);
}

struct BarCase {
    int health;
    const char* shown;
    int remembered;
};

void PrintTo(const BarCase& c, std::ostream* out) { *out << "health " << c.health; }

class HealthBarShowing : public HealthBar, public ::testing::WithParamInterface<BarCase> {};

TEST_P(HealthBarShowing, ShowsTheSegmentsTheHealthIsWorthAndKeepsTheLastUntilItIsGone) {
    HealthUI& bar = Make(10);
    runner.RunFrames(1);
    bar.UpdateHealth(GetParam().health);
    EXPECT_EQ(Shown(bar), GetParam().shown);
    EXPECT_EQ(bar.Health, GetParam().remembered);
}

// With 10 segments for 100 health each is worth 10, and the count is the whole tens plus one,
// capped at 10: 79 gives 7 + 1 = 8, and 10 gives 2 while 9 gives 1. Zero or less lights none, and
// a negative health is remembered as 0.
INSTANTIATE_TEST_SUITE_P(Arena, HealthBarShowing,
                         ::testing::Values(BarCase{100, "##########", 100}, BarCase{79, "########..", 79},
                                           BarCase{58, "######....", 58}, BarCase{37, "####......", 37},
                                           BarCase{16, "##........", 16}, BarCase{10, "##........", 10},
                                           BarCase{9, "#.........", 9}, BarCase{1, "#.........", 1},
                                           BarCase{0, "..........", 0}, BarCase{-5, "..........", 0},
                                           // A continue can lift the health above a full bar.
                                           BarCase{121, "##########", 121}),
                         [](const ::testing::TestParamInfo<BarCase>& param) {
                             // Test names may hold no minus sign, so -5 becomes Minus5.
                             const int h = param.param.health;
                             return (h < 0 ? "Minus" : "") + std::to_string(h < 0 ? -h : h);
                         });

TEST_F(HealthBar, ABarWithoutSegmentsOrWithoutAMaximumStillTakesTheHealth) {
    HealthUI& empty = Make(0);
    runner.RunFrames(1);
    empty.UpdateHealth(40);
    EXPECT_EQ(empty.Health, 40);

    // A maximum of 0 gives no worth per segment to divide by, so only zero against above zero
    // matters here.
    HealthUI& unbounded = Make(4, 0);
    runner.RunFrames(1);
    unbounded.UpdateHealth(3);
    EXPECT_EQ(Shown(unbounded), "####") << "no maximum: any health shows full";
    unbounded.UpdateHealth(0);
    EXPECT_EQ(Shown(unbounded), "....");
}

}  // namespace
}  // namespace kestrava
