#include "platform/desktop/DesktopInput.h"

#include <gtest/gtest.h>

#include <SDL2/SDL_events.h>
#include <SDL2/SDL_touch.h>

#include <optional>
#include <string>
#include <vector>

#include "arena/Arena.h"
#include "common/BareArena.h"
#include "common/HeadlessWorld.h"
#include "common/HeroCallRecorder.h"
#include "engine/Input.h"
#include "engine/Platform.h"
#include "engine/World.h"
#include "hero/HeroInputController.h"
#include "save/Common.h"

// The window's events, made by hand (no window is needed), as the game's input model sees them.
namespace kestrava {
namespace {

SDL_Event MouseButton(bool down, int x, int y, Uint32 which = 0, Uint8 button = SDL_BUTTON_LEFT) {
    SDL_Event event{};
    event.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
    event.button.which = which;
    event.button.button = button;
    event.button.x = x;
    event.button.y = y;
    return event;
}

SDL_Event MouseMotion(int x, int y, Uint32 which = 0) {
    SDL_Event event{};
    event.type = SDL_MOUSEMOTION;
    event.motion.which = which;
    event.motion.x = x;
    event.motion.y = y;
    return event;
}

SDL_Event FingerEvent(Uint32 type, SDL_FingerID finger, float x, float y, SDL_TouchID device = 7) {
    SDL_Event event{};
    event.type = type;
    event.tfinger.touchId = device;
    event.tfinger.fingerId = finger;
    event.tfinger.x = x;
    event.tfinger.y = y;
    return event;
}

SDL_Event KeyEvent(bool down, SDL_Keycode key) {
    SDL_Event event{};
    event.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    event.key.keysym.sym = key;
    return event;
}

SDL_Event WindowEvent(SDL_WindowEventID what) {
    SDL_Event event{};
    event.type = SDL_WINDOWEVENT;
    event.window.event = static_cast<Uint8>(what);
    return event;
}

SDL_Event FocusLost() { return WindowEvent(SDL_WINDOWEVENT_FOCUS_LOST); }

SDL_Event AppEvent(SDL_EventType type) {
    SDL_Event event{};
    event.type = type;
    return event;
}

// A window of 640×360 units drawn at 1280×720 pixels (a screen that scales by two).
class WindowInput : public ::testing::Test {
protected:
    WindowInput() { desktop.SetWindowSize(640, 360, 1280, 720); }

    // One frame: the events since the last one, then what the game reads.
    const Input& Frame(std::initializer_list<SDL_Event> events = {}) {
        for (const SDL_Event& event : events) {
            desktop.Feed(event);
        }
        input.BeginFrame();
        desktop.Fill(input);
        return input;
    }

    DesktopInput desktop;
    Input input;
};

TEST_F(WindowInput, AMouseDragIsOneFingerInPixelsFromTheBottomLeft) {
    const Input& down = Frame({MouseButton(true, 100, 59)});
    ASSERT_EQ(down.TouchCount(), 1u);
    EXPECT_EQ(down.GetTouch(0).phase, TouchPhase::Began);
    EXPECT_EQ(down.GetTouch(0).position, (Vec2{200.0f, 600.0f}));
    EXPECT_TRUE(down.PointerDown());
    EXPECT_EQ(down.ScreenSize(), (Vec2{1280.0f, 720.0f}));
    const int finger = down.GetTouch(0).fingerId;

    // Upwards on the screen is downwards in window units.
    const Input& moved = Frame({MouseMotion(105, 49), MouseMotion(110, 39)});
    ASSERT_EQ(moved.TouchCount(), 1u);
    EXPECT_EQ(moved.GetTouch(0).fingerId, finger);
    EXPECT_EQ(moved.GetTouch(0).phase, TouchPhase::Moved);
    EXPECT_EQ(moved.GetTouch(0).deltaPosition, (Vec2{20.0f, 40.0f}));
    EXPECT_EQ(moved.PointerDelta(), (Vec2{20.0f, 40.0f}));
    EXPECT_TRUE(moved.PointerHeld());

    EXPECT_EQ(Frame().GetTouch(0).phase, TouchPhase::Stationary);

    const Input& up = Frame({MouseButton(false, 110, 39)});
    ASSERT_EQ(up.TouchCount(), 1u);
    EXPECT_EQ(up.GetTouch(0).phase, TouchPhase::Ended);
    EXPECT_TRUE(up.PointerUp());
    EXPECT_EQ(Frame().TouchCount(), 0u);

    // Moving the mouse with no button held touches nothing; nor does the right button.
    EXPECT_EQ(Frame({MouseMotion(300, 300), MouseButton(true, 300, 300, 0, SDL_BUTTON_RIGHT)}).TouchCount(),
              0u);
}

TEST_F(WindowInput, RealFingersKeepTheirOwnIdsAndTheMouseSDLMakesOfThemIsIgnored) {
    const Input& first = Frame(
        {FingerEvent(SDL_FINGERDOWN, 11, 0.25f, 0.75f), MouseButton(true, 160, 270, SDL_TOUCH_MOUSEID)});
    ASSERT_EQ(first.TouchCount(), 1u);
    EXPECT_EQ(first.GetTouch(0).position, (Vec2{320.0f, 180.0f}));
    const int a = first.GetTouch(0).fingerId;

    const Input& second = Frame({FingerEvent(SDL_FINGERDOWN, 12, 0.75f, 0.25f)});
    ASSERT_EQ(second.TouchCount(), 2u);
    EXPECT_EQ(second.GetTouch(0).phase, TouchPhase::Stationary);
    EXPECT_EQ(second.GetTouch(1).phase, TouchPhase::Began);
    EXPECT_NE(second.GetTouch(1).fingerId, a);
    EXPECT_EQ(second.PointerPosition(), (Vec2{320.0f, 180.0f}));  // the first finger leads

    const Input& lifted =
        Frame({FingerEvent(SDL_FINGERMOTION, 11, 0.30f, 0.75f), MouseMotion(190, 270, SDL_TOUCH_MOUSEID),
               FingerEvent(SDL_FINGERUP, 11, 0.30f, 0.75f)});
    ASSERT_EQ(lifted.TouchCount(), 2u);
    EXPECT_EQ(lifted.GetTouch(0).phase, TouchPhase::Ended);
    EXPECT_EQ(lifted.GetTouch(0).deltaPosition.x, 64.0f);
    EXPECT_TRUE(lifted.PointerUp());

    const Input& after = Frame();
    ASSERT_EQ(after.TouchCount(), 1u);
    EXPECT_EQ(after.GetTouch(0).position, (Vec2{960.0f, 540.0f}));
}

TEST_F(WindowInput, AClickOrAKeyPressQuickerThanAFrameStillGoesDownBeforeItGoesUp) {
    const Input& down = Frame({MouseButton(true, 10, 10), MouseButton(false, 10, 10), KeyEvent(true, SDLK_UP),
                               KeyEvent(false, SDLK_UP)});
    ASSERT_EQ(down.TouchCount(), 1u);
    EXPECT_EQ(down.GetTouch(0).phase, TouchPhase::Began);
    EXPECT_TRUE(down.PointerDown());
    EXPECT_TRUE(down.KeyDown(Key::Up));

    const Input& up = Frame();
    ASSERT_EQ(up.TouchCount(), 1u);
    EXPECT_EQ(up.GetTouch(0).phase, TouchPhase::Ended);
    EXPECT_TRUE(up.PointerUp());
    EXPECT_TRUE(up.KeyUp(Key::Up));
    EXPECT_FALSE(up.KeyHeld(Key::Up));
}

TEST_F(WindowInput, ArrowsAndEscapeAreHeldUntilReleasedAndLosingTheWindowLetsGoOfEverything) {
    const Input& pressed =
        Frame({KeyEvent(true, SDLK_LEFT), KeyEvent(true, SDLK_ESCAPE), KeyEvent(true, SDLK_a)});
    EXPECT_TRUE(pressed.KeyDown(Key::Left));
    EXPECT_TRUE(pressed.KeyDown(Key::Escape));
    EXPECT_FALSE(pressed.KeyHeld(Key::Right));

    const Input& held = Frame({KeyEvent(false, SDLK_ESCAPE), MouseButton(true, 20, 20)});
    EXPECT_TRUE(held.KeyHeld(Key::Left));
    EXPECT_FALSE(held.KeyDown(Key::Left));
    EXPECT_TRUE(held.KeyUp(Key::Escape));

    // The player switches to another window with the arrow and the button still down.
    const Input& lost = Frame({FocusLost()});
    EXPECT_TRUE(lost.KeyUp(Key::Left));
    ASSERT_EQ(lost.TouchCount(), 1u);
    EXPECT_EQ(lost.GetTouch(0).phase, TouchPhase::Canceled);
    EXPECT_FALSE(lost.PointerHeld());
    // The release that comes back later belongs to no finger.
    EXPECT_EQ(Frame({MouseButton(false, 20, 20)}).TouchCount(), 0u);
}

TEST_F(WindowInput, LosingTheFocusOrTheScreenSendsTheGameToTheBackgroundUntilBothAreBack) {
    const auto away = [this](std::initializer_list<SDL_Event> events) {
        return !Frame(events).InForeground();
    };
    EXPECT_FALSE(away({})) << "a new window is in front until it hears otherwise";

    EXPECT_TRUE(away({FocusLost()}));
    EXPECT_TRUE(away({}));
    EXPECT_FALSE(away({WindowEvent(SDL_WINDOWEVENT_FOCUS_GAINED)}));

    // Minimised while away: restoring the window is not enough, the focus must come back too.
    EXPECT_TRUE(away({FocusLost(), WindowEvent(SDL_WINDOWEVENT_MINIMIZED)}));
    EXPECT_TRUE(away({WindowEvent(SDL_WINDOWEVENT_RESTORED)}));
    EXPECT_FALSE(away({WindowEvent(SDL_WINDOWEVENT_FOCUS_GAINED)}));

    // Hidden and shown again before a frame saw it: it still went away, for one frame.
    EXPECT_TRUE(away({WindowEvent(SDL_WINDOWEVENT_HIDDEN), WindowEvent(SDL_WINDOWEVENT_SHOWN)}));
    EXPECT_FALSE(away({}));

    // A phone's system sends the whole application away and back.
    EXPECT_TRUE(away({AppEvent(SDL_APP_WILLENTERBACKGROUND)}));
    EXPECT_TRUE(away({AppEvent(SDL_APP_DIDENTERBACKGROUND)}));
    EXPECT_FALSE(away({AppEvent(SDL_APP_DIDENTERFOREGROUND)}));

    // A demo the bot plays stays in front wherever the focus goes, and leaves it when told.
    desktop.SetAlwaysInFront(true);
    EXPECT_FALSE(away({FocusLost(), WindowEvent(SDL_WINDOWEVENT_MINIMIZED)}));
    desktop.SetAlwaysInFront(false);
    EXPECT_TRUE(away({}));
}

TEST_F(WindowInput, ScriptedFingersArriveBesideTheMouseAndTheScreenSaysItsDotsPerInch) {
    desktop.SetDpi(0.0f);
    const int bot = desktop.FingerDown({900.0f, 100.0f});
    const Input& both = Frame({MouseButton(true, 10, 10)});
    ASSERT_EQ(both.TouchCount(), 2u);
    EXPECT_EQ(both.GetTouch(0).fingerId, bot);
    EXPECT_EQ(both.Dpi(), DesktopInput::FallbackDpi);
    desktop.FingerMove(bot, {900.0f, 300.0f});
    desktop.FingerUp(bot);
    const Input& swiped = Frame();
    EXPECT_EQ(swiped.GetTouch(0).phase, TouchPhase::Ended);
    EXPECT_EQ(swiped.GetTouch(0).deltaPosition, (Vec2{0.0f, 200.0f}));

    desktop.SetDpi(96.0f);
    EXPECT_EQ(Frame().Dpi(), 96.0f);
    EXPECT_EQ(desktop.ScreenSize(), (Vec2{1280.0f, 720.0f}));
}

// The hero's input on a bare arena, fed by the window's events as the desktop game feeds it.
class WindowSwipes : public testing::HeadlessWorld {
protected:
    class WindowHooks : public FrameHooks {
    public:
        explicit WindowHooks(DesktopInput& desktop) : desktop_(desktop) {}
        void PollInput(Input& input) override { desktop_.Fill(input); }
        void Render(World&) override {}

    private:
        DesktopInput& desktop_;
    };

    WindowSwipes() {
        desktop.SetWindowSize(640, 360, 1280, 720);
        world.SetHooks(&hooks);
        Common::Reset();
        Common::Attach(world);
        {
            World::BuildScope scope(world);
            bare.emplace(world);
            bare->arena->TutorialEnabled = false;
            hero = &bare->hero->AddComponent<testing::HeroCallRecorder>();
            controller = &bare->hero->AddComponent<HeroInputController>();
        }
        world.Frame(1.0 / 60.0);
        controller->SetMovementEnabled(true);
        hero->calls.clear();
    }
    ~WindowSwipes() override {
        world.SetHooks(nullptr);
        Common::Reset();
    }

    DesktopInput desktop;
    WindowHooks hooks{desktop};
    std::optional<testing::BareArena> bare;
    testing::HeroCallRecorder* hero = nullptr;
    HeroInputController* controller = nullptr;
};

struct WindowFlick {
    const char* name;
    std::vector<std::vector<SDL_Event>> frames;  // the events that come before each frame
};

void PrintTo(const WindowFlick& c, std::ostream* out) { *out << c.name; }

class WindowFlicks : public WindowSwipes, public ::testing::WithParamInterface<WindowFlick> {};

// An upward flick with the mouse or a finger, from touch-down to lift within one frame or two,
// strikes: 50 window units are 100 pixels, 0.625 inch at the fallback dots per inch, and a tenth
// of the window's height is 72 pixels, 0.45 inch.
TEST_P(WindowFlicks, AnUpwardFlickWithinOneOrTwoFramesStrikes) {
    for (const std::vector<SDL_Event>& frame : GetParam().frames) {
        for (const SDL_Event& event : frame) {
            desktop.Feed(event);
        }
        world.Frame(1.0 / 60.0);
    }
    world.Frame(1.0 / 60.0);
    EXPECT_EQ(hero->calls, (std::vector<std::string>{"StartAttackJump", "StopIfWalking"}));
}

INSTANTIATE_TEST_SUITE_P(
    MouseAndTouch, WindowFlicks,
    ::testing::Values(
        WindowFlick{"MouseWithinOneFrame",
                    {{MouseButton(true, 320, 200), MouseMotion(320, 170), MouseMotion(321, 150),
                      MouseButton(false, 321, 150)}}},
        WindowFlick{"MouseOverTwoFrames",
                    {{MouseButton(true, 320, 200), MouseMotion(320, 190)},
                     {MouseMotion(321, 150), MouseButton(false, 321, 150)}}},
        WindowFlick{
            "TouchWithinOneFrame",
            {{FingerEvent(SDL_FINGERDOWN, 3, 0.5f, 0.6f), FingerEvent(SDL_FINGERMOTION, 3, 0.5f, 0.55f),
              FingerEvent(SDL_FINGERMOTION, 3, 0.5f, 0.5f), FingerEvent(SDL_FINGERUP, 3, 0.5f, 0.5f)}}},
        WindowFlick{
            "TouchOverTwoFrames",
            {{FingerEvent(SDL_FINGERDOWN, 3, 0.5f, 0.6f)},
             {FingerEvent(SDL_FINGERMOTION, 3, 0.5f, 0.5f), FingerEvent(SDL_FINGERUP, 3, 0.5f, 0.5f)}}}),
    [](const ::testing::TestParamInfo<WindowFlick>& param) { return std::string(param.param.name); });

}  // namespace
}  // namespace kestrava
