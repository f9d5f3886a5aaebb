#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "common/MatchStory.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "save/SceneNames.h"

// The renderer draws the soft pictures that lead the HUD on the scene's own picture, at its
// scale: a full-screen glow there costs a fraction of what it costs over the whole window. A soft
// picture behind anything sharp is drawn at the window's size instead, so the match keeps its
// full-screen soft pictures ahead of every sharp one. The focus lines lead them all: in the
// stalemate's layered view the renderer puts them on the softened background, under the fighters,
// and only pictures at the very start of the HUD may go there.
namespace kestrava::testing {
namespace {

class HudOrder : public MatchStory {
protected:
    struct Drawn {
        std::string name;
        bool soft = false;
        bool underFocusLayer = false;
    };

    // The HUD's pictures and labels in the order they are drawn (each object's picture, then its
    // label, then its children), shown or not.
    std::vector<Drawn> InDrawingOrder() const {
        std::vector<Drawn> order;
        const GameObject* hud = world.FindIncludingInactive("HUD");
        if (hud) {
            Visit(*hud, order);
        }
        return order;
    }

    static void Visit(const GameObject& object, std::vector<Drawn>& order) {
        if (const Image* image = object.GetComponent<Image>()) {
            order.push_back({object.name, image->soft, image->underFocusLayer});
        }
        if (object.GetComponent<Text>()) {
            order.push_back({object.name, false});
        }
        for (const Transform* child : object.GetTransform().Children()) {
            Visit(child->GetGameObject(), order);
        }
    }
};

TEST_F(HudOrder, TheFullScreenSoftPicturesLeadTheHudOfBothMatches) {
    for (std::string_view scene : {SceneNames::Game, SceneNames::Endless}) {
        SCOPED_TRACE(std::string(scene));
        Load(scene);
        const std::vector<Drawn> order = InDrawingOrder();
        ASSERT_FALSE(order.empty());
        std::vector<std::string> soft;
        std::string firstSharp;
        for (const Drawn& drawn : order) {
            if (!drawn.soft && firstSharp.empty()) {
                firstSharp = drawn.name;
            }
            if (drawn.soft) {
                EXPECT_TRUE(firstSharp.empty()) << drawn.name << " is soft but drawn after " << firstSharp;
                soft.push_back(drawn.name);
            }
        }
        for (const char* name : {"HurtOverlay", "StalemateFlash", "FocusFx", "WalkLeftZone", "WalkRightZone"}) {
            EXPECT_TRUE(std::find(soft.begin(), soft.end(), name) != soft.end()) << name << " is not a soft picture";
        }
        EXPECT_EQ(order.front().name, "FocusFx");
        EXPECT_TRUE(order.front().soft && order.front().underFocusLayer);
        EXPECT_EQ(std::count_if(order.begin(), order.end(), [](const Drawn& d) { return d.underFocusLayer; }), 1)
            << "only the focus lines belong under the fighters";
    }
}

}  // namespace
}  // namespace kestrava::testing
