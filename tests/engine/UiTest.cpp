// The UI model: layout rectangles on the reference canvas, pictures, labels and group alpha.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <string>

#include "common/HeadlessWorld.h"
#include "engine/Tween.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace kestrava {
namespace {

void ExpectRect(const Rect& actual, Rect expected, float tolerance = 1e-3f) {
    EXPECT_NEAR(actual.min.x, expected.min.x, tolerance);
    EXPECT_NEAR(actual.min.y, expected.min.y, tolerance);
    EXPECT_NEAR(actual.max.x, expected.max.x, tolerance);
    EXPECT_NEAR(actual.max.y, expected.max.y, tolerance);
}

struct Layout {
    Vec2 anchorMin;
    Vec2 anchorMax;
    Vec2 pivot;
    Vec2 position;
    Vec2 sizeDelta;
};

class UiTest : public testing::HeadlessWorld {
protected:
    UiTest() {
        canvasObject.AddComponent<RectTransform>();
        canvas = &canvasObject.AddComponent<Canvas>();
    }

    RectTransform& Element(const char* name, const Layout& layout, GameObject* parent = nullptr) {
        GameObject& object = world.CreateObject(name, parent ? parent : &canvasObject);
        RectTransform& rect = object.AddComponent<RectTransform>();
        rect.anchorMin = layout.anchorMin;
        rect.anchorMax = layout.anchorMax;
        rect.pivot = layout.pivot;
        rect.SetAnchoredPosition(layout.position);
        rect.sizeDelta = layout.sizeDelta;
        return rect;
    }

    GameObject& canvasObject = world.CreateObject("Canvas");
    Canvas* canvas = nullptr;
};

// The HUD's usual placements, and where each sits at full HD and on a wider phone screen of the
// same height (2340 × 1080, 19.5:9). The canvas matches the width, so the phone's canvas is 1920
// units wide and about 886 high, and one unit is 2340 / 1920 = 1.21875 pixels.
struct Placement {
    const char* what;
    Layout layout;
    Rect fullHd;
    Rect phone;
};

const Placement placements[] = {
    {"a 200 x 100 panel in the middle",
     {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {200, 100}},
     {{860, 490}, {1060, 590}},
     {{1170 - 121.875f, 540 - 60.9375f}, {1170 + 121.875f, 540 + 60.9375f}}},
    {"a health bar pinned 20 units from the top-right corner",
     {{1, 1}, {1, 1}, {1, 1}, {-20, -20}, {300, 80}},
     {{1600, 980}, {1900, 1060}},
     {{2340 - 320 * 1.21875f, 1080 - 100 * 1.21875f}, {2340 - 20 * 1.21875f, 1080 - 20 * 1.21875f}}},
    {"a button 10, 30 units from the bottom-left corner, pivot at its corner",
     {{0, 0}, {0, 0}, {0, 0}, {10, 30}, {50, 50}},
     {{10, 30}, {60, 80}},
     {{10 * 1.21875f, 30 * 1.21875f}, {60 * 1.21875f, 80 * 1.21875f}}},
    {"a backdrop over the whole screen with a 20-unit margin",
     {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-40, -40}},
     {{20, 20}, {1900, 1060}},
     {{20 * 1.21875f, 20 * 1.21875f}, {2340 - 20 * 1.21875f, 1080 - 20 * 1.21875f}}},
    {"a 100-unit strip along the top, stretched across",
     {{0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 100}},
     {{0, 980}, {1920, 1080}},
     {{0, 1080 - 100 * 1.21875f}, {2340, 1080}}},
};

TEST_F(UiTest, ElementsSitWhereTheirAnchorsPivotsAndPositionsSayAtFullHdAndOnAWiderScreen) {
    for (const Placement& p : placements) {
        SCOPED_TRACE(p.what);
        const RectTransform& rect = Element(p.what, p.layout);
        ExpectRect(rect.ScreenRect({1920, 1080}), p.fullHd);
        ExpectRect(rect.CanvasRect({1920, 1080}), p.fullHd);
        ExpectRect(rect.ScreenRect({2340, 1080}), p.phone);
        // The same layout on a smaller 16:9 screen is the full-HD picture scaled down.
        const Rect small = rect.ScreenRect({1280, 720});
        ExpectRect(small, {p.fullHd.min * (2.0f / 3.0f), p.fullHd.max * (2.0f / 3.0f)});
    }
}

TEST_F(UiTest, TheCanvasMatchesTheScreenWidthUnlessToldToMatchItsHeightOrToExpand) {
    struct Case {
        Vec2 screen;
        float match;
        float scale;
    };
    const Case cases[] = {
        {{1920, 1080}, 0.0f, 1.0f},
        {{2340, 1080}, 0.0f, 1.21875f},                            // 19.5:9 phone: as wide as the layout
        {{2048, 1536}, 0.0f, 1.0666667f},                          // 4:3 tablet
        {{2340, 1080}, 1.0f, 1.0f},                                // matching the height instead
        {{2048, 1536}, 0.5f, std::sqrt(1.0666667f * 1.4222222f)},  // the geometric mean
        {{0, 0}, 0.0f, 1.0f},                                      // a minimised window
    };
    for (const Case& c : cases) {
        canvas->matchWidthOrHeight = c.match;
        EXPECT_NEAR(canvas->ScaleFactor(c.screen), c.scale, 1e-5f) << c.screen.x << " x " << c.screen.y;
    }
    canvas->matchWidthOrHeight = 0.0f;
    // An expanding canvas keeps the whole layout on the screen: the smaller ratio wins, and the
    // canvas grows along the other axis.
    canvas->expand = true;
    const Case expanding[] = {
        {{1920, 1080}, 0.0f, 1.0f},
        {{2520, 1080}, 0.0f, 1.0f},             // 21:9: as high as the layout, wider
        {{1600, 500}, 1.0f, 500.0f / 1080.0f},  // a short wide window: its height decides
        {{1440, 1080}, 1.0f, 0.75f},            // 4:3: its width decides, whatever the match says
        {{1080, 2340}, 0.0f, 0.5625f},          // a phone held upright
        {{0, 0}, 0.0f, 1.0f},
    };
    for (const Case& c : expanding) {
        canvas->matchWidthOrHeight = c.match;
        EXPECT_NEAR(canvas->ScaleFactor(c.screen), c.scale, 1e-5f) << c.screen.x << " x " << c.screen.y;
    }
    EXPECT_NEAR(canvas->CanvasSize({1600, 500}).x, 3456.0f, 1e-2f);
    canvas->expand = false;
    canvas->matchWidthOrHeight = 0.0f;
    const Vec2 phoneCanvas = canvas->CanvasSize({2340, 1080});
    EXPECT_NEAR(phoneCanvas.x, 1920.0f, 1e-3f);
    EXPECT_NEAR(phoneCanvas.y, 886.1538f, 1e-3f);
    // A drag across half the phone's screen is half the canvas's width.
    EXPECT_NEAR(canvas->ScreenToCanvas({1170, 0}, {2340, 1080}).x, 960.0f, 1e-3f);
}

TEST_F(UiTest, NestedRectanglesFollowTheirParentsPivotAndScaleAndAMirroredOneStaysUpright) {
    // A panel at the top centre, shown at half size, with a slot in its lower-left corner.
    RectTransform& panel = Element("Panel", {{0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {0, -40}, {800, 200}});
    panel.GetTransform().localScale = {0.5f, 0.5f, 1};
    RectTransform& slot =
        Element("Slot", {{0, 0}, {0, 0}, {0, 0}, {20, 20}, {100, 100}}, &panel.GetGameObject());
    ExpectRect(panel.ScreenRect({1920, 1080}), {{760, 940}, {1160, 1040}});
    ExpectRect(slot.ScreenRect({1920, 1080}), {{770, 950}, {820, 1000}});

    // A claw mark mirrored by a negative x scale covers the same area, not an inverted one.
    RectTransform& claw =
        Element("ClawMark", {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.25f, 0.5f}, {0, 0}, {400, 200}});
    const Rect upright = claw.ScreenRect({1920, 1080});
    claw.GetTransform().localScale = {-1, 1, 1};
    const Rect mirrored = claw.ScreenRect({1920, 1080});
    EXPECT_GT(mirrored.Width(), 0.0f);
    ExpectRect(mirrored, {{960 - 300, 440}, {960 + 100, 640}});
    ExpectRect(upright, {{960 - 100, 440}, {960 + 300, 640}});
}

TEST_F(UiTest, AnElementOutsideEveryCanvasHasNoRectangle) {
    GameObject& loose = world.CreateObject("Loose");
    const RectTransform& rect = loose.AddComponent<RectTransform>();
    EXPECT_FALSE(rect.Placement({1920, 1080}));
    EXPECT_EQ(rect.ScreenRect({1920, 1080}), Rect{});
    EXPECT_EQ(Canvas::RootCanvasOf(loose), nullptr);
}

TEST_F(UiTest, AMoveTweenSlidesAUiElementByItsAnchoredPosition) {
    // The attack meter: hidden 200 units above its resting place, brought back over 1 s.
    runner.SetScreenSize({2340, 1080});
    RectTransform& meter =
        Element("AttackMeterContainer", {{0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {0, -30}, {600, 60}});
    const Vec3 rest = meter.GetTransform().localPosition;
    const Rect shown = meter.ScreenRect({2340, 1080});
    Tween::MoveLocal(meter.GetGameObject(), rest + Vec3::Up() * 200.0f, 1.0f);
    runner.RunFrames(60);
    const Rect hidden = meter.ScreenRect();
    EXPECT_NEAR(hidden.min.y - shown.min.y, 200.0f * 1.21875f, 1e-2f);
    EXPECT_EQ(meter.AnchoredPosition(), (Vec2{0, 170}));
    Tween::MoveLocal(meter.GetGameObject(), rest, 1.0f);
    runner.RunFrames(60);
    ExpectRect(meter.ScreenRect(), shown);
}

TEST_F(UiTest, FillAmountIsAlwaysKeptWithinZeroAndOne) {
    Image& meter = Element("StalemateMeter", {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {}, {100, 100}})
                       .GetGameObject()
                       .AddComponent<Image>();
    EXPECT_EQ(meter.FillAmount(), 1.0f);
    const std::pair<float, float> cases[] = {
        {0.5f, 0.5f},
        {1.3f, 1.0f},  // a tap past the top shows the meter full
        {-0.2f, 0.0f},
        {0.0f, 0.0f},
        {1.0f, 1.0f},
        {std::numeric_limits<float>::quiet_NaN(), 0.0f},
        {std::numeric_limits<float>::infinity(), 1.0f},
    };
    for (const auto& [given, kept] : cases) {
        meter.SetFillAmount(given);
        EXPECT_EQ(meter.FillAmount(), kept) << given;
    }
}

TEST_F(UiTest, AFilledPictureShowsTheRightPartForItsMethodAndOrigin) {
    Image& image = canvasObject.AddComponent<Image>();
    const Rect full{{100, 200}, {300, 300}};
    image.SetFillAmount(0.25f);
    struct Case {
        FillMethod method;
        int origin;
        Rect shown;
    };
    const Case cases[] = {
        {FillMethod::None, 0, full},
        {FillMethod::Horizontal, 0, {{100, 200}, {150, 300}}},  // the power meter, from the left
        {FillMethod::Horizontal, 1, {{250, 200}, {300, 300}}},
        {FillMethod::Vertical, 0, {{100, 200}, {300, 225}}},
        {FillMethod::Vertical, 1, {{100, 275}, {300, 300}}},
        {FillMethod::Radial, 0, full},
    };
    for (const Case& c : cases) {
        image.fillMethod = c.method;
        image.fillOrigin = c.origin;
        ExpectRect(image.FilledRect(full), c.shown);
    }
    // The round meter: a quarter turn clockwise from the top, or anticlockwise from the bottom.
    image.fillMethod = FillMethod::Radial;
    image.fillOrigin = 2;
    EXPECT_FLOAT_EQ(image.RadialSweep().startDegrees, 90.0f);
    EXPECT_FLOAT_EQ(image.RadialSweep().sweepDegrees, -90.0f);
    image.fillOrigin = 0;
    image.fillClockwise = false;
    EXPECT_FLOAT_EQ(image.RadialSweep().startDegrees, -90.0f);
    EXPECT_FLOAT_EQ(image.RadialSweep().sweepDegrees, 90.0f);
}

TEST_F(UiTest, GroupAlphasMultiplyDownTheTreeAndOnlyEnabledGroupsCount) {
    RectTransform& overlay = Element("HurtOverlay", {{0, 0}, {1, 1}, {0.5f, 0.5f}, {}, {0, 0}});
    RectTransform& claw =
        Element("Claw", {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {}, {100, 100}}, &overlay.GetGameObject());
    CanvasGroup& outer = overlay.GetGameObject().AddComponent<CanvasGroup>();
    CanvasGroup& inner = claw.GetGameObject().AddComponent<CanvasGroup>();
    Image& picture = claw.GetGameObject().AddComponent<Image>();
    Text& label = claw.GetGameObject().AddComponent<Text>();
    picture.color = {1.0f, 0.2f, 0.2f, 0.8f};
    label.SetAlpha(0.5f);
    outer.alpha = 0.5f;
    inner.alpha = 0.5f;
    EXPECT_FLOAT_EQ(CanvasGroup::EffectiveAlpha(claw.GetGameObject()), 0.25f);
    EXPECT_FLOAT_EQ(CanvasGroup::EffectiveAlpha(overlay.GetGameObject()), 0.5f);
    EXPECT_EQ(picture.DrawnColor(), (Color{1.0f, 0.2f, 0.2f, 0.2f}));
    EXPECT_FLOAT_EQ(label.DrawnColor().a, 0.125f);

    inner.SetEnabled(false);
    EXPECT_FLOAT_EQ(CanvasGroup::EffectiveAlpha(claw.GetGameObject()), 0.5f);
    outer.alpha = 1.7f;  // out of range: read as 1
    EXPECT_FLOAT_EQ(CanvasGroup::EffectiveAlpha(claw.GetGameObject()), 1.0f);
    outer.alpha = -1.0f;
    EXPECT_FLOAT_EQ(CanvasGroup::EffectiveAlpha(claw.GetGameObject()), 0.0f);

    // The renderer's list carries the same alpha.
    outer.alpha = 0.5f;
    inner.SetEnabled(true);
    for (const CanvasElement& element : Canvas::CollectElements(world, {1920, 1080})) {
        if (element.object == &claw.GetGameObject()) {
            EXPECT_FLOAT_EQ(element.alpha, 0.25f);
        }
    }
}

TEST_F(UiTest, TheDrawListRunsBackToFrontAndLeavesOutWhatIsNotShown) {
    // Built out of order on purpose: the pause panel's canvas is created first but sorts on top.
    GameObject& pauseObject = world.CreateObject("PauseCanvas");
    pauseObject.AddComponent<Canvas>().sortOrder = 10;
    Element("PauseBackdrop", {{0, 0}, {1, 1}, {0.5f, 0.5f}, {}, {0, 0}}, &pauseObject);
    RectTransform& hud = Element("Hud", {{0, 0}, {1, 1}, {0.5f, 0.5f}, {}, {0, 0}});
    Element("HealthBar", {{0, 1}, {0, 1}, {0, 1}, {}, {400, 50}}, &hud.GetGameObject());
    Element("Score", {{1, 1}, {1, 1}, {1, 1}, {}, {200, 50}}, &hud.GetGameObject());
    RectTransform& hidden = Element("Hidden", {{0, 0}, {1, 1}, {0.5f, 0.5f}, {}, {0, 0}});
    Element("UnderHidden", {{0, 0}, {1, 1}, {0.5f, 0.5f}, {}, {0, 0}}, &hidden.GetGameObject());
    hidden.GetGameObject().SetActive(false);
    GameObject& notUi = world.CreateObject("Model", &canvasObject);  // no rectangle: not UI
    Element("UnderModel", {{0, 0}, {1, 1}, {0.5f, 0.5f}, {}, {0, 0}}, &notUi);
    RectTransform& nested = Element("NestedCanvas", {{0, 0}, {1, 1}, {0.5f, 0.5f}, {}, {0, 0}});
    nested.GetGameObject().AddComponent<Canvas>().SetEnabled(false);
    Element("UnderNested", {{0, 0}, {1, 1}, {0.5f, 0.5f}, {}, {0, 0}}, &nested.GetGameObject());

    std::vector<std::string> order;
    for (const CanvasElement& element : Canvas::CollectElements(world, {1920, 1080})) {
        order.push_back(element.object->name);
    }
    EXPECT_EQ(order, (std::vector<std::string>{"Canvas", "Hud", "HealthBar", "Score", "PauseCanvas",
                                               "PauseBackdrop"}));
    pauseObject.GetComponent<Canvas>()->SetEnabled(false);
    EXPECT_EQ(Canvas::CollectElements(world, {1920, 1080}).size(), 4u);
}

// The root canvases are worked out again only when the world's objects change; every change
// that can make or unmake a root shows in the next list.
TEST_F(UiTest, TheKeptCanvasTreesFollowEveryChangeOfTheObjectsAndTheirFields) {
    const auto roots = [&] {
        std::vector<std::string> names;
        for (const Canvas* root : Canvas::RootCanvases(world)) {
            names.push_back(root->GetGameObject().name);
        }
        return names;
    };
    using Names = std::vector<std::string>;
    EXPECT_EQ(roots(), (Names{"Canvas"}));
    GameObject& pause = world.CreateObject("PauseCanvas");
    Canvas& pauseCanvas = pause.AddComponent<Canvas>();
    EXPECT_EQ(roots(), (Names{"Canvas", "PauseCanvas"}));
    pauseCanvas.SetEnabled(false);
    EXPECT_EQ(roots(), (Names{"Canvas"}));
    pauseCanvas.SetEnabled(true);
    pause.SetActive(false);
    EXPECT_EQ(roots(), (Names{"Canvas"}));
    pause.SetActive(true);
    pause.GetTransform().SetParent(&canvasObject.GetTransform(), false);  // now nested
    EXPECT_EQ(roots(), (Names{"Canvas"}));
    pause.GetTransform().SetParent(nullptr, false);
    EXPECT_EQ(roots(), (Names{"Canvas", "PauseCanvas"}));
    world.DestroyImmediate(pause);
    EXPECT_EQ(roots(), (Names{"Canvas"}));
    // Another world's canvases are its own, even after this world's list was asked for.
    World other{2};
    other.CreateObject("OtherCanvas").AddComponent<Canvas>();
    EXPECT_EQ(Canvas::RootCanvases(other).size(), 1u);
    EXPECT_EQ(roots(), (Names{"Canvas"}));

    // What the elements' fields say is read afresh each time, though the tree is kept.
    RectTransform& bar = Element("HealthBar", {{0, 0}, {0, 0}, {0, 0}, {}, {400, 50}});
    CanvasGroup& fade = bar.GetGameObject().AddComponent<CanvasGroup>();
    const auto barElement = [&] {
        for (const CanvasElement& element : Canvas::CollectElements(world, {1920, 1080})) {
            if (element.object == &bar.GetGameObject()) {
                return element;
            }
        }
        return CanvasElement{};
    };
    EXPECT_FLOAT_EQ(barElement().screenRect.Width(), 400.0f);
    bar.sizeDelta = {200, 50};
    fade.alpha = 0.5f;
    fade.blocksRaycasts = false;
    EXPECT_FLOAT_EQ(barElement().screenRect.Width(), 200.0f);
    EXPECT_FLOAT_EQ(barElement().alpha, 0.5f);
    EXPECT_FALSE(barElement().blocksRaycasts);
}

// The trees are kept while the world's objects keep their places and components, and what is
// switched on and off is read at each walk: each way a screen can change shows in the very next
// list, the same as a list worked out afresh.
TEST_F(UiTest, TheKeptCanvasTreesFollowEveryChangeOfWhatAScreenIsMadeOf) {
    const Layout fill{{0, 0}, {1, 1}, {0.5f, 0.5f}, {}, {0, 0}};
    GameObject& hud = Element("Hud", fill).GetGameObject();
    CanvasGroup& hudFade = hud.AddComponent<CanvasGroup>();
    hudFade.alpha = 0.5f;
    GameObject& bar = Element("Bar", fill, &hud).GetGameObject();
    GameObject& prompt = Element("Prompt", fill).GetGameObject();
    GameObject& model = world.CreateObject("Model", &canvasObject);  // no rectangle: not UI
    GameObject& nested = Element("Nested", fill).GetGameObject();
    Canvas& nestedCanvas = nested.AddComponent<Canvas>();
    Element("UnderNested", fill, &nested);
    GameObject& rig = world.CreateObject("Rig");  // a fighter's part holding a canvas of its own
    GameObject& rigCanvas = world.CreateObject("RigCanvas", &rig);
    rigCanvas.AddComponent<Canvas>();
    Element("RigLabel", fill, &rigCanvas);
    GameObject& lone = world.CreateObject("LoneCanvas");
    lone.AddComponent<Canvas>();

    const auto screen = [&] {
        std::string drawn;
        for (const CanvasElement& element : Canvas::CollectElements(world, {1920, 1080})) {
            drawn += element.object->name + "@" + std::to_string(element.alpha) + " ";
        }
        return drawn;
    };
    struct Case {
        const char* what;
        std::function<void()> change;
    };
    const Case cases[] = {
        {"an element switched off", [&] { prompt.SetActive(false); }},
        {"and on again", [&] { prompt.SetActive(true); }},
        {"an element switched off with what it holds", [&] { hud.SetActive(false); }},
        {"and on again", [&] { hud.SetActive(true); }},
        {"a group disabled", [&] { hudFade.SetEnabled(false); }},
        {"and enabled again", [&] { hudFade.SetEnabled(true); }},
        {"a group added", [&] { bar.AddComponent<CanvasGroup>().alpha = 0.25f; }},
        {"a nested canvas switched off", [&] { nestedCanvas.SetEnabled(false); }},
        {"and on again", [&] { nestedCanvas.SetEnabled(true); }},
        {"a plain object given a rectangle", [&] { model.AddComponent<RectTransform>(); }},
        {"an element moved under another",
         [&] { prompt.GetTransform().SetParent(&hud.GetTransform(), false); }},
        {"the object above a canvas switched off", [&] { rig.SetActive(false); }},
        {"and on again", [&] { rig.SetActive(true); }},
        {"a canvas moved under a plain object of a canvas",
         [&] { rig.GetTransform().SetParent(&model.GetTransform(), false); }},
        {"and back to the top", [&] { rig.GetTransform().SetParent(nullptr, false); }},
        {"a canvas added above a root canvas", [&] { rig.AddComponent<Canvas>(); }},
        {"an element made", [&] { Element("Score", fill, &hud); }},
        {"an element destroyed", [&] { world.DestroyImmediate(bar); }},
        {"a root canvas destroyed", [&] { world.DestroyImmediate(rig); }},
        {"a canvas with nothing in it destroyed", [&] { world.DestroyImmediate(lone); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string before = screen();
        c.change();
        const std::string kept = screen();
        Canvas::CollectElements(World{2}, {1920, 1080});  // the kept trees are another world's now
        const std::string afresh = screen();
        EXPECT_NE(afresh, before);
        EXPECT_EQ(kept, afresh);
    }
}

TEST_F(UiTest, AnExpandingCanvasLaysAnUprightScreenOutFromItsUprightReference) {
    struct Case {
        Vec2 screen;
        float scale;
    };
    // With an upright reference, a screen narrower than it is tall is scaled from that one; a
    // square or wide screen still from the wide one, so the scale runs on without a jump where
    // the shape turns.
    canvas->expand = true;
    canvas->uprightReferenceResolution = {1200, 1920};
    const Case upright[] = {
        {{720, 1280}, 0.6f},              // 9:16: its width decides, 1200 units across
        {{1080, 1440}, 0.75f},            // 3:4: its height decides, 1440 x 1920 units
        {{1080, 1080}, 0.5625f},          // square: the wide reference
        {{1079, 1080}, 0.5625f},          // just upright: the same scale
        {{1280, 720}, 720.0f / 1080.0f},  // wide: as without an upright reference
        {{1600, 500}, 500.0f / 1080.0f},
    };
    for (const Case& c : upright) {
        EXPECT_NEAR(canvas->ScaleFactor(c.screen), c.scale, 1e-5f) << c.screen.x << " x " << c.screen.y;
    }
    EXPECT_NEAR(canvas->CanvasSize({720, 1280}).x, 1200.0f, 1e-2f);
    EXPECT_NEAR(canvas->CanvasSize({720, 1280}).y, 2133.333f, 1e-2f);

    // An element's upright scale shrinks it, and what it holds, about its pivot on an upright
    // screen only; a square screen is not upright.
    RectTransform& line = Element("LongLine", {{0.5f, 1}, {0.5f, 1}, {0.5f, 0.5f}, {0, -200}, {1000, 100}});
    line.uprightScale = {0.5f, 0.5f};
    RectTransform& word =
        Element("Word", {{0, 0}, {0, 0}, {0, 0}, {10, 10}, {200, 50}}, &line.GetGameObject());
    ExpectRect(line.ScreenRect({720, 1280}), {{210, 1145}, {510, 1175}});
    ExpectRect(word.ScreenRect({720, 1280}), {{213, 1148}, {273, 1163}});
    ExpectRect(line.ScreenRect({1080, 1080}), {{258.75f, 939.375f}, {821.25f, 995.625f}});
    ExpectRect(line.ScreenRect({1280, 720}), {{306.6667f, 553.3333f}, {973.3333f, 620}});
    // Its upright anchor and offset move it there, and only there.
    RectTransform& disc = Element("Disc", {{0.5f, 0.3f}, {0.5f, 0.3f}, {0.5f, 0.5f}, {}, {100, 100}});
    disc.uprightAnchor = Vec2{0.5f, 0.1f};
    disc.uprightOffset = {50, 20};
    ExpectRect(disc.ScreenRect({720, 1280}), {{360, 110}, {420, 170}});
    ExpectRect(disc.ScreenRect({1280, 720}), {{606.6667f, 182.6667f}, {673.3333f, 249.3333f}});

    canvas->uprightReferenceResolution = {0, 0};
    EXPECT_NEAR(canvas->ScaleFactor({720, 1280}), 0.375f, 1e-5f);  // 1920 units across the phone
}

TEST_F(UiTest, ACanvasRefusesAReferenceResolutionThatIsNotAScreenSize) {
    GameObject& object = world.CreateObject("Broken");
    Canvas* broken = nullptr;
    {
        World::BuildScope scope(world);
        broken = &object.AddComponent<Canvas>();
        broken->referenceResolution = {0, 1080};
    }
    EXPECT_TRUE(Log::Contains(
        "Canvas on 'Broken': reference resolution 0.000000 x 1080.000000 is not a screen size"));
    EXPECT_EQ(broken->referenceResolution, Canvas::DefaultReferenceResolution);
    EXPECT_FLOAT_EQ(broken->ScaleFactor({1920, 1080}), 1.0f);

    // An upright reference that is no screen size is dropped: the wide one serves upright too.
    GameObject& upright = world.CreateObject("BrokenUpright");
    Canvas* uprightBroken = nullptr;
    {
        World::BuildScope scope(world);
        uprightBroken = &upright.AddComponent<Canvas>();
        uprightBroken->expand = true;
        uprightBroken->uprightReferenceResolution = {-1200, 1920};
    }
    EXPECT_TRUE(
        Log::Contains("Canvas on 'BrokenUpright': upright reference resolution -1200.000000 x "
                      "1920.000000 is not a screen size"));
    EXPECT_EQ(uprightBroken->uprightReferenceResolution, (Vec2{0, 0}));
    EXPECT_FLOAT_EQ(uprightBroken->ScaleFactor({720, 1280}), 0.375f);
}

}  // namespace
}  // namespace kestrava
