/*
 * Exercises a RandomSoundPlayer through messages and direct calls and reads the outcome back from
 * the null audio device. The fixture registers four named clips, Player() builds a sound object
 * that holds some of them, and Sounding() reports on the voice its audio source has at that
 * moment. A play takes effect before the call or message returns, so the tests check it without
 * running a frame first.
 */
#include "effects/RandomSoundPlayer.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "WidgetWorld.h"
#include "engine/AudioSource.h"
#include "engine/Log.h"
#include "engine/NullAudioDevice.h"

namespace kestrava {
namespace {

class RandomSoundPlayerTest : public testing::WidgetWorld {
protected:
    RandomSoundPlayerTest() {
        AudioLibrary& clips = world.Audio().Clips();
        for (const char* name : {"Roar1", "Roar2", "Roar3", "Tap"}) {
            clips.Add(AudioClip::Named(name, 2.0));
        }
    }

    // A sound object as the scenes build it: a quiet source and the player.
    RandomSoundPlayer& Player(std::vector<std::string> clips) {
        World::BuildScope scope(world);
        GameObject& object = world.CreateObject("TigerRoarSound");
        object.AddComponent<AudioSource>().playOnAwake = false;
        auto& player = object.AddComponent<RandomSoundPlayer>();
        player.Clips = std::move(clips);
        return player;
    }
    // The reference cast throws std::bad_cast if the world runs on another kind of audio device.
    NullAudioDevice& Output() { return dynamic_cast<NullAudioDevice&>(world.Audio()); }
    NullAudioDevice::VoiceReport Sounding(const RandomSoundPlayer& player) {
        return Output().Report(player.A->Voice());
    }
};

TEST_F(RandomSoundPlayerTest, WithOneClipEveryPlayRestartsThatClipFromItsBeginning) {
    RandomSoundPlayer& player = Player({"Tap"});
    GameObject& object = player.GetGameObject();
    for (int play = 0; play < 3; ++play) {
        object.SendMessage(RandomSoundPlayer::PlayMessage);
        EXPECT_TRUE(player.A->IsPlaying());
        EXPECT_EQ(Sounding(player).clip, "Tap");
        EXPECT_DOUBLE_EQ(Sounding(player).position, 0.0) << "play " << play;
        runner.RunFrames(30);
        // Thirty frames are half a second, so the next pass begins with the clip at 0.5 and its
        // check for 0.0 proves a restart.
        EXPECT_NEAR(Sounding(player).position, 0.5, 1e-6);
    }
    EXPECT_EQ(Output().PlayCount(), 3);
    object.SendMessage(RandomSoundPlayer::StopMessage);
    EXPECT_FALSE(player.A->IsPlaying());
}

TEST_F(RandomSoundPlayerTest, EachPlayPicksOneOfItsClipsAndOverManyPlaysEveryOneOfThem) {
    RandomSoundPlayer& player = Player({"Roar1", "Roar2", "Roar3"});
    std::set<std::string> heard;
    // If the picks are even and independent, 60 plays miss a given one of the three clips with a
    // chance of (2/3)^60, about 3 in 10^11.
    for (int play = 0; play < 60; ++play) {
        player.GetGameObject().SendMessage(RandomSoundPlayer::PlayMessage);
        heard.insert(Sounding(player).clip);
        EXPECT_EQ(Output().Sounding().size(), 1u) << "the last roar stops before the next";
    }
    // Equality also rules out Tap, which the library holds but this player was not given.
    EXPECT_EQ(heard, (std::set<std::string>{"Roar1", "Roar2", "Roar3"}));
}

TEST_F(RandomSoundPlayerTest, PlayPitchPlaysAtThePitchItCarries) {
    // The stalemate's taps rise in pitch.
    RandomSoundPlayer& player = Player({"Tap"});
    for (const float pitch : {1.0f, 1.1f, 1.6f}) {
        player.GetGameObject().SendMessage(RandomSoundPlayer::PlayPitchMessage, pitch);
        EXPECT_FLOAT_EQ(Sounding(player).pitch, pitch);
        EXPECT_DOUBLE_EQ(Sounding(player).position, 0.0);
    }
    player.GetGameObject().SendMessage(RandomSoundPlayer::PlayMessage);
    EXPECT_FLOAT_EQ(Sounding(player).pitch, 1.6f) << "Play keeps the last pitch";
}

TEST_F(RandomSoundPlayerTest, WithNoClipsItOnlyStopsAndSaysSoOnce) {
    RandomSoundPlayer& player = Player({"Tap"});
    // Something has to be sounding first, or the stop checked below would prove nothing.
    player.Play();
    player.Clips.clear();
    player.Play();
    player.Play();
    EXPECT_FALSE(player.A->IsPlaying());
    int lines = 0;
    for (const std::string& line : Log::Lines()) {
        lines += line.find("has no clips to play") != std::string::npos ? 1 : 0;
    }
    EXPECT_EQ(lines, 1);
}

}  // namespace
}  // namespace kestrava
