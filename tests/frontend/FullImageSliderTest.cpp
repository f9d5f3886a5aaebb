#include "frontend/FullImageSlider.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "common/HeadlessWorld.h"
#include "engine/Log.h"
#include "engine/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace kestrava::testing {
namespace {

constexpr float Width = FullImageSlider::ReferenceWidth;

// A gallery of `count` pictures ("P0", "P1", …) on a 1920 × 1080 screen, its holders and arrows as
// the info screen lays them out, driven by calling its pointer operations with the pointer placed
// by hand.
class SliderTest : public HeadlessWorld {
protected:
    SliderTest() {
        world.Scenes().Register("Empty", [](World&) {});
    }
    // Removes the gallery, for a test that builds another.
    void Clear() { world.LoadSceneNow("Empty"); }

    void Build(int count) {
        World::BuildScope scope(world);
        GameObject& canvas = world.CreateObject("Canvas");
        canvas.AddComponent<Canvas>();
        GameObject& gallery = world.CreateObject("Gallery", &canvas);
        gallery.AddComponent<RectTransform>().FillParent();
        slider = &gallery.AddComponent<FullImageSlider>();
        for (int i = 0; i < count; ++i) {
            slider->Images.push_back("P" + std::to_string(i));
        }
        auto holder = [&](const char* name) {
            GameObject& object = world.CreateObject(name, &gallery);
            object.AddComponent<RectTransform>().sizeDelta = {1920.0f, 1080.0f};
            object.AddComponent<CanvasGroup>();
            return &object.AddComponent<Image>();
        };
        slider->BackSlide = holder("Back");
        slider->MiddleSlide = holder("Middle");
        slider->FrontSlide = holder("Front");
        slider->NextArrow = &world.CreateObject("Next", &canvas);
        slider->PrevArrow = &world.CreateObject("Prev", &canvas);
    }
    void Start(int count) {
        Build(count);
        runner.RunFrames(1);
    }

    void PointerAt(float x) { world.GetInput().SetPointer(true, {x, 540.0f}); }
    // A drag through the pointer's x places `xs` (the first is where it begins), then the release.
    void Drag(std::initializer_list<float> xs, bool release = true) {
        auto at = xs.begin();
        PointerAt(*at);
        slider->OnBeginDrag();
        for (++at; at != xs.end(); ++at) {
            PointerAt(*at);
            slider->OnDragging();
        }
        if (release) {
            slider->OnEndDrag();
        }
    }
    void Tap(float x) {
        PointerAt(x);
        slider->OnTap();
    }
    // Frames enough for the slowest slide to end.
    void Settle() { runner.RunFrames(30); }

    float MiddleX() const { return slider->MiddleSlideRT->AnchoredPosition().x; }
    float FrontX() const { return slider->FrontSlideRT->AnchoredPosition().x; }
    float MiddleScale() const { return slider->MiddleSlide->GetTransform().localScale.x; }

    // The gallery at rest: the middle picture is the current one, in place and whole, the
    // previous one off to the left and the next one small behind.
    void ExpectAtRest(int index) const {
        SCOPED_TRACE("at rest on picture " + std::to_string(index));
        EXPECT_EQ(slider->CurrentIndex, index);
        EXPECT_FALSE(slider->Busy);
        EXPECT_FALSE(slider->DragStarted);
        EXPECT_EQ(slider->MiddleSlide->picture, slider->Images[static_cast<std::size_t>(index)]);
        EXPECT_FLOAT_EQ(MiddleX(), 0.0f);
        EXPECT_FLOAT_EQ(MiddleScale(), 1.0f);
        EXPECT_FLOAT_EQ(slider->MiddleSlideCanvas->alpha, 1.0f);
        EXPECT_FLOAT_EQ(FrontX(), -Width);
        EXPECT_FLOAT_EQ(slider->BackSlide->GetTransform().localScale.x, 0.5f);
        EXPECT_FLOAT_EQ(slider->BackSlideCanvas->alpha, 0.5f);
        if (index > 0) {
            EXPECT_EQ(slider->FrontSlide->picture, slider->Images[static_cast<std::size_t>(index - 1)]);
        }
        if (index + 1 < static_cast<int>(slider->Images.size())) {
            EXPECT_EQ(slider->BackSlide->picture, slider->Images[static_cast<std::size_t>(index + 1)]);
        }
    }

    FullImageSlider* slider = nullptr;
};

TEST_F(SliderTest, StartsOnTheFirstPictureWithItsNeighboursInPlace) {
    Start(3);
    ExpectAtRest(0);
    EXPECT_NE(slider->MiddleSlideRT, nullptr);
    EXPECT_NE(slider->BackSlideCanvas, nullptr);
}

TEST_F(SliderTest, ADragTowardsTheNextPictureFollowsTheFingerAndTurnsThePageOnRelease) {
    Start(3);
    Drag({1500.0f, 1300.0f, 1020.0f}, false);
    EXPECT_FLOAT_EQ(MiddleX(), -480.0f);
    EXPECT_FLOAT_EQ(slider->BackSlide->GetTransform().localScale.x, 0.5f + 0.5f * 0.25f);
    EXPECT_FLOAT_EQ(slider->BackSlideCanvas->alpha, 0.25f);
    EXPECT_EQ(slider->LastDragDirection, FullImageSlider::Left);
    slider->OnEndDrag();
    EXPECT_EQ(slider->CurrentIndex, 1);
    Settle();
    ExpectAtRest(1);
}

TEST_F(SliderTest, ADragOfAnyLengthTowardsTheNextPictureAdvancesByOne) {
    for (float to : {1199.0f, 900.0f, 0.0f, -5000.0f}) {
        SCOPED_TRACE("dragged from 1200 to " + std::to_string(to));
        Start(4);
        Drag({1200.0f, to});
        Settle();
        ExpectAtRest(1);
        Clear();
    }
}

TEST_F(SliderTest, ADragTowardsThePreviousPictureTurnsBackOnceTheMiddleOneHasShrunk) {
    Start(3);
    slider->Show("P2");
    // 100 px is 5 % of the width: the middle picture shrinks to 97.4 %, below 98 %.
    Drag({600.0f, 700.0f});
    EXPECT_FLOAT_EQ(FrontX(), 100.0f - Width);
    Settle();
    ExpectAtRest(1);
    // 30 px leaves it at 99.2 %: it springs back.
    Drag({600.0f, 630.0f});
    Settle();
    ExpectAtRest(1);
}

TEST_F(SliderTest, DraggingPastTheEndsMovesNothing) {
    Start(2);
    Drag({600.0f, 900.0f}, false);  // towards the previous picture, on the first
    EXPECT_EQ(slider->LastDragDirection, FullImageSlider::None);
    EXPECT_FLOAT_EQ(MiddleX(), 0.0f);
    EXPECT_FLOAT_EQ(MiddleScale(), 1.0f);
    EXPECT_FLOAT_EQ(FrontX(), -Width);
    slider->OnEndDrag();
    Settle();
    ExpectAtRest(0);

    slider->Show("P1");
    Drag({900.0f, 300.0f}, false);  // towards the next picture, on the last
    EXPECT_EQ(slider->LastDragDirection, FullImageSlider::None);
    EXPECT_FLOAT_EQ(MiddleX(), 0.0f);
    slider->OnEndDrag();
    Settle();
    ExpectAtRest(1);
}

// A drag towards the previous picture whose last step moves only up or down (or not at all)
// must still turn back: calling that step "left" would turn to the next picture instead.
TEST_F(SliderTest, AStepWithNoSidewaysMotionKeepsTheDirection) {
    Start(3);
    slider->Show("P1");
    Drag({600.0f, 800.0f, 800.0f, 800.0f});
    Settle();
    ExpectAtRest(0);
    // And towards the next picture the same way.
    Drag({800.0f, 500.0f, 500.0f});
    Settle();
    ExpectAtRest(1);
}

TEST_F(SliderTest, ADragLongerThanTheScreenCountsAsOneWidth) {
    Start(3);
    Drag({1900.0f, 10.0f, -3000.0f, -9000.0f}, false);
    EXPECT_FLOAT_EQ(slider->MiddleMoveAmount, -Width);
    EXPECT_FLOAT_EQ(MiddleX(), -Width);
    EXPECT_FLOAT_EQ(slider->BackSlide->GetTransform().localScale.x, 1.0f);
    EXPECT_FLOAT_EQ(slider->BackSlideCanvas->alpha, 1.0f);
    slider->OnEndDrag();
    Settle();
    ExpectAtRest(1);

    Drag({0.0f, 5000.0f, 9000.0f}, false);
    EXPECT_FLOAT_EQ(slider->MiddleMoveAmount, Width);
    EXPECT_FLOAT_EQ(FrontX(), 0.0f);
    EXPECT_FLOAT_EQ(MiddleScale(), 0.5f);
    EXPECT_GE(slider->MiddleSlideCanvas->alpha, 0.0f);
    slider->OnEndDrag();
    Settle();
    ExpectAtRest(0);
}

TEST_F(SliderTest, TapsTurnThePagesAndHideTheArrows) {
    Start(3);
    Tap(1500.0f);  // the right half
    EXPECT_TRUE(slider->Busy);
    EXPECT_FALSE(slider->NextArrow->ActiveSelf());
    EXPECT_FALSE(slider->PrevArrow->ActiveSelf());
    Settle();
    ExpectAtRest(1);
    Tap(400.0f);  // the left half
    Settle();
    ExpectAtRest(0);
    // The middle column belongs to the right half: 960 is not left of 1920 / 2.
    Tap(960.0f);
    Settle();
    ExpectAtRest(1);
}

TEST_F(SliderTest, ATapAtAnEndOnlyHidesTheArrows) {
    Start(2);
    Tap(300.0f);
    EXPECT_FALSE(slider->Busy);
    EXPECT_FALSE(slider->NextArrow->ActiveSelf());
    Settle();
    ExpectAtRest(0);
    slider->Show("P1");
    Tap(1700.0f);
    Settle();
    ExpectAtRest(1);
}

TEST_F(SliderTest, TapsAndDragsWaitForTheSlideTheyStartedToEnd) {
    Start(4);
    Tap(1500.0f);
    runner.RunFrames(3);
    ASSERT_TRUE(slider->Busy);
    Tap(1500.0f);
    Drag({1500.0f, 200.0f});
    Settle();
    ExpectAtRest(1);
    Tap(1500.0f);
    Settle();
    ExpectAtRest(2);
}

TEST_F(SliderTest, APictureOutsideTheGalleryAndAnEmptyGalleryDoNoHarm) {
    Start(2);
    Log::Clear();
    slider->Show("NotInTheGallery");
    ExpectAtRest(0);
    EXPECT_TRUE(Log::Contains("not in the gallery"));
    Clear();

    Start(0);
    Tap(1500.0f);
    Tap(100.0f);
    Drag({1500.0f, 100.0f});
    Drag({100.0f, 1500.0f});
    slider->OnSlideTweenComplete();
    Settle();
    EXPECT_EQ(slider->CurrentIndex, 0);
    EXPECT_FALSE(slider->Busy);
    EXPECT_EQ(slider->CurrentPicture(), "");
}

// Whatever a player does, in whatever order, the gallery comes to rest on a picture it has, with
// every holder back in place, and each gesture turns at most one page.
TEST_F(SliderTest, RandomGesturesNeverWedgeTheGallery) {
    std::mt19937 random(20261225);
    for (int round = 0; round < 20; ++round) {
        const int count = 1 + static_cast<int>(random() % 5);
        Start(count);
        for (int step = 0; step < 60; ++step) {
            const int before = slider->CurrentIndex;
            std::uniform_real_distribution<float> x(-200.0f, 2100.0f);
            const unsigned gesture = random() % 4;
            switch (gesture) {
                case 0:
                    Tap(x(random));
                    break;
                case 1: {
                    const float from = x(random);
                    const float mid = random() % 2 ? from : x(random);  // some steps do not move
                    Drag({from, mid, x(random), mid}, random() % 5 != 0);
                    break;
                }
                case 2:
                    slider->Show(random() % 3 ? slider->Images[random() % slider->Images.size()] : "Nowhere");
                    break;
                default:
                    break;
            }
            runner.RunFrames(static_cast<int>(random() % 20));
            if (!slider->Busy && !slider->DragStarted) {
                ASSERT_GE(slider->CurrentIndex, 0);
                ASSERT_LT(slider->CurrentIndex, count);
            }
            if (gesture != 2) {
                ASSERT_LE(std::abs(slider->CurrentIndex - before), 1)
                    << "round " << round << " step " << step;
            }
        }
        if (slider->DragStarted) {
            slider->OnEndDrag();
        }
        Settle();
        ExpectAtRest(slider->CurrentIndex);
        Clear();
    }
}

}  // namespace
}  // namespace kestrava::testing
