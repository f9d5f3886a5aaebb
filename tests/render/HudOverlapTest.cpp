#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "arena/Arena.h"
#include "bot/BotPlayer.h"
#include "camera/CameraManager.h"
#include "camera/ShotNames.h"
#include "common/MatchStory.h"
#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/Picture.h"
#include "engine/PictureLibrary.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "engine/ui/Backdrop.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "hero/HeroInputController.h"
#include "hero/HeroScript.h"
#include "platform/desktop/render/FontAtlas.h"
#include "platform/desktop/render/FontFace.h"
#include "save/SceneNames.h"
#include "scenes/MatchSceneValues.h"
#include "tiger/Tiger.h"

// No two things the HUD shows lie over each other, in every moment of a match that puts words or
// controls up, on a wide, a 4:3, an ultra-wide and a short wide window, and on a tablet and a phone
// held upright (3:4 and 9:16). The moments are played in the real match scenes, headless; the
// layout is then measured at each screen shape from the same rectangles the renderer draws, with
// the desktop's font for the labels (so the test needs no display, but links the desktop's font
// and sits with the render tests). A second test projects the hero's head in the close-up from the
// arena's middle and finds nothing of the HUD over it, at the same shapes.
//
// What counts, and where:
// - An element is an active picture or label that is drawn visibly: a picture where its pixels are
//   at least a quarter opaque once its colour and its groups' alphas are applied (the box round
//   those pixels, so a soft glow counts by its bright middle and a hand by its fingers, and a
//   faint wash such as the walk hint's touch zones not at all); a label where its letters' ink
//   lies, laid out as the renderer lays its lines out.
// - A picture over the whole screen is a layer, not an element: the hurt overlay, the flashes and
//   a panel's backdrop. What is drawn before a backdrop is behind the panel, dimmed, and not read:
//   only the panel and what is drawn after it count then.
// - The duel's marks are drawn over the picture on purpose and go by themselves: the claw and
//   bite marks, the slashes, the locket flying to its icon. They are not elements.
// - Every element lies wholly on the screen.
// - A panel's controls, taken together, stand in the middle of its width: two side by side are
//   balanced about it, one alone stands in it.
// - Pieces of one element may overlap: a piece laid out on another (a label on its button, a
//   button on its panel, a slot in its health bar, the score on its glow), layers laid out on the
//   same rectangle (a lit slot on its empty one, the score's flaring copy on the score), and the
//   few pieces a prompt stacks on purpose, named in DrawnTogether with their reasons. Any other
//   two overlap by no more than a pixel.
namespace kestrava::testing {
namespace {

constexpr int MatchFrames = 60 * 60 * 3;
// A picture's pixel hides what is under it from this opacity on.
constexpr float Opaque = 0.25f;

struct Screen {
    const char* name;
    Vec2 size;
};
constexpr Screen Screens[] = {{"16:9", {1280.0f, 720.0f}},  {"4:3", {1440.0f, 1080.0f}},
                              {"21:9", {2520.0f, 1080.0f}}, {"1600x500", {1600.0f, 500.0f}},
                              {"3:4", {1080.0f, 1440.0f}},  {"9:16", {720.0f, 1280.0f}}};

// Pieces of a prompt drawn over each other on purpose.
const std::set<std::pair<std::string_view, std::string_view>>& DrawnTogether() {
    static const std::set<std::pair<std::string_view, std::string_view>> pairs{
        {"AttackHelpArrow", "AttackHelpHand"},    // the hand swipes up along the arrow it shows
        {"DodgeHelpArrowLeft", "DodgeHelpHand"},  // the hand swipes from one arrow to the other
        {"DodgeHelpArrowRight", "DodgeHelpHand"},
        {"TapIcon", "TapPerc"},   // the contest's tapping hand on its disc,
        {"TapIcon", "TapMeter"},  // inside the ring that fills
        {"TapMeter", "TapPerc"},
        {"PowerFiller", "PowerGlow"},  // a full meter glows round its filler
    };
    return pairs;
}

bool Together(std::string_view a, std::string_view b) {
    return DrawnTogether().count({std::min(a, b), std::max(a, b)}) != 0;
}

Rect Intersection(const Rect& a, const Rect& b) {
    return {{std::max(a.min.x, b.min.x), std::max(a.min.y, b.min.y)},
            {std::min(a.max.x, b.max.x), std::min(a.max.y, b.max.y)}};
}

bool Empty(const Rect& r) { return r.Width() <= 0.0f || r.Height() <= 0.0f; }

Rect Union(const Rect& a, const Rect& b) {
    if (Empty(a)) {
        return b;
    }
    if (Empty(b)) {
        return a;
    }
    return {{std::min(a.min.x, b.min.x), std::min(a.min.y, b.min.y)},
            {std::max(a.max.x, b.max.x), std::max(a.max.y, b.max.y)}};
}

std::string Describe(const Rect& r) {
    std::ostringstream out;
    out << "(" << r.min.x << ", " << r.min.y << ")-(" << r.max.x << ", " << r.max.y << ")";
    return out.str();
}

// The ink of labels, measured with the desktop's font as the renderer lays lines out.
class Ink {
public:
    bool Open(std::string& error) { return face_.Open(error); }

    // Where the letters of `text` fall inside `box` (pixels), at a line height of `pixelHeight`.
    Rect Of(std::string_view text, const Rect& box, float pixelHeight, TextAlignment alignment) {
        const int size = FontAtlas::PixelSize(pixelHeight);
        const float lineHeight = metrics_.LineHeight(size);
        const auto lines = static_cast<float>(std::count(text.begin(), text.end(), '\n') + 1);
        const float blockHeight = lineHeight * lines;
        const int column = static_cast<int>(alignment) % 3;
        const int row = static_cast<int>(alignment) / 3;
        float top = row == 0   ? box.max.y
                    : row == 1 ? (box.min.y + box.max.y + blockHeight) * 0.5f
                               : box.min.y + blockHeight;
        Rect ink{};
        std::size_t start = 0;
        while (start <= text.size()) {
            const std::size_t end = std::min(text.find('\n', start), text.size());
            float width = 0.0f;
            for (std::size_t i = start; i < end; ++i) {
                width += Glyph(text[i], size).advance;
            }
            float pen = column == 0   ? box.min.x
                        : column == 1 ? (box.min.x + box.max.x - width) * 0.5f
                                      : box.max.x - width;
            pen = std::round(pen);
            const float baseline = std::round(top - metrics_.Ascender(size));
            for (std::size_t i = start; i < end; ++i) {
                const GlyphBitmap& glyph = Glyph(text[i], size);
                if (glyph.width > 0) {
                    const Vec2 low{pen + static_cast<float>(glyph.left),
                                   baseline + static_cast<float>(glyph.top - glyph.height)};
                    ink = Union(ink, {low,
                                      {low.x + static_cast<float>(glyph.width),
                                       baseline + static_cast<float>(glyph.top)}});
                }
                pen += glyph.advance;
            }
            top -= lineHeight;
            start = end + 1;
        }
        return ink;
    }

private:
    // The HUD's words are plain ASCII.
    const GlyphBitmap& Glyph(char c, int size) {
        const auto key = std::pair{static_cast<unsigned char>(c), size};
        auto found = glyphs_.find(key);
        if (found == glyphs_.end()) {
            GlyphBitmap bitmap;
            if (!face_.Render(static_cast<char32_t>(key.first), size, bitmap)) {
                bitmap = {};
            }
            bitmap.coverage.clear();
            found = glyphs_.emplace(key, std::move(bitmap)).first;
        }
        return found->second;
    }

    FontFace face_;
    FontAtlas metrics_;  // never opened: only its line height and ascender are asked
    std::map<std::pair<unsigned char, int>, GlyphBitmap> glyphs_;
};

// A visible element at one screen shape.
struct Shown {
    const GameObject* object;
    Rect box;     // pixels: where it is drawn
    Rect layout;  // pixels: its rectangle
};

class HudOverlap : public MatchStory {
protected:
    void SetUp() override {
        std::string error;
        ASSERT_TRUE(ink.Open(error)) << error;
    }

    // The share of a picture's rectangle where it is drawn at least a quarter opaque at `alpha`,
    // as fractions of its width and height from the lower left; empty when nowhere.
    Rect OpaquePart(const std::string& picture, float alpha) {
        if (picture.empty()) {  // a plain block
            return alpha >= Opaque ? Rect{{0.0f, 0.0f}, {1.0f, 1.0f}} : Rect{};
        }
        const auto key = std::pair{picture, static_cast<int>(std::lround(alpha * 100.0f))};
        if (const auto known = opaqueParts_.find(key); known != opaqueParts_.end()) {
            return known->second;
        }
        return opaqueParts_[key] = MeasureOpaquePart(picture, alpha);
    }
    Rect MeasureOpaquePart(const std::string& picture, float alpha) const {
        const Picture* found = world.Pictures().Find(picture);
        if (!found || found->width <= 0 || found->height <= 0) {
            return {};
        }
        int left = found->width, right = -1, top = found->height, bottom = -1;
        for (int y = 0; y < found->height; ++y) {
            for (int x = 0; x < found->width; ++x) {
                if (found->At(x, y).a * alpha >= Opaque) {
                    left = std::min(left, x);
                    right = std::max(right, x);
                    top = std::min(top, y);
                    bottom = std::max(bottom, y);
                }
            }
        }
        if (right < 0) {
            return {};
        }
        const auto w = static_cast<float>(found->width), h = static_cast<float>(found->height);
        return {{static_cast<float>(left) / w, 1.0f - static_cast<float>(bottom + 1) / h},
                {static_cast<float>(right + 1) / w, 1.0f - static_cast<float>(top) / h}};
    }

    // Where `element` is visibly drawn, in pixels; empty when it is not.
    Rect Drawn(const CanvasElement& element) {
        const GameObject& object = *element.object;
        const Rect rect = element.screenRect;
        Rect box{};
        if (const Image* image = object.GetComponent<Image>(); image && image->IsEnabled()) {
            const Rect part = OpaquePart(image->picture, image->DrawnColor().a);
            if (!Empty(part)) {
                box = {{rect.min.x + part.min.x * rect.Width(), rect.min.y + part.min.y * rect.Height()},
                       {rect.min.x + part.max.x * rect.Width(), rect.min.y + part.max.y * rect.Height()}};
            }
        }
        if (const Text* text = object.GetComponent<Text>();
            text && text->IsEnabled() && !text->text.empty() && text->DrawnColor().a >= Opaque) {
            const float pixelHeight =
                static_cast<float>(text->fontSize) * std::fabs(element.placement.scale.y);
            box = Union(box, ink.Of(text->text, rect, pixelHeight, text->alignment));
        }
        return box;
    }

    // The duel's marks: drawn over everything on purpose, gone by themselves.
    std::set<const GameObject*> Marks() const {
        std::set<const GameObject*> marks{director->ClawMark, director->BiteMark, arena->EndlessModeLocket};
        marks.insert(director->TigerSlashes.begin(), director->TigerSlashes.end());
        marks.insert(director->TigerStalemateSlashes.begin(), director->TigerStalemateSlashes.end());
        return marks;
    }

    static bool Below(const GameObject& object, const std::set<const GameObject*>& roots) {
        for (const Transform* t = &object.GetTransform(); t; t = t->Parent()) {
            if (roots.count(&t->GetGameObject()) != 0) {
                return true;
            }
        }
        return false;
    }

    static bool Within(const GameObject& piece, const GameObject& whole) {
        for (const Transform* t = piece.GetTransform().Parent(); t; t = t->Parent()) {
            if (&t->GetGameObject() == &whole) {
                return true;
            }
        }
        return false;
    }

    // The elements the screen shows now, back to front.
    std::vector<Shown> Elements(Vec2 size) {
        const Rect screen{{0.0f, 0.0f}, size};
        const std::set<const GameObject*> marks = Marks();
        std::vector<Shown> shown;
        for (const CanvasElement& element : Canvas::CollectElements(world, size)) {
            if (Below(*element.object, marks)) {
                continue;
            }
            const Rect box = Drawn(element);
            if (Empty(box) || Empty(Intersection(box, screen))) {
                continue;
            }
            const bool wholeScreen = box.min.x <= 1.0f && box.min.y <= 1.0f && box.max.x >= size.x - 1.0f &&
                                     box.max.y >= size.y - 1.0f;
            if (wholeScreen) {
                if (const Backdrop* backdrop = element.object->GetComponent<Backdrop>();
                    backdrop && backdrop->IsEnabled()) {
                    shown.clear();  // behind the panel
                }
                continue;
            }
            shown.push_back({element.object, box, element.screenRect});
        }
        return shown;
    }

    // Each panel up (a box on a backdrop) has its controls shown, as a row, in its middle.
    static void ExpectPanelsCentreTheirControls(const std::string& where, const std::vector<Shown>& shown) {
        for (const Shown& box : shown) {
            const Transform* parent = box.object->GetTransform().Parent();
            if (!parent || !parent->GetGameObject().GetComponent<Backdrop>()) {
                continue;
            }
            Rect controls{};
            for (const Shown& piece : shown) {
                if (piece.object->GetComponent<Button>() && Within(*piece.object, *box.object)) {
                    controls = Union(controls, piece.layout);
                }
            }
            if (Empty(controls)) {
                continue;
            }
            EXPECT_NEAR(controls.Center().x, box.layout.Center().x, 1.0f)
                << where << "the controls of " << box.object->name << " stand off its middle";
        }
    }

    void ExpectNothingOverlaps(const std::string& moment) {
        for (const Screen& screen : Screens) {
            const std::vector<Shown> shown = Elements(screen.size);
            const std::string where = moment + " at " + screen.name + ": ";
            for (const Shown& one : shown) {
                EXPECT_TRUE(one.box.min.x >= -1.0f && one.box.min.y >= -1.0f &&
                            one.box.max.x <= screen.size.x + 1.0f && one.box.max.y <= screen.size.y + 1.0f)
                    << where << one.object->name << " runs off the screen: " << Describe(one.box);
            }
            for (std::size_t i = 0; i < shown.size(); ++i) {
                for (std::size_t j = i + 1; j < shown.size(); ++j) {
                    const GameObject& a = *shown[i].object;
                    const GameObject& b = *shown[j].object;
                    if (Within(a, b) || Within(b, a) || Together(a.name, b.name) ||
                        shown[i].layout == shown[j].layout) {
                        continue;
                    }
                    const Rect both = Intersection(shown[i].box, shown[j].box);
                    EXPECT_FALSE(both.Width() > 1.0f && both.Height() > 1.0f)
                        << where << a.name << " " << Describe(shown[i].box) << " overlaps " << b.name << " "
                        << Describe(shown[j].box);
                }
            }
            ExpectPanelsCentreTheirControls(where, shown);
            ++measured[moment];
            counted += static_cast<int>(shown.size());
        }
    }

    // Plays a first match to the strike lesson: the walk lesson answered, then the prompt up.
    void ToTheStrikeLesson() {
        SaveHeroLevel(0);
        Load(SceneNames::Game);
        ASSERT_TRUE(Play([&] { return arena->WalkHelpIndicator->ActiveSelf(); }, 60));
        const int finger = HoldRightHalf();
        ASSERT_TRUE(Play([&] { return hero->State == "walking"; }, 60));
        runner.FingerUp(finger);
        ASSERT_TRUE(Play([&] { return arena->AttackHelpIndicator->ActiveSelf(); }, 60 * 5));
    }

    // The hero's head on the screen, in pixels (the top of its body, a head's width across);
    // empty when some of it is behind the camera.
    Rect HeroHead() const {
        namespace V = MatchSceneValues;
        const Transform& t = arena->Hero->GetTransform();
        const Camera& camera = *director->MainCamera;
        const Vec2 size = runner.ScreenSize();
        Rect head{{1e9f, 1e9f}, {-1e9f, -1e9f}};
        for (int corner = 0; corner < 8; ++corner) {
            const Vec3 local{(corner & 1) ? HeadHalfWidth : -HeadHalfWidth,
                             (corner & 2) ? V::HeroBounds.max.y : V::HeroBounds.max.y - HeadHeight,
                             (corner & 4) ? HeadHalfWidth : -HeadHalfWidth};
            const Vec3 v = camera.WorldToViewportPoint(t.Position() + t.Rotation() * local);
            if (v.z <= camera.UsedNearClip()) {
                return {};
            }
            head.min = {std::min(head.min.x, v.x * size.x), std::min(head.min.y, v.y * size.y)};
            head.max = {std::max(head.max.x, v.x * size.x), std::max(head.max.y, v.y * size.y)};
        }
        return head;
    }
    static constexpr float HeadHalfWidth = 0.15f;
    static constexpr float HeadHeight = 0.35f;

    // An endless run to its end: the hero stands still until the tiger's leap wounds it.
    void ToTheEndOfAnEndlessRun(int lockets) {
        SaveHeroLevel(1);
        Load(SceneNames::Endless);
        for (int i = 0; i < lockets; ++i) {
            arena->TigerHurt();
        }
        ASSERT_TRUE(Play([&] { return director->EndlessGameOverObject->ActiveSelf(); }, MatchFrames));
        Play([] { return false; }, 30);
    }

    void StartBot() {
        BotPlayer& bot = world.CreateObject(std::string(BotObjectName)).AddComponent<BotPlayer>();
        bot.Fingers = &runner;
    }
    void StopBot() {
        if (GameObject* bot = world.Find(BotObjectName)) {
            bot->GetComponent<BotPlayer>()->Fingers = nullptr;
            bot->SetActive(false);
        }
    }
    ~HudOverlap() override { StopBot(); }

    Ink ink;
    std::map<std::pair<std::string, int>, Rect> opaqueParts_;
    std::map<std::string, int> measured;
    int counted = 0;
};

TEST_F(HudOverlap, EveryMomentShowsItsElementsApartOnTheScreenAndCentresEachPanelsControls) {
    const std::vector<std::pair<std::string, std::function<void()>>> moments{
        {"the duel",
         [&] {
             SaveHeroLevel(1);
             Load(SceneNames::Game, 60);
         }},
        {"the walk lesson",
         [&] {
             SaveHeroLevel(0);
             Load(SceneNames::Game);
             ASSERT_TRUE(Play([&] { return arena->WalkHelpIndicator->ActiveSelf(); }, 60));
             Play([] { return false; }, 40);  // a hand is up
         }},
        {"the strike lesson", [&] { ToTheStrikeLesson(); }},
        {"the strike taken",
         [&] {
             ToTheStrikeLesson();
             SwipeUp();
             ASSERT_TRUE(arena->AttackHelpFeedback->ActiveSelf());
         }},
        {"the dodge lesson",
         [&] {
             ToTheStrikeLesson();
             SwipeUp();
             ASSERT_TRUE(Play([&] { return arena->DodgeMessage->ActiveSelf(); }, MatchFrames));
         }},
        {"the tap contest",
         [&] {
             SaveHeroLevel(1);
             Load(SceneNames::Game);
             ASSERT_TRUE(StrikeIntoAContest());
             ASSERT_TRUE(arena->StalemateHelpText->ActiveSelf());
             Play([] { return false; }, 20);
             // The tapping hand is drawn over its disc and ring, not under the see-through disc.
             std::vector<std::string> order;
             for (const CanvasElement& element : Canvas::CollectElements(world, runner.ScreenSize())) {
                 order.push_back(element.object->name);
             }
             const auto at = [&](std::string_view name) {
                 return std::find(order.begin(), order.end(), name) - order.begin();
             };
             EXPECT_LT(at("TapPerc"), at("TapIcon"));
             EXPECT_LT(at("TapMeter"), at("TapIcon"));
             EXPECT_LT(at("TapIcon"), static_cast<std::ptrdiff_t>(order.size()));
         }},
        {"the pause panel",
         [&] {
             SaveHeroLevel(1);
             Load(SceneNames::Game, 30);
             PressBackKey();
             ASSERT_TRUE(arena->PauseUI->ActiveSelf());
         }},
        {"a pause in the walk lesson",
         [&] {
             SaveHeroLevel(0);
             Load(SceneNames::Game, 40);
             PressBackKey();
             ASSERT_TRUE(arena->PauseUI->ActiveSelf());
         }},
        {"the offer of a second chance",
         [&] {
             services.rewardedVideo->SetReady("rewardedVideo", true);
             SaveHeroLevel(1);
             Load(SceneNames::Endless);
             ASSERT_TRUE(Play([&] { return arena->AdPromptUI->ActiveSelf(); }, MatchFrames));
         }},
        {"the saved panel",
         [&] {
             services.rewardedVideo->SetReady("rewardedVideo", true);
             SaveHeroLevel(1);
             Load(SceneNames::Endless);
             ASSERT_TRUE(Play([&] { return arena->AdPromptUI->ActiveSelf(); }, MatchFrames));
             ASSERT_TRUE(Tap("AdPromptWatch"));
             ASSERT_TRUE(arena->AdSaveUI->ActiveSelf());
         }},
        {"the endless duel",
         [&] {
             SaveHeroLevel(1);
             Load(SceneNames::Endless, 60);
         }},
        {"the endless duel with lockets",
         [&] {
             SaveHeroLevel(1);
             Load(SceneNames::Endless, 2);
             for (int i = 0; i < 12; ++i) {
                 arena->TigerHurt();
             }
             Play([] { return false; }, 90);  // the locket has flown, the score's copy faded
         }},
        {"the end of an endless run with no locket", [&] { ToTheEndOfAnEndlessRun(0); }},
        {"the end of an endless run with lockets", [&] { ToTheEndOfAnEndlessRun(7); }},
        {"the defeat's word",
         [&] {
             SaveHeroLevel(1);
             Load(SceneNames::Game);
             tiger->AttackFrequency = 1.0f;  // a leap at every decision; the hero never dodges
             ASSERT_TRUE(Play([&] { return director->GameOverText->ActiveSelf(); }, MatchFrames));
             Play([] { return false; }, 75);  // grown in
         }},
    };
    // Each moment is played from the start of its scene; its last step leaves it on the screen.
    for (const auto& [name, play] : moments) {
        SCOPED_TRACE(name);
        // As the game leaves a match (the pause panel's exit): at full speed, no video ready.
        world.Clock().timeScale = 1.0f;
        services.rewardedVideo->SetReady("rewardedVideo", false);
        play();
        if (HasFatalFailure()) {
            return;
        }
        ExpectNothingOverlaps(name);
    }
    EXPECT_EQ(measured.size(), moments.size());
    EXPECT_GT(counted, 200);  // the HUD itself was measured, not an empty screen
}

// Frames of the close-up judged in each match: a few of its showings.
constexpr int CloseUpFrames = 300;

// The close-up from the arena's middle (after a leap lands far off, a lost contest, the victory)
// shows the hero from the front, its head high in the middle of the picture: nothing the HUD
// shows there lies over the face, on any screen shape, in a match or an endless run the bot plays.
TEST_F(HudOverlap, NothingTheHudShowsCoversTheHerosFaceInTheCloseUpFromTheArenasMiddle) {
    std::map<std::string, int> judged;
    for (const Screen& screen : Screens) {
        for (const std::string_view scene : {SceneNames::Game, SceneNames::Endless}) {
            SCOPED_TRACE(std::string(scene) + " at " + screen.name);
            world.Clock().timeScale = 1.0f;
            runner.SetScreenSize(screen.size);
            SaveHeroLevel(1);
            Load(scene);
            StartBot();
            int shotFrames = 0;
            int judgedHere = 0;
            Play(
                [&] {
                    if (!SceneStillRuns() || director->LastShot != ShotNames::SwitchToArenaHeroCamera) {
                        shotFrames = 0;
                        return !SceneStillRuns() || judgedHere >= CloseUpFrames;
                    }
                    if (++shotFrames < 2) {  // the cut lands on the shot's second frame
                        return false;
                    }
                    const Rect face = HeroHead();
                    if (Empty(face)) {
                        return false;
                    }
                    ++judged[screen.name];
                    ++judgedHere;
                    for (const Shown& piece : Elements(screen.size)) {
                        const Rect both = Intersection(face, piece.box);
                        EXPECT_FALSE(both.Width() > 1.0f && both.Height() > 1.0f)
                            << piece.object->name << " " << Describe(piece.box) << " covers the hero's face "
                            << Describe(face) << " at " << world.Clock().time << " s";
                    }
                    return false;
                },
                MatchFrames);
            StopBot();
        }
        EXPECT_GT(judged[screen.name], 30)
            << screen.name << ": the close-up was judged in only " << judged[screen.name] << " frames";
    }
}

}  // namespace
}  // namespace kestrava::testing
