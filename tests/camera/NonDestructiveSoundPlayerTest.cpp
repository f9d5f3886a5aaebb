/*
 * Checks a sound object that starts its audio when activated, survives a scene change and removes
 * itself a set time after its latest activation. The tests count frames at sixty to the second,
 * against a timeout of two seconds.
 */
#include "effects/NonDestructiveSoundPlayer.h"

#include <gtest/gtest.h>

#include "WidgetWorld.h"
#include "engine/AudioSource.h"

namespace kestrava {
namespace {

class NonDestructiveSoundPlayerTest : public testing::WidgetWorld {
protected:
    NonDestructiveSoundPlayerTest() {
        // The clip is far longer than the two-second timeout, so it cannot run out by itself while
        // a test expects it to be playing.
        world.Audio().Clips().Add(AudioClip::Named("ButtonClick", 10.0));
        world.Scenes().Register("Menu", [](World& w) { w.CreateObject("PlayButton"); });
        world.Scenes().Register("Loading", [](World& w) { w.CreateObject("LoadingText"); });
    }

    NonDestructiveSoundPlayer& Sound(bool active) {
        World::BuildScope scope(world);
        GameObject& object = world.CreateObject("ClickSound");
        object.SetActive(active);
        auto& source = object.AddComponent<AudioSource>();
        source.clip = "ButtonClick";
        // With the source's own start switched off, any playing heard in the tests was started by
        // the player component.
        source.playOnAwake = false;
        auto& player = object.AddComponent<NonDestructiveSoundPlayer>();
        player.DestroyTimeout = 2.0f;
        return player;
    }
};

TEST_F(NonDestructiveSoundPlayerTest, TheSoundPlaysOnThroughASceneChangeAndGoesItsTimeoutAfterActivation) {
    world.LoadSceneNow("Menu");
    NonDestructiveSoundPlayer& player = Sound(true);
    // The pointer is taken before the scene change and used after it, so it is the same source
    // that must play on, not a new one.
    AudioSource* source = player.A;
    ASSERT_NE(source, nullptr);
    EXPECT_TRUE(source->IsPlaying());

    runner.RunFrames(30);
    world.Scenes().LoadScene("Loading");
    runner.RunFrames(1);
    EXPECT_EQ(world.Scenes().ActiveScene(), "Loading");
    EXPECT_EQ(world.Find("PlayButton"), nullptr);
    ASSERT_NE(world.Find("ClickSound"), nullptr);
    EXPECT_TRUE(source->IsPlaying());

    runner.RunFrames(88);  // 1.98 s since activation
    EXPECT_NE(world.Find("ClickSound"), nullptr);
    // 30 + 1 + 88 + 2 = 121 frames is just over two seconds, while the 119 before this call were
    // just under.
    runner.RunFrames(2);
    EXPECT_EQ(world.FindIncludingInactive("ClickSound"), nullptr) << "removed, not just hidden";
}

TEST_F(NonDestructiveSoundPlayerTest, EachActivationPlaysAgainAndCountsItsTimeoutAfresh) {
    NonDestructiveSoundPlayer& player = Sound(false);
    GameObject& object = player.GetGameObject();
    EXPECT_EQ(player.A, nullptr) << "nothing happens before it is shown";
    object.SetActive(true);
    runner.RunFrames(90);
    EXPECT_TRUE(player.A->IsPlaying());
    object.SetActive(false);
    EXPECT_FALSE(player.A->IsPlaying());
    object.SetActive(true);
    EXPECT_TRUE(player.A->IsPlaying());
    runner.RunFrames(90);  // 3 s since the first activation, 1.5 s since this one
    EXPECT_NE(world.Find("ClickSound"), nullptr);
    // 90 + 31 = 121 frames since the second activation, so the removal follows that one and the
    // first countdown had no effect.
    runner.RunFrames(31);
    EXPECT_EQ(world.FindIncludingInactive("ClickSound"), nullptr);
}

}  // namespace
}  // namespace kestrava
