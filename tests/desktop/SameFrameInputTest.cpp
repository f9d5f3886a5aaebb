#include <SDL2/SDL.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "arena/Arena.h"
#include "engine/Animator.h"
#include "engine/Log.h"
#include "engine/World.h"
#include "hero/HeroScript.h"
#include "platform/desktop/DesktopApplication.h"
#include "platform/desktop/DesktopRunner.h"
#include "platform/desktop/DesktopScreenCapture.h"
#include "platform/desktop/DesktopWindow.h"
#include "platform/desktop/render/GlRenderer.h"
#include "save/Common.h"
#include "save/SceneNames.h"
#include "scenes/Scenes.h"

// A swipe reaches the hero in the frame that takes it from the window, and that frame's picture
// already shows the strike: the whole desktop path, from SDL's event queue through the desktop
// input, the frame, the hero and the renderer, with no frame of delay anywhere.
namespace kestrava {
namespace {

constexpr SDL_TouchID Touchscreen = 7;
constexpr SDL_FingerID Finger = 3;

void PushFinger(Uint32 type, float x, float yFromTop) {
    SDL_Event event{};
    event.type = type;
    event.tfinger.touchId = Touchscreen;
    event.tfinger.fingerId = Finger;
    event.tfinger.x = x;
    event.tfinger.y = yFromTop;
    event.tfinger.pressure = type == SDL_FINGERUP ? 0.0f : 1.0f;
    SDL_PushEvent(&event);
}

// A match in the desktop window, driven frame by frame at a fixed 1/60 s by the desktop runner's
// own input and render steps, so that two runs with the same input draw the same pictures.
class DesktopMatch {
public:
    explicit DesktopMatch(DesktopWindow& window)
        : application_(window), capture_([this] { return renderer_->LastFrame(); }) {
        Common::Reset();
        Common::Attach(world_);
        RegisterScenes(world_);
        std::string error;
        renderer_ = std::make_unique<GlRenderer>();
        ready_ = renderer_->Initialise(error);
        EXPECT_TRUE(ready_) << error;
        world_.LoadSceneNow(SceneNames::Game);
        runner_ = std::make_unique<DesktopRunner>(world_, window, *renderer_, application_, capture_);
        Frames(3);  // the scene has started
        // A hero past the walking lesson with a full meter, whose strike is always the leap.
        Arena::instance->WalkTutorialDone = true;
        hero_ = world_.FindComponent<HeroScript>();
        hero_->CurrentPower = 1.0f;
        hero_->AttackTypeVariation = 1.0f;
        Frames(2);
    }
    ~DesktopMatch() {
        runner_.reset();
        Common::Reset();
    }
    DesktopMatch(const DesktopMatch&) = delete;
    DesktopMatch& operator=(const DesktopMatch&) = delete;

    // Runs frames; the window's own events (focus, exposure) are dropped before each, so that
    // only what the test pushes reaches the game.
    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            // Other tests' windows on the same display take the focus now and then, and a match
            // whose window lost it pauses itself: only the fingers the test pushes count here.
            SDL_PumpEvents();
            SDL_FlushEvent(SDL_WINDOWEVENT);
            world_.Frame(1.0 / 60.0);
        }
    }
    static void DropWindowEvents() {
        SDL_PumpEvents();
        SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    }

    HeroScript& Hero() { return *hero_; }
    Picture LastFrame() const { return renderer_->LastFrame(); }
    bool Ready() const { return ready_; }

private:
    World world_{11};
    DesktopApplication application_;
    std::unique_ptr<GlRenderer> renderer_;
    DesktopScreenCapture capture_;
    std::unique_ptr<DesktopRunner> runner_;
    HeroScript* hero_ = nullptr;
    bool ready_ = false;
};

// Pixels that differ clearly between two pictures of the same size.
int Differing(const Picture& a, const Picture& b) {
    int count = 0;
    for (std::size_t i = 0; i + 3 < a.rgba.size() && i + 3 < b.rgba.size(); i += 4) {
        const int d = std::abs(a.rgba[i] - b.rgba[i]) + std::abs(a.rgba[i + 1] - b.rgba[i + 1]) +
                      std::abs(a.rgba[i + 2] - b.rgba[i + 2]);
        count += d > 30 ? 1 : 0;
    }
    return count;
}

// What a match showed on the frame the finger touched down and on the next, when it lifted.
struct Story {
    std::string stateAtTouch;
    Picture atTouch;
    std::string stateAtLift;
    std::string animationAtLift;
    Picture atLift;
};

// A match whose finger touches down low in the middle and, a frame later, lifts: after a flick a
// third of the window upwards, or where it was.
Story Play(DesktopWindow& window, bool flick) {
    DesktopMatch match(window);
    Story story;
    if (!match.Ready()) {
        return story;
    }
    DesktopMatch::DropWindowEvents();
    PushFinger(SDL_FINGERDOWN, 0.5f, 0.8f);
    match.Frames(1);
    story.stateAtTouch = match.Hero().State;
    story.atTouch = match.LastFrame();
    DesktopMatch::DropWindowEvents();
    if (flick) {
        PushFinger(SDL_FINGERMOTION, 0.5f, 0.45f);
        PushFinger(SDL_FINGERUP, 0.5f, 0.45f);
    } else {
        PushFinger(SDL_FINGERUP, 0.5f, 0.8f);
    }
    match.Frames(1);
    story.stateAtLift = match.Hero().State;
    story.animationAtLift = std::string(match.Hero().Anim->CurrentStateName());
    story.atLift = match.LastFrame();
    return story;
}

TEST(SameFrameInput, ASwipeFromTheWindowStrikesInTheFrameThatTakesItAndThatFrameShowsIt) {
    Log::SetEchoToStderr(false);
    // The window stays open until the process ends, as the render tests' context does: closing it
    // unloads the GL driver, whose cached allocations the leak checker could then no longer tell
    // from ours.
    static DesktopWindow* const open = new DesktopWindow;
    DesktopWindow& window = *open;
    std::string error;
    if (!window.IsOpen() && !window.Open({1280, 720, false, "same-frame input"}, error)) {
        GTEST_SKIP() << "needs a display: " << error;
    }
    // Two matches alike in everything but the flick.
    const Story struck = Play(window, true);
    const Story control = Play(window, false);
    ASSERT_FALSE(struck.atLift.rgba.empty());
    ASSERT_FALSE(control.atLift.rgba.empty());

    EXPECT_EQ(struck.stateAtTouch, "idle") << "a touch alone is no strike";
    EXPECT_EQ(Differing(struck.atTouch, control.atTouch), 0) << "the two matches drew alike so far";
    // The frame that takes the flick from the window has the hero striking, its animation out of
    // the idle already, and draws it: its picture is no longer the control's.
    EXPECT_EQ(struck.stateAtLift, "attacking");
    EXPECT_EQ(control.stateAtLift, "idle");
    EXPECT_NE(struck.animationAtLift, control.animationAtLift);
    EXPECT_GT(Differing(struck.atLift, control.atLift), 200);
}

}  // namespace
}  // namespace kestrava
