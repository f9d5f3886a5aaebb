#include "engine/RenderScaleController.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace kestrava {
namespace {

constexpr float Ceiling = 0.75f;

// A pretend machine: how long a frame drawn at a scale takes, in milliseconds. No real clock.
using Machine = std::function<double(float scale)>;
// What smoothing the edges adds to a frame on it.
constexpr double EdgesCost = 3.0;

// Runs `frames` frames on `machine` and returns the scale each was drawn at.
std::vector<float> Play(RenderScaleController& controller, const Machine& machine, int frames,
                        float ceiling = Ceiling) {
    std::vector<float> scales;
    for (int i = 0; i < frames; ++i) {
        const float scale = controller.Scale(ceiling);
        scales.push_back(scale);
        controller.NoteFrame(machine(scale) + (controller.SmoothEdges() ? EdgesCost : 0.0));
    }
    return scales;
}

int Changes(const std::vector<float>& scales, std::size_t from = 0) {
    int changes = 0;
    for (std::size_t i = from + 1; i < scales.size(); ++i) {
        changes += scales[i] != scales[i - 1] ? 1 : 0;
    }
    return changes;
}

// Fixed work (the HUD, the upscale) plus the scene's pixels, which go with the scale squared.
Machine Loaded(double fixed, double scene) {
    return [=](float s) { return fixed + scene * static_cast<double>(s) * static_cast<double>(s); };
}

TEST(RenderScaleController, SlowFramesStepDownUntilTheyFitAndQuickOnesBringTheCeilingBack) {
    RenderScaleController controller;
    EXPECT_FALSE(controller.SmoothEdges()) << "the smoothing waits until the frames show room for it";
    EXPECT_FLOAT_EQ(controller.Scale(Ceiling), Ceiling);
    // A busy machine: 13 ms at 0.75 is slow; one step down (11.8 ms) fits and is not quick.
    std::vector<float> busy = Play(controller, Loaded(4.0, 16.0), 600);
    EXPECT_FLOAT_EQ(busy.front(), Ceiling);
    EXPECT_NEAR(busy.back(), 0.70f, 1e-4f);
    EXPECT_FALSE(controller.SmoothEdges());
    EXPECT_EQ(Changes(busy, 60), 0) << "it settles where the frames fit, without flickering";

    // A far slower machine goes down to the floor and no further, several steps at a time.
    std::vector<float> crawling = Play(controller, Loaded(10.0, 30.0), 600);
    EXPECT_NEAR(crawling.back(), 0.5f, 1e-4f);
    EXPECT_NEAR(crawling[20], 0.5f, 1e-4f) << "the slow frames are few";
    for (float scale : crawling) {
        EXPECT_GE(scale, 0.5f - 1e-4f);
    }

    // The load eases: back up step by step to the game's ceiling, never past it; 7.6 ms a frame
    // leaves no room for the smoothing.
    std::vector<float> eased = Play(controller, Loaded(3.0, 8.0), 2000);
    EXPECT_FLOAT_EQ(eased.back(), Ceiling);
    for (float scale : eased) {
        EXPECT_LE(scale, Ceiling);
    }
    EXPECT_FALSE(controller.SmoothEdges());
    // The load goes away: 5.4 ms, and the edges are smoothed (8.4 ms with them: it stays so).
    const std::vector<float> idle = Play(controller, Loaded(2.0, 6.0), 400);
    EXPECT_TRUE(controller.SmoothEdges());
    EXPECT_EQ(Changes(idle), 0);
    // A higher ceiling from the game is followed up, a lower one at once.
    EXPECT_FLOAT_EQ(Play(controller, Loaded(2.0, 6.0), 1000, 1.0f).back(), 1.0f);
    EXPECT_FLOAT_EQ(Play(controller, Loaded(2.0, 6.0), 1, 0.6f).back(), 0.6f);
}

TEST(RenderScaleController, ALoneSpikeOrAGameCeilingUnderTheFloorChangesNothing) {
    RenderScaleController controller;
    int frame = 0;
    // A shader compiled on first use, a scene's loading: one long frame now and then.
    const std::vector<float> spiky = Play(
        controller, [&frame](float) { return ++frame % 100 == 50 ? 60.0 : 7.0; }, 1000);
    EXPECT_EQ(Changes(spiky), 0);
    EXPECT_FLOAT_EQ(spiky.back(), Ceiling);

    // The game asked for less than the floor: it gets what it asked, however slow the frames.
    const std::vector<float> low = Play(
        controller, [](float) { return 40.0; }, 300, 0.4f);
    for (float scale : low) {
        EXPECT_FLOAT_EQ(scale, 0.4f);
    }
}

TEST(RenderScaleController, AStepUpThatMustBeTakenBackWaitsLongerEachTime) {
    RenderScaleController controller;
    // Quick at 0.70, slow at 0.75: every try at the ceiling fails.
    const Machine edge = [](float s) { return s > 0.725f ? 14.0 : 7.0; };
    const std::vector<float> scales = Play(controller, edge, 6000);
    std::vector<int> tries;
    for (std::size_t i = 1; i < scales.size(); ++i) {
        if (scales[i] > scales[i - 1] && scales[i] == Ceiling) {
            tries.push_back(static_cast<int>(i));
        }
    }
    ASSERT_GE(tries.size(), 3u);
    // 6,000 frames (100 s) try the ceiling a handful of times, not once every 1.5 s.
    EXPECT_LE(tries.size(), 8u);
    for (std::size_t i = 2; i < tries.size(); ++i) {
        EXPECT_GE(tries[i] - tries[i - 1], tries[i - 1] - tries[i - 2]) << "try " << i;
    }
    EXPECT_GT(tries.back() - tries[tries.size() - 2], 4 * (tries[1] - tries[0]));
}

}  // namespace
}  // namespace kestrava
