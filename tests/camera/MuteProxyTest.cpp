#include "effects/MuteProxy.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "WidgetWorld.h"
#include "engine/AudioDevice.h"
#include "engine/AudioListener.h"
#include "engine/Log.h"
#include "engine/MusicManager.h"
#include "save/Common.h"

namespace kestrava {
namespace {

class MuteProxyTest : public testing::WidgetWorld {
protected:
    MuteProxyTest() {
        Common::Reset();
        Common::Attach(world);
        world.Audio().Clips().Add(AudioClip::Named("Theme", 30.0));
    }
    ~MuteProxyTest() override { Common::Reset(); }

    // The music object as the menu builds it: the engine's manager and the proxy beside it.
    MusicManager& Music() {
        World::BuildScope scope(world);
        GameObject& object = world.CreateObject(std::string(Common::MusicManagerObjectName));
        auto& music = object.AddComponent<MusicManager>();
        music.music = "Theme";
        object.AddComponent<MuteProxy>();
        return music;
    }
};

TEST_F(MuteProxyTest, TheSoundMuteSwitchMutesAndUnmutesTheMusicThroughTheProxy) {
    MusicManager& music = Music();
    runner.RunFrames(1);
    ASSERT_TRUE(music.IsPlaying());
    for (const bool muted : {true, false, true}) {
        Common::SoundMuted = muted;
        Common::CheckSoundMute();
        EXPECT_EQ(music.IsMuted(), muted);
        EXPECT_TRUE(music.IsPlaying()) << "muted music plays on unheard";
    }
    EXPECT_FALSE(Log::Contains("MuteMusic")) << "the message found its receiver";
}

TEST_F(MuteProxyTest, AProxyOnANewcomersObjectMutesTheMusicThatPlays) {
    // A second scene's music object gives way to the one that plays on through the load.
    MusicManager& playing = Music();
    runner.RunFrames(1);
    MusicManager& newcomer = Music();
    newcomer.GetGameObject().SendMessage(MuteProxy::MuteMusicMessage, true);
    EXPECT_TRUE(playing.IsMuted());
}

TEST_F(MuteProxyTest, WithoutAMusicManagerTheMessageChangesNothing) {
    GameObject& object = world.CreateObject(std::string(Common::MusicManagerObjectName));
    object.AddComponent<MuteProxy>();
    runner.RunFrames(1);
    Log::Clear();
    // The proxy takes the message (a missing receiver would be logged) and finds no music.
    object.SendMessage(MuteProxy::MuteMusicMessage, true, SendMessageOptions::RequireReceiver);
    EXPECT_EQ(Log::Lines(), std::vector<std::string>{}) << "no missing receiver, no fault";
    EXPECT_EQ(MusicManager::Find(world), nullptr) << "no music is made up for it";
    EXPECT_EQ(AudioListener::Volume(world), 1.0f) << "the sound stays on";

    // Nothing was kept for later either: music that comes afterwards plays unmuted.
    MusicManager* music = nullptr;
    {
        World::BuildScope scope(world);
        music = &object.AddComponent<MusicManager>();
        music->music = "Theme";
    }
    runner.RunFrames(1);
    ASSERT_TRUE(music->IsPlaying());
    EXPECT_FALSE(music->IsMuted());
}

}  // namespace
}  // namespace kestrava
