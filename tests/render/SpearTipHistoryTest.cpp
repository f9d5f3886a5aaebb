#include <gtest/gtest.h>

#include "platform/desktop/render/SpearTipHistory.h"

namespace kestrava::testing {
namespace {

// The tips a renderer notes frame by frame, found again by the time a trail point was laid.
TEST(SpearTipHistory, FindsEachFramesTipByItsTimeAndStartsOverWhenTheClockDoes) {
    SpearTipHistory history;
    history.Note(1.0, {1.0f, 0.0f, 0.0f});
    // Slow motion: the clock barely moves, but each frame has a time of its own.
    history.Note(1.0001, {2.0f, 0.0f, 0.0f});
    // Paused: a second frame at the same time; its tip is the one kept.
    history.Note(1.0002, {3.0f, 0.0f, 0.0f});
    history.Note(1.0002, {4.0f, 0.0f, 0.0f});
    ASSERT_NE(history.At(1.0001), nullptr);
    EXPECT_EQ(history.At(1.0001)->x, 2.0f);
    EXPECT_EQ(history.At(1.0002)->x, 4.0f);
    // A frame that was not drawn has no tip.
    EXPECT_EQ(history.At(1.00015), nullptr);

    // The ribbon's oldest point is now at 1.0001: the frame before is no longer needed.
    history.ForgetBefore(1.0001);
    EXPECT_EQ(history.At(1.0), nullptr);
    EXPECT_NE(history.At(1.0001), nullptr);
    // With no ribbon at all, the newest frame is still kept for the point the next frame lays.
    history.ForgetBefore(5.0);
    EXPECT_EQ(history.At(1.0001), nullptr);
    EXPECT_NE(history.At(1.0002), nullptr);

    // A new world's clock starts again from zero: the old tips are not taken for its frames.
    history.Note(0.5, {9.0f, 0.0f, 0.0f});
    EXPECT_EQ(history.At(1.0002), nullptr);
    EXPECT_EQ(history.At(0.5)->x, 9.0f);
}

}  // namespace
}  // namespace kestrava::testing
