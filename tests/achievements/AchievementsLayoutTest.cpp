#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "AchievementsStory.h"
#include "achievements/Achievements.h"
#include "engine/DrawableCheck.h"
#include "engine/GameObject.h"
#include "engine/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

// The screen lays itself out on any shape of screen: a tall phone, 16:9 and a tablet. Everything
// drawn lies on the screen, and the pieces a player reads or taps (the title, the level, the
// score, the bar and its numbers, the six tiles with their names, the buttons) never overlap.
namespace kestrava::testing {
namespace {

class AchievementsLayout : public AchievementsStory, public ::testing::WithParamInterface<Vec2> {
protected:
    Rect Area(const GameObject& object) const {
        const auto placement = PlacementOf(object, runner.ScreenSize());
        return placement ? placement->ScreenRect() : Rect{};
    }
    static bool Overlap(const Rect& a, const Rect& b) {
        return a.min.x < b.max.x - 1.0f && b.min.x < a.max.x - 1.0f && a.min.y < b.max.y - 1.0f &&
               b.min.y < a.max.y - 1.0f;
    }
};

TEST_P(AchievementsLayout, EverythingShownIsOnTheScreenAndNothingAPlayerReadsOrTapsOverlaps) {
    runner.SetScreenSize(GetParam());
    SaveProgress(2, 500, 3000, 2);
    LastMatch(true, false);
    Open();
    ASSERT_TRUE(Interactive());
    // Every piece names a picture the game painted, the dialogs' and the full view's too.
    EXPECT_EQ(UnknownDrawables(world), std::vector<std::string>{});
    const Rect screenRect{{0.0f, 0.0f}, runner.ScreenSize()};
    std::vector<const GameObject*> pieces;
    for (const auto& object : world.Objects()) {
        if (!object->ActiveInHierarchy() ||
            (!object->GetComponent<Image>() && !object->GetComponent<Text>())) {
            continue;
        }
        const Rect area = Area(*object);
        const std::string& name = object->name;
        EXPECT_GT(area.Width(), 0.0f) << name;
        if (name == "Backdrop" || name.rfind("Icon_", 0) == 0 || name.rfind("Fade_", 0) == 0 ||
            name.rfind("Lock_", 0) == 0 || name == "XpBarFill") {
            continue;  // the backdrop and the layers inside a tile or the bar
        }
        EXPECT_TRUE(area.min.x >= -1.0f && area.min.y >= -1.0f && area.max.x <= screenRect.max.x + 1.0f &&
                    area.max.y <= screenRect.max.y + 1.0f)
            << name << " reaches off the " << GetParam().x << "x" << GetParam().y << " screen";
        if (name.rfind("TileLevel_", 0) != 0) {  // a tile's level sits under its name, inside its column
            pieces.push_back(object.get());
        }
    }
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        for (std::size_t j = i + 1; j < pieces.size(); ++j) {
            const bool nested = pieces[j]->GetTransform().Parent() == &pieces[i]->GetTransform() ||
                                pieces[i]->GetTransform().Parent() == &pieces[j]->GetTransform();
            if (!nested) {
                EXPECT_FALSE(Overlap(Area(*pieces[i]), Area(*pieces[j])))
                    << pieces[i]->name << " and " << pieces[j]->name << " overlap on " << GetParam().x << "x"
                    << GetParam().y;
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Screens, AchievementsLayout,
                         ::testing::Values(Vec2{2340.0f, 1080.0f}, Vec2{1920.0f, 1080.0f},
                                           Vec2{1440.0f, 1080.0f}, Vec2{1280.0f, 720.0f}));

}  // namespace
}  // namespace kestrava::testing
