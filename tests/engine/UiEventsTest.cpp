// Taps and drags of UI elements, from the primary pointer through the event system.
#include "engine/ui/UiEvents.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "common/HeadlessWorld.h"
#include "engine/ui/Backdrop.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerTrigger.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace kestrava {
namespace {

// The screen's controller: writes down every operation the controls call, in order.
class Controller : public Component {
public:
    KESTRAVA_COMPONENT(Controller)

    std::vector<std::string> calls;
    std::vector<float> dragX;  // the pointer's x at each drag step, as the gallery reads it

    void PlayButtonClicked() { calls.emplace_back("PlayButtonClicked"); }
    void BackToMenu() { calls.emplace_back("BackToMenu"); }
    void OnTap() { calls.emplace_back("OnTap"); }
    void OnBeginDrag() { calls.emplace_back("OnBeginDrag"); }
    void OnDragging() {
        calls.emplace_back("OnDragging");
        dragX.push_back(GetInput().PointerPosition().x);
    }
    void OnEndDrag() { calls.emplace_back("OnEndDrag"); }

    const MessageTable& Messages() const override {
        static const MessageTable table(Component::Messages(),
                                        {
                                            Receive<&Controller::PlayButtonClicked>("PlayButtonClicked"),
                                            Receive<&Controller::BackToMenu>("BackToMenu"),
                                            Receive<&Controller::OnTap>("OnTap"),
                                            Receive<&Controller::OnBeginDrag>("OnBeginDrag"),
                                            Receive<&Controller::OnDragging>("OnDragging"),
                                            Receive<&Controller::OnEndDrag>("OnEndDrag"),
                                        });
        return table;
    }
};

// A handler written in code, recording what it hears.
class Recorder : public Component, public PointerHandler {
public:
    KESTRAVA_COMPONENT(Recorder)
    std::vector<std::string> heard;
    std::vector<PointerEvent> events;
    void OnPointerDown(const PointerEvent& e) override { Note("down", e); }
    void OnPointerUp(const PointerEvent& e) override { Note("up", e); }
    void OnPointerClick(const PointerEvent& e) override { Note("click", e); }
    void OnBeginDrag(const PointerEvent& e) override { Note("begin", e); }
    void OnDrag(const PointerEvent& e) override { Note("drag", e); }
    void OnEndDrag(const PointerEvent& e) override { Note("end", e); }

private:
    void Note(const char* what, const PointerEvent& e) {
        heard.emplace_back(what);
        events.push_back(e);
    }
};

class UiEventsTest : public testing::HeadlessWorld {
protected:
    UiEventsTest() {
        events = &eventSystem.AddComponent<UiEvents>();
        canvasObject.AddComponent<RectTransform>();
        canvasObject.AddComponent<Canvas>();
        controller = &controllerObject.AddComponent<Controller>();
    }

    // A UI element centred on `center` with `size`: in pixels from the screen's lower-left corner
    // (full HD, where pixels are canvas units) directly under a canvas, else from its parent's centre.
    GameObject& Box(const char* name, Vec2 center, Vec2 size, GameObject* parent = nullptr) {
        GameObject& object = world.CreateObject(name, parent ? parent : &canvasObject);
        RectTransform& rect = object.AddComponent<RectTransform>();
        const bool onCanvas = object.GetTransform().Parent()->GetGameObject().GetComponent<Canvas>();
        rect.SetAnchor(onCanvas ? Vec2{0, 0} : Vec2{0.5f, 0.5f});
        rect.SetAnchoredPosition(center);
        rect.sizeDelta = size;
        return object;
    }
    // A button with a picture, calling `operation` on the controller.
    Button& MakeButton(const char* name, Vec2 center, Vec2 size, const char* operation,
                       GameObject* parent = nullptr) {
        GameObject& object = Box(name, center, size, parent);
        object.AddComponent<Image>();
        Button& button = object.AddComponent<Button>();
        button.operation = operation;
        button.target = &controllerObject;
        return button;
    }

    void Tap(Vec2 at) {
        const int finger = runner.FingerDown(at);
        runner.RunFrames(1);
        runner.FingerUp(finger);
        runner.RunFrames(1);
    }
    // Presses at the first point, moves through the others one frame each, lifts at the last.
    void Stroke(const std::vector<Vec2>& path) {
        const int finger = runner.FingerDown(path.front());
        runner.RunFrames(1);
        for (std::size_t i = 1; i < path.size(); ++i) {
            runner.FingerMove(finger, path[i]);
            runner.RunFrames(1);
        }
        runner.FingerUp(finger);
        runner.RunFrames(1);
    }
    std::vector<std::string> TakeCalls() {
        std::vector<std::string> taken;
        taken.swap(controller->calls);
        return taken;
    }

    GameObject& eventSystem = world.CreateObject("EventSystem");
    GameObject& canvasObject = world.CreateObject("Canvas");
    GameObject& controllerObject = world.CreateObject("Menu");
    UiEvents* events = nullptr;
    Controller* controller = nullptr;
};

using Calls = std::vector<std::string>;

TEST_F(UiEventsTest, ATapOnAButtonSendsItsOperationOnceEvenWhileTheGameIsFrozen) {
    MakeButton("PlayButton", {960, 300}, {300, 120}, "PlayButtonClicked");
    Tap({1000, 320});
    EXPECT_EQ(TakeCalls(), Calls{"PlayButtonClicked"});
    runner.RunFrames(30);
    EXPECT_TRUE(TakeCalls().empty());
    Tap({100, 1000});  // nothing there
    EXPECT_TRUE(TakeCalls().empty());
    world.Clock().timeScale = 0.0f;  // the pause panel's buttons work on a frozen game
    Tap({960, 300});
    EXPECT_EQ(TakeCalls(), Calls{"PlayButtonClicked"});
    EXPECT_TRUE(Log::Lines().empty());
}

TEST_F(UiEventsTest, APressThatMovesBeyondTheDragThresholdIsNotATap) {
    MakeButton("PlayButton", {960, 540}, {400, 400}, "PlayButtonClicked");
    struct Case {
        const char* what;
        std::vector<Vec2> path;
        bool tap;
    };
    const Case cases[] = {
        {"a still press", {{960, 540}}, true},
        {"a 5-pixel wobble", {{960, 540}, {963, 544}}, true},
        {"exactly the threshold away", {{960, 540}, {966, 548}}, true},
        {"just past it", {{960, 540}, {971, 540}}, false},
        {"out and back", {{960, 540}, {1060, 540}, {960, 540}}, false},
        {"a swipe within the button", {{900, 540}, {950, 540}, {1000, 540}, {1050, 540}}, false},
        {"up outside the button, unmoved on the way", {{960, 540}, {1500, 540}}, false},
        {"down outside, up on the button", {{1500, 540}, {960, 540}}, false},
    };
    for (const Case& c : cases) {
        Stroke(c.path);
        EXPECT_EQ(TakeCalls(), c.tap ? Calls{"PlayButtonClicked"} : Calls{}) << c.what;
    }
}

TEST_F(UiEventsTest, TheTopmostElementUnderThePointerWins) {
    // Later children draw on top; a root canvas with a higher sort order is above the others even
    // when it was made first.
    GameObject& pauseCanvas = world.CreateObject("PauseCanvas");
    pauseCanvas.AddComponent<RectTransform>();
    pauseCanvas.AddComponent<Canvas>().sortOrder = 5;
    MakeButton("Resume", {1500, 500}, {200, 200}, "BackToMenu", &pauseCanvas);
    MakeButton("Lower", {1000, 500}, {400, 400}, "PlayButtonClicked");
    MakeButton("Upper", {1200, 500}, {400, 400}, "BackToMenu");
    MakeButton("UnderPause", {1500, 500}, {200, 200}, "PlayButtonClicked");

    Tap({1100, 500});  // where Lower and Upper overlap
    EXPECT_EQ(TakeCalls(), Calls{"BackToMenu"});
    Tap({850, 500});  // only Lower
    EXPECT_EQ(TakeCalls(), Calls{"PlayButtonClicked"});
    Tap({1500, 500});  // the pause canvas is on top
    EXPECT_EQ(TakeCalls(), Calls{"BackToMenu"});
    EXPECT_EQ(UiEvents::Raycast(world, {1500, 500})->name, "Resume");
    EXPECT_EQ(UiEvents::Raycast(world, {10, 10}), nullptr);
}

TEST_F(UiEventsTest, APictureOverAButtonHidesItFromTheTapUnlessItLetsThePointerThrough) {
    MakeButton("Box", {960, 540}, {300, 300}, "PlayButtonClicked");
    GameObject& backdrop = Box("DialogBackdrop", {960, 540}, {1920, 1080});
    Image& picture = backdrop.AddComponent<Image>();
    CanvasGroup& group = backdrop.AddComponent<CanvasGroup>();
    struct Case {
        const char* what;
        std::function<void()> setUp;
        bool reachesTheButton;
    };
    const Case cases[] = {
        {"a backdrop that catches the pointer", [] {}, false},
        {"a transparent backdrop still catches it", [&] { picture.color.a = 0.0f; }, false},
        {"a backdrop set not to catch it", [&] { picture.raycastTarget = false; }, true},
        {"a disabled picture", [&] { picture.SetEnabled(false); }, true},
        {"a backdrop under a group that lets the pointer through", [&] { group.blocksRaycasts = false; },
         true},
        {"an inactive backdrop", [&] { backdrop.SetActive(false); }, true},
    };
    for (const Case& c : cases) {
        picture.raycastTarget = true;
        picture.color.a = 1.0f;
        picture.SetEnabled(true);
        group.blocksRaycasts = true;
        backdrop.SetActive(true);
        c.setUp();
        Tap({960, 540});
        EXPECT_EQ(TakeCalls(), c.reachesTheButton ? Calls{"PlayButtonClicked"} : Calls{}) << c.what;
    }
}

TEST_F(UiEventsTest, InactiveAndSwitchedOffControlsAreSkippedOrIgnoreTheTap) {
    MakeButton("Below", {960, 540}, {300, 300}, "PlayButtonClicked");
    GameObject& panel = Box("Panel", {960, 540}, {600, 600});
    Button& above = MakeButton("Above", {0, 0}, {300, 300}, "BackToMenu", &panel);
    CanvasGroup& group = panel.AddComponent<CanvasGroup>();
    struct Case {
        const char* what;
        std::function<void()> setUp;
        Calls expected;
    };
    const Case cases[] = {
        {"the upper button answers", [] {}, {"BackToMenu"}},
        {"an inactive upper button is skipped",
         [&] { above.GetGameObject().SetActive(false); },
         {"PlayButtonClicked"}},
        {"an inactive panel hides its button", [&] { panel.SetActive(false); }, {"PlayButtonClicked"}},
        {"a group letting the pointer through", [&] { group.blocksRaycasts = false; }, {"PlayButtonClicked"}},
        {"a button set not interactable still catches the tap", [&] { above.interactable = false; }, {}},
        {"a group switching its controls off", [&] { group.interactable = false; }, {}},
        {"a disabled group switches nothing off",
         [&] {
             group.interactable = false;
             group.blocksRaycasts = false;
             group.SetEnabled(false);
         },
         {"BackToMenu"}},
    };
    for (const Case& c : cases) {
        above.GetGameObject().SetActive(true);
        panel.SetActive(true);
        above.interactable = true;
        group.interactable = true;
        group.blocksRaycasts = true;
        group.SetEnabled(true);
        c.setUp();
        Tap({960, 540});
        EXPECT_EQ(TakeCalls(), c.expected) << c.what;
    }
}

TEST_F(UiEventsTest, ALabelOrIconOnAButtonPassesItsTapToTheButton) {
    Button& play = MakeButton("PlayButton", {960, 540}, {400, 200}, "PlayButtonClicked");
    GameObject& label = Box("Label", {0, 0}, {300, 100}, &play.GetGameObject());
    label.AddComponent<Text>().raycastTarget = true;
    GameObject& icon = Box("Icon", {150, 0}, {80, 80}, &play.GetGameObject());
    icon.AddComponent<Image>();
    Tap({960, 540});
    Tap({1110, 540});
    EXPECT_EQ(TakeCalls(), (Calls{"PlayButtonClicked", "PlayButtonClicked"}));
    EXPECT_EQ(UiEvents::Raycast(world, {1110, 540}), &icon);
    // A button switched off is no handler: the tap goes to the nearest one above it, here none.
    play.SetEnabled(false);
    Tap({960, 540});
    EXPECT_TRUE(TakeCalls().empty());
}

TEST_F(UiEventsTest, TheGalleryIsDraggedAndTappedThroughItsPointerTrigger) {
    // The full-screen picture slider: a drag area over the whole screen bound to the slider's
    // operations, with the hint arrow, a button, inside it.
    GameObject& gallery = Box("Gallery", {960, 540}, {1920, 1080});
    PointerTrigger& trigger = gallery.AddComponent<PointerTrigger>();
    trigger.onTap = "OnTap";
    trigger.onBeginDrag = "OnBeginDrag";
    trigger.onDrag = "OnDragging";
    trigger.onEndDrag = "OnEndDrag";
    trigger.target = &controllerObject;
    MakeButton("NextArrow", {800, 0}, {200, 200}, "PlayButtonClicked", &gallery);

    // Towards the next picture: 100 pixels a frame to the left.
    Stroke({{1500, 540}, {1400, 540}, {1300, 540}, {1200, 540}, {1100, 540}, {1000, 540}, {900, 540}});
    EXPECT_EQ(TakeCalls(), (Calls{"OnBeginDrag", "OnDragging", "OnDragging", "OnDragging", "OnDragging",
                                  "OnDragging", "OnDragging", "OnEndDrag"}));
    EXPECT_EQ(controller->dragX, (std::vector<float>{1400, 1300, 1200, 1100, 1000, 900}));

    // A drag that starts on the arrow moves the gallery; the arrow is not tapped.
    Stroke({{1760, 540}, {1700, 540}, {1600, 540}});
    EXPECT_EQ(TakeCalls(), (Calls{"OnBeginDrag", "OnDragging", "OnDragging", "OnEndDrag"}));

    // A tap on the left half of the gallery, and one on the arrow.
    Tap({300, 540});
    Tap({1760, 540});
    EXPECT_EQ(TakeCalls(), (Calls{"OnTap", "PlayButtonClicked"}));
}

TEST_F(UiEventsTest, AHandlerHearsPositionsAndMovementsInScreenPixels) {
    runner.SetScreenSize({2340, 1080});  // a 19.5:9 phone: the canvas is 1920 units wide
    GameObject& area = Box("Area", {960, 443}, {1920, 886});
    Recorder& recorder = area.AddComponent<Recorder>();
    GameObject& spot = Box("Spot", {0, 0}, {100, 100}, &area);
    spot.AddComponent<Image>();
    Stroke({{1170, 540}, {1175, 540}, {1200, 560}, {1260, 560}});
    EXPECT_EQ(recorder.heard, (Calls{"down", "begin", "drag", "drag", "up", "end"}));
    ASSERT_EQ(recorder.events.size(), 6u);
    EXPECT_EQ(recorder.events[0].position, (Vec2{1170, 540}));
    EXPECT_EQ(recorder.events[0].element, &spot);         // the spot is 121.875 pixels wide there
    EXPECT_EQ(recorder.events[1].delta, (Vec2{25, 20}));  // the move that passed the threshold
    EXPECT_EQ(recorder.events[2].delta, (Vec2{25, 20}));
    EXPECT_EQ(recorder.events[3].delta, (Vec2{60, 0}));
    EXPECT_EQ(recorder.events[3].pressPosition, (Vec2{1170, 540}));
    EXPECT_EQ(recorder.events[4].position, (Vec2{1260, 560}));
    EXPECT_EQ(recorder.events[4].element, &area);  // released off the spot
    EXPECT_TRUE(events->PressOnElement() == false && events->Dragging() == false);
}

TEST_F(UiEventsTest, AControlDestroyedOrSwitchedOffDuringAPressHearsNothingMore) {
    Button& play = MakeButton("PlayButton", {960, 540}, {300, 300}, "PlayButtonClicked");
    int finger = runner.FingerDown({960, 540});
    runner.RunFrames(1);
    EXPECT_TRUE(events->PressOnElement());
    world.Destroy(play.GetGameObject());
    runner.RunFrames(1);
    runner.FingerUp(finger);
    runner.RunFrames(1);
    EXPECT_TRUE(TakeCalls().empty());

    // A drag whose handler is switched off midway, then back on: it hears no more of that drag.
    GameObject& area = Box("Area", {960, 540}, {1920, 1080});
    Recorder& recorder = area.AddComponent<Recorder>();
    finger = runner.FingerDown({500, 500});
    runner.RunFrames(1);
    runner.FingerMove(finger, {600, 500});
    runner.RunFrames(1);
    area.SetActive(false);
    runner.FingerMove(finger, {700, 500});
    runner.RunFrames(1);
    area.SetActive(true);
    runner.FingerUp(finger);
    runner.RunFrames(1);
    EXPECT_EQ(recorder.heard, (Calls{"down", "begin", "drag", "up", "end"}));

    // Switching the event system off mid-drag ends the drag at once, without a tap.
    recorder.heard.clear();
    finger = runner.FingerDown({500, 500});
    runner.RunFrames(1);
    runner.FingerMove(finger, {600, 500});
    runner.RunFrames(1);
    events->SetEnabled(false);
    EXPECT_EQ(recorder.heard, (Calls{"down", "begin", "drag", "up", "end"}));
    runner.FingerUp(finger);
    runner.RunFrames(1);
    EXPECT_EQ(recorder.heard.size(), 5u);

    // The handler destroyed outright while the event system still points at it.
    events->SetEnabled(true);
    finger = runner.FingerDown({500, 500});
    runner.RunFrames(1);
    world.DestroyImmediate(area);
    runner.FingerMove(finger, {700, 500});
    runner.RunFrames(1);
    runner.FingerUp(finger);
    runner.RunFrames(1);
    EXPECT_FALSE(events->Dragging());
}

// What the raycast must answer, read off the elements as they are drawn: the last one under the
// point that blocks raycasts and has an enabled picture or label set to catch the pointer, or an
// enabled handler of its own.
GameObject* FrontmostCatcherOfTheDrawnElements(World& world, Vec2 point) {
    const std::vector<CanvasElement> elements = Canvas::CollectElements(world, world.GetInput().ScreenSize());
    for (auto it = elements.rbegin(); it != elements.rend(); ++it) {
        if (!it->blocksRaycasts || !it->screenRect.Contains(point)) {
            continue;
        }
        for (const auto& component : it->object->Components()) {
            const auto* image = dynamic_cast<const Image*>(component.get());
            const auto* text = dynamic_cast<const Text*>(component.get());
            if (component->IsEnabled() && ((image && image->raycastTarget) || (text && text->raycastTarget) ||
                                           dynamic_cast<const PointerHandler*>(component.get()))) {
                return it->object;
            }
        }
    }
    return nullptr;
}

TEST_F(UiEventsTest, TheRaycastAnswersAsTheDrawnElementsTriedFromTheFront) {
    // A menu of buttons, labels and a panel holding a canvas of its own, under an overlay canvas
    // drawn on top; each change below is kept for the next, and after each every point of a grid
    // over the screen must find what the drawn elements say.
    MakeButton("Play", {500, 540}, {400, 200}, "PlayButtonClicked");
    GameObject& label = Box("PlayLabel", {0, 0}, {300, 100},
                            &MakeButton("Info", {500, 300}, {400, 200}, "BackToMenu").GetGameObject());
    Text& labelText = label.AddComponent<Text>();
    GameObject& panel = Box("Panel", {1300, 540}, {800, 800});
    Image& panelPicture = panel.AddComponent<Image>();
    CanvasGroup& panelGroup = panel.AddComponent<CanvasGroup>();
    GameObject& inner = Box("InnerCanvas", {0, 0}, {600, 600}, &panel);
    Canvas& innerCanvas = inner.AddComponent<Canvas>();
    Button& innerButton = MakeButton("InnerButton", {100, 100}, {200, 200}, "BackToMenu", &inner);
    GameObject& plain = Box("PlainBox", {-150, -150}, {250, 250}, &inner);  // nothing on it catches
    GameObject& overlay = world.CreateObject("Overlay");
    overlay.AddComponent<RectTransform>();
    Canvas& overlayCanvas = overlay.AddComponent<Canvas>();
    overlayCanvas.sortOrder = 3;
    GameObject& banner = Box("Banner", {1300, 900}, {1200, 150}, &overlay);
    Image& bannerPicture = banner.AddComponent<Image>();

    struct Change {
        const char* what;
        std::function<void()> make;
    };
    const Change changes[] = {
        {"as built", [] {}},
        {"a label that catches the pointer", [&] { labelText.raycastTarget = true; }},
        {"a picture added to the plain box", [&] { plain.AddComponent<Image>(); }},
        {"the panel letting the pointer through", [&] { panelGroup.blocksRaycasts = false; }},
        {"the panel's group disabled", [&] { panelGroup.SetEnabled(false); }},
        {"the panel's picture no target", [&] { panelPicture.raycastTarget = false; }},
        {"the inner canvas switched off", [&] { innerCanvas.SetEnabled(false); }},
        {"the inner canvas back, its button disabled",
         [&] {
             innerCanvas.SetEnabled(true);
             innerButton.SetEnabled(false);
             innerButton.GetComponent<Image>()->SetEnabled(false);
         }},
        {"the overlay below the menu", [&] { overlayCanvas.sortOrder = -1; }},
        {"the banner's picture disabled", [&] { bannerPicture.SetEnabled(false); }},
        {"the panel inactive", [&] { panel.SetActive(false); }},
        {"the overlay on top again, the panel back",
         [&] {
             overlayCanvas.sortOrder = 3;
             bannerPicture.SetEnabled(true);
             panel.SetActive(true);
         }},
    };
    for (const Change& change : changes) {
        change.make();
        int hits = 0;
        for (float x = 10.0f; x < 1920.0f; x += 40.0f) {
            for (float y = 10.0f; y < 1080.0f; y += 40.0f) {
                GameObject* expected = FrontmostCatcherOfTheDrawnElements(world, {x, y});
                ASSERT_EQ(UiEvents::Raycast(world, {x, y}), expected)
                    << change.what << " at " << x << ", " << y;
                hits += expected ? 1 : 0;
            }
        }
        EXPECT_GT(hits, 0) << change.what;
    }
}

TEST_F(UiEventsTest, ASecondEventSystemIsReported) {
    world.CreateObject("AnotherEventSystem").AddComponent<UiEvents>();
    EXPECT_TRUE(Log::Contains("'EventSystem' already runs the UI events"));
}

}  // namespace
}  // namespace kestrava

namespace kestrava {
namespace {

TEST_F(UiEventsTest, APanelsBackdropTakesEveryTapBesideItsControlsAndHoldsTheScreenWhileShown) {
    MakeButton("PauseButton", {960, 1000}, {100, 100}, "PlayButtonClicked");
    GameObject& panel = Box("PausePanel", {960, 540}, {1920, 1080});
    panel.AddComponent<Backdrop>();  // no picture: it catches by its own rectangle
    MakeButton("Continue", {0, 0}, {300, 120}, "BackToMenu", &panel);
    panel.SetActive(false);
    runner.RunFrames(1);
    EXPECT_FALSE(Backdrop::HoldsScreen(world));

    panel.SetActive(true);
    EXPECT_TRUE(Backdrop::HoldsScreen(world));
    Tap({960, 1000});  // the button beneath the backdrop
    Tap({200, 200});   // beside everything
    EXPECT_TRUE(TakeCalls().empty());
    EXPECT_EQ(UiEvents::Raycast(world, {960, 1000}), &panel);
    Tap({960, 540});  // the panel's own control, on the backdrop
    EXPECT_EQ(TakeCalls(), Calls{"BackToMenu"});

    // Switched off, or the backdrop alone disabled: the screen is the game's again.
    panel.SetActive(false);
    EXPECT_FALSE(Backdrop::HoldsScreen(world));
    Tap({960, 1000});
    EXPECT_EQ(TakeCalls(), Calls{"PlayButtonClicked"});
    panel.SetActive(true);
    panel.GetComponent<Backdrop>()->SetEnabled(false);
    EXPECT_FALSE(Backdrop::HoldsScreen(world));

    // Another world's backdrop is not this world's, and a destroyed one holds nothing.
    World other;
    EXPECT_FALSE(Backdrop::HoldsScreen(other));
    panel.GetComponent<Backdrop>()->SetEnabled(true);
    world.DestroyImmediate(panel);
    EXPECT_FALSE(Backdrop::HoldsScreen(world));
}

}  // namespace
}  // namespace kestrava
