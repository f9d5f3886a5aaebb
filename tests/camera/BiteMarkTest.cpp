/*
 * Shows a bite mark repeatedly and checks that it hides itself after two quarter-second frames of
 * each showing.
 */
#include "effects/BiteMark.h"

#include <gtest/gtest.h>

#include "WidgetWorld.h"

namespace kestrava {
namespace {

class BiteMarkTest : public testing::WidgetWorld {
protected:
    BiteMarkTest() {
        Add<BiteMark>(mark);
        mark.SetActive(false);  // the scene keeps it hidden until the director shows it
    }
    GameObject& mark = Picture("BiteMark");
};

TEST_F(BiteMarkTest, EachTimeTheDirectorShowsTheMarkItHidesItselfHalfASecondLater) {
    for (int bite = 0; bite < 3; ++bite) {
        mark.SetActive(true);
        Frames(1, 0.25);
        EXPECT_TRUE(mark.ActiveSelf()) << "bite " << bite;
        Frames(1, 0.25);
        EXPECT_FALSE(mark.ActiveSelf()) << "bite " << bite;
        // Time spent hidden must not count towards the next showing.
        Frames(3, 0.25);
    }
}

TEST_F(BiteMarkTest, AMarkShownAgainAfterBeingHiddenEarlyCountsItsHalfSecondAfresh) {
    mark.SetActive(true);
    Frames(1, 0.25);
    Reactivate(mark);
    Frames(1, 0.25);
    // Half a second after the first showing but a quarter after the second, so the mark must still
    // be up.
    EXPECT_TRUE(mark.ActiveSelf());
    Frames(1, 0.25);
    EXPECT_FALSE(mark.ActiveSelf());
}

}  // namespace
}  // namespace kestrava
