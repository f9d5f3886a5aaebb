#include "engine/Burst.h"

#include <algorithm>
#include <vector>

#include "common/HeadlessWorld.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/World.h"

// A burst of sparks: thrown from where its object stood when shown, along its object's facing,
// each streak clear at its tail, fading with age in game time and gone by the end of its life;
// every showing throws afresh.
namespace kestrava::testing {
namespace {

class BurstTest : public HeadlessWorld {
protected:
    BurstTest() {
        object = &world.CreateObject("Impact");
        object->SetActive(false);
        object->GetTransform().SetPosition({1.0f, 2.0f, 3.0f});
        object->GetTransform().SetRotation(Quat::AngleAxis(90.0f, Vec3::Up()));  // facing +x
        burst = &object->AddComponent<Burst>();
        burst->direction = Vec3::Forward();
        burst->spread = 0.0f;
        burst->gravity = 0.0f;
        burst->drag = 0.0f;
        burst->speed = 2.0f;
        burst->life = 0.5f;
    }

    std::vector<MeshVertex> Drawn() const {
        std::vector<MeshVertex> out;
        burst->Fill(eye, out);
        return out;
    }

    static Vec3 At(const MeshVertex& v) { return {v.position[0], v.position[1], v.position[2]}; }

    GameObject* object = nullptr;
    Burst* burst = nullptr;
    Vec3 eye{1.0f, 2.0f, -5.0f};
};

TEST_F(BurstTest, FliesAlongItsObjectsFacingFromWhereItWasShownAndIsGoneByTheEndOfItsLife) {
    object->SetActive(true);
    runner.RunFrames(12);  // 0.2 s
    // The object moves on; the pieces do not follow it.
    object->GetTransform().SetPosition({-4.0f, 0.0f, 0.0f});
    const std::vector<MeshVertex> drawn = Drawn();
    ASSERT_EQ(drawn.size(), static_cast<std::size_t>(burst->count) * 6);
    for (const MeshVertex& v : drawn) {
        const Vec3 p = At(v);
        // Along +x from the shown place, at most as far as the fastest piece has gone, and no
        // further from that line than half a streak's width.
        EXPECT_GT(p.x, 1.0f);
        EXPECT_LE(p.x, 1.0f + 2.0f * 0.2f + burst->width);
        EXPECT_LE(Length(Vec3{0.0f, p.y - 2.0f, p.z - 3.0f}), burst->width) << p.y << " " << p.z;
        EXPECT_LE(v.color[3], burst->color.a);
    }
    // Each streak's tail is clear, its head bright.
    for (std::size_t i = 0; i < drawn.size(); i += 6) {
        EXPECT_EQ(drawn[i].color[3], 0.0f);
        EXPECT_GT(drawn[i + 1].color[3], 0.0f);
    }
    runner.RunFrames(18);  // 0.5 s in all
    EXPECT_TRUE(burst->Spent());
    EXPECT_TRUE(Drawn().empty());
}

TEST_F(BurstTest, AgesInGameTimeFadesAsItAgesAndEachShowingThrowsAfresh) {
    burst->spread = 1.0f;
    burst->life = 1.0f;
    world.Clock().timeScale = 0.5f;
    object->SetActive(true);
    runner.RunFrames(12);
    EXPECT_NEAR(burst->Age(), 0.1f, 1e-4f);
    const std::vector<MeshVertex> first = Drawn();
    // Drawn again at the same moment, it is the same.
    const std::vector<MeshVertex> again = Drawn();
    ASSERT_EQ(first.size(), again.size());
    EXPECT_TRUE(std::equal(
        first.begin(), first.end(), again.begin(),
        [](const MeshVertex& a, const MeshVertex& b) { return At(a) == At(b) && a.color[3] == b.color[3]; }));
    auto brightest = [](const std::vector<MeshVertex>& drawn) {
        float most = 0.0f;
        for (const MeshVertex& v : drawn) {
            most = std::max(most, v.color[3]);
        }
        return most;
    };
    runner.RunFrames(96);  // 0.9 s of game time
    EXPECT_LT(brightest(Drawn()), brightest(first));
    // Shown again: from the start, in a pattern of its own.
    object->SetActive(false);
    object->SetActive(true);
    EXPECT_EQ(burst->Age(), 0.0f);
    runner.RunFrames(12);
    const std::vector<MeshVertex> second = Drawn();
    ASSERT_EQ(second.size(), first.size());
    EXPECT_FALSE(std::equal(first.begin(), first.end(), second.begin(),
                            [](const MeshVertex& a, const MeshVertex& b) { return At(a) == At(b); }));
}

}  // namespace
}  // namespace kestrava::testing
