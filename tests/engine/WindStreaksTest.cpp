#include "engine/WindStreaks.h"

#include <algorithm>
#include <vector>

#include "common/HeadlessWorld.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/Transform.h"
#include "engine/World.h"

// The wind's wisps: soft veils, never lines. Every wisp is pinched and clear at both of its ends,
// no wider than its width and no stronger than its colour, and clear beyond the floor's rim, at
// any moment of a gust; the gust rises from nothing and dies away by its end.
namespace kestrava::testing {
namespace {

class WindStreaksTest : public HeadlessWorld {
protected:
    WindStreaksTest() {
        object = &world.CreateObject("Wind");
        object->SetActive(false);
        object->GetTransform().SetPosition({2.0f, 0.0f, -1.0f});
        wind = &object->AddComponent<WindStreaks>();
        runner.RunFrames(3);
        object->SetActive(true);
        startedAt = world.Clock().time;
    }

    static float Strongest(const std::vector<MeshVertex>& drawn) {
        float most = 0.0f;
        for (const MeshVertex& v : drawn) {
            most = std::max(most, v.color[3]);
        }
        return most;
    }

    GameObject* object = nullptr;
    WindStreaks* wind = nullptr;
    double startedAt = 0.0;
    const Vec3 eye{0.0f, 2.0f, -9.0f};
};

TEST_F(WindStreaksTest, AtAnyMomentEveryWispIsPinchedAtBothEndsAndBoundedInWidthAndStrength) {
    Random random(17);
    constexpr int Points = WindStreaks::Segments + 1;
    std::vector<WindStreaks::WispPoint> wisps;
    std::vector<MeshVertex> drawn;
    for (int moment = 0; moment < 300; ++moment) {
        const double time = startedAt + static_cast<double>(random.Range(0.0f, 600.0f));
        wind->Wisps(time, wisps);
        ASSERT_EQ(wisps.size(), static_cast<std::size_t>(wind->count * Points));
        for (std::size_t first = 0; first < wisps.size(); first += Points) {
            for (const std::size_t end : {first, first + Points - 1}) {
                EXPECT_NEAR(wisps[end].alpha, 0.0f, 1e-5f) << "at " << time;
                EXPECT_NEAR(wisps[end].halfWidth, 0.0f, 1e-5f) << "at " << time;
            }
        }
        for (const WindStreaks::WispPoint& p : wisps) {
            EXPECT_LE(p.halfWidth, 0.5f * wind->width + 1e-6f);
            EXPECT_GE(p.alpha, 0.0f);
            EXPECT_LE(p.alpha, wind->color.a + 1e-6f);
            const Vec3 level{p.at.x - 2.0f, 0.0f, p.at.z + 1.0f};
            if (Length(level) >= wind->reach) {
                EXPECT_EQ(p.alpha, 0.0f) << "a wisp shows beyond the floor's rim";
            }
        }
        // What is drawn is the wisps' tint, no stronger than they are.
        wind->Fill(time, eye, drawn);
        for (const MeshVertex& v : drawn) {
            EXPECT_EQ(v.color[0], wind->color.r);
            EXPECT_EQ(v.color[2], wind->color.b);
            EXPECT_LE(v.color[3], wind->color.a + 1e-6f);
        }
    }
}

TEST_F(WindStreaksTest, AGustRisesFromNothingEachTimeItStartsAndDiesAwayByItsEnd) {
    std::vector<MeshVertex> drawn;
    wind->Fill(startedAt, eye, drawn);
    EXPECT_TRUE(drawn.empty()) << "the gust began at full strength";
    wind->Fill(startedAt + 0.3 * static_cast<double>(wind->riseSeconds), eye, drawn);
    const float early = Strongest(drawn);
    wind->Fill(startedAt + 2.0 * static_cast<double>(wind->riseSeconds), eye, drawn);
    const float risen = Strongest(drawn);
    EXPECT_GT(early, 0.0f);
    EXPECT_LT(early, 0.5f * risen);
    // A gust of a known length dies away by its end.
    wind->lastsSeconds = 7.0f;
    wind->Fill(startedAt + 7.0 - 0.3 * static_cast<double>(wind->riseSeconds), eye, drawn);
    EXPECT_LT(Strongest(drawn), 0.5f * risen);
    wind->Fill(startedAt + 7.0, eye, drawn);
    EXPECT_TRUE(drawn.empty()) << "the gust was cut off, not gone";
    // Each new gust rises again from the moment it starts.
    object->SetActive(false);
    runner.RunFrames(30);
    object->SetActive(true);
    wind->Fill(world.Clock().time, eye, drawn);
    EXPECT_TRUE(drawn.empty());
}

}  // namespace
}  // namespace kestrava::testing
