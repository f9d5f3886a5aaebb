#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <string_view>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "platform/desktop/render/FontAtlas.h"
#include "render/RenderFixture.h"

// Every label of the match's HUD, measured with the font the desktop draws it in: each line fits
// across the box it is read in (its panel or its button, or the screen for a label on the HUD
// itself), on a wide, a 4:3, an ultra-wide and a short wide window, and on a tablet and a phone
// held upright (3:4, 9:16). The labels do not wrap, so a line that is too long runs out of its
// panel.
namespace kestrava::testing {
namespace {

struct Screen {
    const char* name;
    Vec2 size;
};
constexpr Screen Screens[] = {{"16:9", {1280.0f, 720.0f}},  {"4:3", {1440.0f, 1080.0f}},
                              {"21:9", {2520.0f, 1080.0f}}, {"1600x500", {1600.0f, 500.0f}},
                              {"3:4", {1080.0f, 1440.0f}},  {"9:16", {720.0f, 1280.0f}}};

class HudTextFit : public RenderedMatch {
protected:
    // The width of the longest line of `text` at a line height of `pixelHeight`, in pixels.
    float LongestLine(std::string_view text, float pixelHeight) {
        const int size = FontAtlas::PixelSize(pixelHeight);
        float longest = 0.0f;
        float width = 0.0f;
        for (const char c : text) {
            if (c == '\n') {
                longest = std::max(longest, width);
                width = 0.0f;
                continue;
            }
            // The HUD's words are plain ASCII.
            if (const Glyph* glyph = font.Find(static_cast<char32_t>(static_cast<unsigned char>(c)), size)) {
                width += glyph->advance;
            }
        }
        return std::max(longest, width);
    }

    // The box a label is read in: the nearest laid-out picture it sits on or in (its button, its
    // panel), else the screen. A backdrop over the whole screen is the screen.
    Rect Box(const GameObject& label, Vec2 screen) const {
        for (const GameObject* at = &label; at;
             at = at->GetTransform().Parent() ? &at->GetTransform().Parent()->GetGameObject() : nullptr) {
            if (!at->GetComponent<Image>()) {
                continue;
            }
            if (const auto placement = PlacementOf(*at, screen)) {
                return placement->ScreenRect();
            }
        }
        return {{0.0f, 0.0f}, screen};
    }

    FontAtlas font;
};

TEST_F(HudTextFit, EveryLabelFitsAcrossItsPanelOrButtonOnEveryScreen) {
    std::string error;
    ASSERT_TRUE(font.Open(error)) << error;
    int measured = 0;
    for (const Screen& screen : Screens) {
        for (const auto& object : world.Objects()) {
            const Text* text = object->GetComponent<Text>();
            if (!text || text->text.empty()) {
                continue;
            }
            const auto placement = PlacementOf(*object, screen.size);
            ASSERT_TRUE(placement) << object->name;
            const float lineHeight = static_cast<float>(text->fontSize) * std::fabs(placement->scale.y);
            const float width = LongestLine(text->text, lineHeight);
            const Rect box = Box(*object, screen.size);
            EXPECT_LE(width, box.Width()) << screen.name << ": \"" << text->text << "\" (" << object->name
                                          << ") is " << width << " px across a box of " << box.Width();
            ++measured;
        }
    }
    EXPECT_GT(measured, 40);  // the whole HUD, not a part of it
}

}  // namespace
}  // namespace kestrava::testing
