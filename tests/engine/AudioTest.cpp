#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <memory>

#include "common/HeadlessWorld.h"
#include "engine/AudioListener.h"
#include "engine/AudioSource.h"
#include "engine/MusicManager.h"
#include "engine/NullAudioDevice.h"

namespace kestrava {
namespace {

constexpr float NaN = std::numeric_limits<float>::quiet_NaN();

class AudioTest : public testing::HeadlessWorld {
protected:
    AudioTest() {
        AudioLibrary& clips = world.Audio().Clips();
        clips.Add(AudioClip::Named("Roar", 1.0));
        clips.Add(AudioClip::Named("Tap", 0.25));
        clips.Add(AudioClip::Named("Theme", 8.0));
        clips.Add(AudioClip::Named("Battle", 12.0));
        clips.Add(AudioClip::FromSamples("Click", std::vector<float>(4410, 0.25f), 44100));  // 0.1 s
    }

    NullAudioDevice& Output() { return dynamic_cast<NullAudioDevice&>(world.Audio()); }

    // A sound object built as a scene would build it: fields first, then it wakes.
    AudioSource& AddSource(const char* name, const char* clip, bool playOnAwake = false) {
        World::BuildScope scope(world);
        AudioSource& source = world.CreateObject(name).AddComponent<AudioSource>();
        source.clip = clip;
        source.playOnAwake = playOnAwake;
        return source;
    }

    // Scenes with music: the menu and the match each build a music manager.
    void RegisterScenes() {
        auto musicScene = [](const char* music) {
            return [music](World& w) {
                w.CreateObject(std::string(MusicManager::ObjectName)).AddComponent<MusicManager>().music =
                    music;
                w.CreateObject("PlayButton");
            };
        };
        world.Scenes().Register("Menu", musicScene("Theme"));
        world.Scenes().Register("Game", musicScene("Battle"));
        world.Scenes().Register("Loading", [](World& w) { w.CreateObject("LoadingText"); });
    }

    int MusicManagers() const {
        int count = 0;
        for (const auto& object : world.Objects()) {
            count += object->GetComponent<MusicManager>() ? 1 : 0;
        }
        return count;
    }
};

TEST_F(AudioTest, AClipPlaysForItsLengthOverItsPitchInRealTimeWhateverTheTimeScale) {
    // The strike's slow motion runs game time at 0.01: sounds are not slowed by it.
    world.Clock().timeScale = 0.01f;
    struct Case {
        float pitch;
        int framesToEnd;  // at 60 frames per real second
    };
    for (const Case c : {Case{2.0f, 30}, Case{1.0f, 60}, Case{0.5f, 120}}) {
        SCOPED_TRACE(::testing::Message() << "pitch " << c.pitch);
        AudioSource& roar = AddSource("RoarSound", "Roar");
        roar.pitch = c.pitch;
        roar.Play();
        EXPECT_TRUE(roar.IsPlaying());
        runner.RunFrames(c.framesToEnd - 1);
        EXPECT_TRUE(roar.IsPlaying());
        runner.RunFrames(1);
        EXPECT_FALSE(roar.IsPlaying());
        EXPECT_TRUE(Output().Sounding().empty());
        world.DestroyImmediate(roar.GetGameObject());
    }
    EXPECT_TRUE(Log::Lines().empty());
}

TEST_F(AudioTest, ChangingThePitchWhilePlayingKeepsThePlaceAndChangesWhatIsLeft) {
    AudioSource& roar = AddSource("RoarSound", "Roar");
    roar.Play();
    runner.RunFrames(15);  // a quarter of the clip
    roar.pitch = 2.0f;
    roar.Refresh();
    EXPECT_NEAR(Output().Report(roar.Voice()).position, 0.25, 1e-9);
    runner.RunFrames(22);  // 0.75 s of clip left at double speed: 0.375 s, 22.5 frames
    EXPECT_TRUE(roar.IsPlaying());
    runner.RunFrames(1);
    EXPECT_FALSE(roar.IsPlaying());
}

TEST_F(AudioTest, AFieldChangedDuringAFrameReachesTheSoundingClipAtTheLateUpdate) {
    AudioSource& music = AddSource("Music", "Theme");
    music.Play();
    music.volume = 0.0f;  // the arena silences the music for a stalemate
    EXPECT_FLOAT_EQ(Output().Report(music.Voice()).gain, 1.0f);
    runner.RunFrames(1);
    EXPECT_FLOAT_EQ(Output().Report(music.Voice()).gain, 0.0f);
    EXPECT_TRUE(music.IsPlaying());
    music.volume = 1.0f;
    runner.RunFrames(1);
    EXPECT_FLOAT_EQ(Output().Report(music.Voice()).gain, 1.0f);
}

// A source whose sounds have all ended sits out the late updates until it sounds again; whichever
// way it comes back, a field changed after that reaches the new sound at the next late update.
TEST_F(AudioTest, ASourceThatFellSilentStillPassesFieldChangesOnOnceItSoundsAgain) {
    struct Case {
        const char* how;
        void (*again)(AudioSource&);
        float scale;  // of the sound that plays again
    };
    const Case cases[] = {
        {"played", [](AudioSource& s) { s.Play(); }, 1.0f},
        {"a one-shot", [](AudioSource& s) { s.PlayOneShot("Theme", 0.5f); }, 0.5f},
        {"its object activated again",
         [](AudioSource& s) {
             s.GetGameObject().SetActive(false);
             s.GetGameObject().SetActive(true);
         },
         1.0f},
        {"switched on again",
         [](AudioSource& s) {
             s.SetEnabled(false);
             s.SetEnabled(true);
         },
         1.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.how);
        AudioSource& source = AddSource("Ambience", "Tap", true);
        source.PlayOneShot("Click");
        runner.RunFrames(20);  // the tap and the click are over
        ASSERT_TRUE(Output().Sounding().empty());
        source.volume = 0.2f;  // changed while silent
        runner.RunFrames(3);
        source.clip = "Theme";
        c.again(source);
        runner.RunFrames(1);
        ASSERT_EQ(Output().Sounding().size(), 1u);
        EXPECT_FLOAT_EQ(Output().Sounding()[0].gain, 0.2f * c.scale);
        source.volume = 0.6f;
        runner.RunFrames(1);
        EXPECT_FLOAT_EQ(Output().Sounding()[0].gain, 0.6f * c.scale);
        source.pitch = 2.0f;
        runner.RunFrames(1);
        EXPECT_FLOAT_EQ(Output().Sounding()[0].pitch, 2.0f);
        world.DestroyImmediate(source.GetGameObject());
    }
    // A source moved to a new output that had gone silent on the old one.
    AudioSource& roar = AddSource("RoarSound", "Roar", true);
    runner.RunFrames(61);
    world.SetAudio(std::make_unique<NullAudioDevice>(world.Clock()));
    roar.Play();
    roar.volume = 0.5f;
    runner.RunFrames(1);
    ASSERT_EQ(Output().Sounding().size(), 1u);
    EXPECT_FLOAT_EQ(Output().Sounding()[0].gain, 0.5f);
}

TEST_F(AudioTest, VolumeAndPitchAreClampedToWhatASourceCanPlay) {
    struct Case {
        float volume;
        float pitch;
        float gain;
        float playedPitch;
    };
    const Case cases[] = {
        {0.4f, 1.25f, 0.4f, 1.25f},
        {1.5f, 5.0f, 1.0f, AudioSource::MaxPitch},
        {-0.2f, 0.0f, 0.0f, AudioSource::MinPitch},
        {1.0f, -2.0f, 1.0f, AudioSource::MinPitch},
        {NaN, NaN, 0.0f, 1.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "volume " << c.volume << ", pitch " << c.pitch);
        AudioSource& tap = AddSource("TapSound", "Tap");
        tap.volume = c.volume;
        tap.pitch = c.pitch;
        tap.Play();
        const NullAudioDevice::VoiceReport played = Output().Report(tap.Voice());
        EXPECT_FLOAT_EQ(played.gain, c.gain);
        EXPECT_FLOAT_EQ(played.pitch, c.playedPitch);
        EXPECT_FLOAT_EQ(tap.UsedVolume(), c.gain);
        world.DestroyImmediate(tap.GetGameObject());
    }
    // Only the values that are not numbers are worth a line, one each.
    ASSERT_EQ(Log::Lines().size(), 2u);
    EXPECT_EQ(Log::Lines()[0], "AudioSource on 'TapSound': a volume that is not a number plays as 0");
    EXPECT_EQ(Log::Lines()[1], "AudioSource on 'TapSound': a pitch that is not a number plays as 1");
}

TEST_F(AudioTest, StopEndsTheClipAndItsOneShotsAndPlayStartsAgainFromTheBeginning) {
    AudioSource& growl = AddSource("Growl", "Roar");
    growl.Play();
    growl.PlayOneShot("Tap");
    growl.PlayOneShot("Click", 0.5f);  // 0.1 s
    runner.RunFrames(3);
    EXPECT_EQ(Output().Sounding().size(), 3u);
    growl.Stop();
    EXPECT_FALSE(growl.IsPlaying());
    EXPECT_TRUE(Output().Sounding().empty());
    growl.Stop();  // stopping a silent source is harmless

    runner.RunFrames(6);
    growl.Play();
    EXPECT_NEAR(Output().Report(growl.Voice()).position, 0.0, 1e-12);
    runner.RunFrames(30);
    growl.Play();  // playing again restarts
    EXPECT_NEAR(Output().Report(growl.Voice()).position, 0.0, 1e-12);
    EXPECT_EQ(Output().PlayCount(), 5);
}

TEST_F(AudioTest, ALoopedClipPlaysUntilStoppedAndFinishesItsRoundWhenTheLoopIsTurnedOff) {
    AudioSource& tap = AddSource("TapLoop", "Tap");  // 0.25 s
    tap.loop = true;
    tap.Play();
    runner.RunFrames(190);  // 3 s and 1/6 s: twelve rounds and two thirds of one
    EXPECT_TRUE(tap.IsPlaying());
    EXPECT_NEAR(Output().Report(tap.Voice()).position, 1.0 / 6.0, 1e-6);
    tap.loop = false;
    runner.RunFrames(4);  // the turn reaches the voice at this frame's late update; 1/12 s is left
    EXPECT_TRUE(tap.IsPlaying());
    runner.RunFrames(1);
    EXPECT_FALSE(tap.IsPlaying());
}

// The silent output, counting how often it is asked whether a voice sounds.
class AskedOutput : public NullAudioDevice {
public:
    using NullAudioDevice::NullAudioDevice;
    bool IsPlaying(VoiceId voice) const override {
        ++asked;
        return NullAudioDevice::IsPlaying(voice);
    }
    mutable int asked = 0;
};

// A loop sounds frame after frame without the source asking the output; stopped, or turned off
// and its round over, it sits out the late updates like any silent source: a field changed then
// asks the output nothing until it plays again.
TEST_F(AudioTest, ALoopNeedsNoAskingWhileItPlaysAndSitsOutTheLateUpdatesOnceItHasEnded) {
    world.SetAudio(std::make_unique<AskedOutput>(world.Clock()));
    auto& output = dynamic_cast<AskedOutput&>(world.Audio());
    struct Case {
        const char* how;
        void (*end)(AudioSource&);
        int frames;  // after the end, until it is silent
    };
    const Case cases[] = {
        {"stopped", [](AudioSource& s) { s.Stop(); }, 1},
        {"switched off and on",
         [](AudioSource& s) {
             s.SetEnabled(false);
             s.SetEnabled(true);
         },
         1},
        {"its loop turned off", [](AudioSource& s) { s.loop = false; }, 16},
        {"played again as no loop",
         [](AudioSource& s) {
             s.loop = false;
             s.Play();
         },
         16},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.how);
        AudioSource& tap = AddSource("TapLoop", "Tap");  // 0.25 s
        tap.loop = true;
        tap.Play();
        runner.RunFrames(1);
        output.asked = 0;
        runner.RunFrames(60);
        EXPECT_TRUE(tap.IsPlaying());
        EXPECT_EQ(output.asked, 1);  // by IsPlaying just above: the late updates asked nothing
        c.end(tap);
        runner.RunFrames(c.frames);
        EXPECT_FALSE(tap.IsPlaying());
        runner.RunFrames(1);
        output.asked = 0;
        tap.volume = 0.5f;
        runner.RunFrames(3);
        EXPECT_EQ(output.asked, 0) << "an ended loop still late-updates";
        world.DestroyImmediate(tap.GetGameObject());
    }
}

TEST_F(AudioTest, OneShotsSoundOverTheClipAndTheOldestGivesWayPastTheLimit) {
    AudioSource& tiger = AddSource("TigerSounds", "Roar");
    tiger.volume = 0.8f;
    tiger.Play();
    tiger.PlayOneShot("Tap", 0.5f);
    EXPECT_TRUE(tiger.IsPlaying());
    ASSERT_EQ(Output().Sounding().size(), 2u);
    EXPECT_FLOAT_EQ(Output().Sounding()[1].gain, 0.4f);
    tiger.PlayOneShot("Tap", 3.0f);  // the product is clamped
    EXPECT_FLOAT_EQ(Output().Sounding()[2].gain, 1.0f);

    // The roar ending does not end the one-shots, and they do not count as the source playing.
    tiger.clip = "Click";
    tiger.Play();
    runner.RunFrames(7);
    EXPECT_FALSE(tiger.IsPlaying());
    EXPECT_EQ(Output().Sounding().size(), 2u);

    // Many taps at once: never more than the limit, the newest always sounds.
    for (int i = 0; i < 20; ++i) {
        tiger.PlayOneShot(i % 2 == 0 ? "Tap" : "Roar");
    }
    const auto sounding = Output().Sounding();
    EXPECT_EQ(sounding.size(), AudioSource::MaxOneShots);
    const std::size_t voices = Output().VoiceCount();
    EXPECT_EQ(voices, AudioSource::MaxOneShots + 1);
    runner.RunFrames(61);  // all over; the next taps take the same voices again
    tiger.PlayOneShot("Tap");
    tiger.PlayOneShot("Tap");
    EXPECT_EQ(Output().VoiceCount(), voices);
    EXPECT_EQ(Output().Sounding().size(), 2u);
}

TEST_F(AudioTest, MasterVolumeZeroSilencesEverySoundWhileTheyPlayOn) {
    RegisterScenes();
    world.LoadSceneNow("Menu");
    AudioSource& roar = AddSource("RoarSound", "Roar");
    roar.volume = 0.5f;
    roar.Play();
    AudioSource& taps = AddSource("TapSounds", "");
    taps.PlayOneShot("Tap");
    runner.RunFrames(1);
    ASSERT_EQ(Output().Sounding().size(), 3u);

    AudioListener::SetVolume(world, 0.0f);  // the sound-mute switch
    taps.PlayOneShot("Tap");                // started while muted: silent too
    runner.RunFrames(3);
    ASSERT_EQ(Output().Sounding().size(), 4u);
    for (const auto& voice : Output().Sounding()) {
        EXPECT_FLOAT_EQ(voice.audibleGain, 0.0f) << voice.clip;
    }
    EXPECT_TRUE(roar.IsPlaying());
    EXPECT_TRUE(MusicManager::Find(world)->IsPlaying());

    AudioListener::SetVolume(world, 1.0f);
    EXPECT_FLOAT_EQ(Output().Report(roar.Voice()).audibleGain, 0.5f);
    EXPECT_FLOAT_EQ(Output().Report(MusicManager::Find(world)->Source()->Voice()).audibleGain, 1.0f);

    AudioListener::SetVolume(world, 0.3f);
    EXPECT_FLOAT_EQ(Output().Report(roar.Voice()).audibleGain, 0.15f);
    AudioListener::SetVolume(world, 4.0f);
    EXPECT_FLOAT_EQ(AudioListener::Volume(world), 1.0f);
    AudioListener::SetVolume(world, -1.0f);
    EXPECT_FLOAT_EQ(AudioListener::Volume(world), 0.0f);
    AudioListener::SetVolume(world, NaN);
    EXPECT_FLOAT_EQ(AudioListener::Volume(world), 0.0f);
    ASSERT_EQ(Log::Lines().size(), 1u);
    EXPECT_EQ(Log::Lines()[0],
              "The master volume cannot be set to a value that is not a number; it stays as it was");
}

TEST_F(AudioTest, TheMusicPlaysOnThroughSceneLoadsMutedOrNot) {
    RegisterScenes();
    world.LoadSceneNow("Menu");
    MusicManager* music = MusicManager::Find(world);
    ASSERT_NE(music, nullptr);
    EXPECT_EQ(world.Find(MusicManager::ObjectName), &music->GetGameObject());  // how the mute switch finds it
    EXPECT_TRUE(music->IsPlaying());
    EXPECT_EQ(music->Music(), "Theme");
    const VoiceId voice = music->Source()->Voice();

    runner.RunFrames(60);
    world.Scenes().LoadScene("Loading");
    runner.RunFrames(1);
    EXPECT_EQ(world.Scenes().ActiveScene(), "Loading");
    EXPECT_EQ(world.Find("PlayButton"), nullptr);
    ASSERT_EQ(MusicManager::Find(world), music);
    EXPECT_TRUE(music->IsPlaying());
    EXPECT_NEAR(Output().Report(voice).position, 61.0 / 60.0, 1e-6);  // not restarted

    music->Mute(true);
    EXPECT_TRUE(music->IsMuted());
    EXPECT_TRUE(music->IsPlaying());
    EXPECT_FLOAT_EQ(Output().Report(voice).audibleGain, 0.0f);

    // Back to the menu, which builds a music manager of its own: the running one stays, muted,
    // and its music plays on where it was.
    world.Scenes().LoadScene("Menu");
    runner.RunFrames(2);
    EXPECT_EQ(MusicManagers(), 1);
    EXPECT_EQ(MusicManager::Find(world), music);
    EXPECT_TRUE(music->IsMuted());
    EXPECT_EQ(Output().Sounding().size(), 1u);
    EXPECT_NEAR(Output().Report(voice).position, 63.0 / 60.0, 1e-6);
    EXPECT_FLOAT_EQ(Output().Report(voice).audibleGain, 0.0f);

    music->Mute(false);
    EXPECT_FALSE(music->IsMuted());
    EXPECT_FLOAT_EQ(Output().Report(voice).audibleGain, 1.0f);

    // A match with other music: the running manager switches to it, from its start.
    world.Scenes().LoadScene("Game");
    runner.RunFrames(1);
    EXPECT_EQ(music->Music(), "Battle");
    EXPECT_EQ(Output().Report(music->Source()->Voice()).clip, "Battle");
    EXPECT_LT(Output().Report(music->Source()->Voice()).position, 0.05);
    runner.RunFrames(1);
    EXPECT_EQ(MusicManagers(), 1);
    EXPECT_TRUE(Log::Lines().empty());
}

TEST_F(AudioTest, MutedMusicStaysMutedWhenItChangesOrItsObjectComesBack) {
    RegisterScenes();
    world.LoadSceneNow("Menu");
    MusicManager* music = MusicManager::Find(world);
    music->Mute(true);
    music->SetMusic("Battle");
    EXPECT_FLOAT_EQ(Output().Report(music->Source()->Voice()).audibleGain, 0.0f);
    music->GetGameObject().SetActive(false);
    EXPECT_FALSE(music->IsPlaying());
    music->GetGameObject().SetActive(true);
    EXPECT_TRUE(music->IsPlaying());
    EXPECT_TRUE(music->IsMuted());
    EXPECT_FLOAT_EQ(Output().Report(music->Source()->Voice()).audibleGain, 0.0f);
    music->SetMusic("");
    EXPECT_FALSE(music->IsPlaying());
}

TEST_F(AudioTest, WithoutASoundOutputTheGamePlaysOnInSilenceAndSaysSoOnce) {
    RegisterScenes();
    world.SetAudio(std::make_unique<NullAudioDevice>(world.Clock(), "no output device could be opened"));
    ASSERT_EQ(Log::Lines().size(), 1u);
    EXPECT_EQ(Log::Lines()[0], "No sound: no output device could be opened; the game plays on in silence");
    EXPECT_FALSE(world.Audio().IsAvailable());

    // Everything the game does with sound still works, with nothing more in the log.
    world.LoadSceneNow("Menu");
    AudioSource& roar = AddSource("RoarSound", "Roar", true);
    EXPECT_TRUE(roar.IsPlaying());  // the sounds added before the output was replaced came along
    roar.PlayOneShot("Tap");
    AudioListener::SetVolume(world, 0.0f);
    MusicManager::Find(world)->Mute(true);
    runner.RunFrames(61);
    EXPECT_FALSE(roar.IsPlaying());  // a sound still ends after its length: game logic that waits on it works
    world.Scenes().LoadScene("Game");
    runner.RunFrames(2);
    EXPECT_TRUE(MusicManager::Find(world)->IsPlaying());
    EXPECT_EQ(MusicManager::Find(world)->Music(), "Battle");
    EXPECT_EQ(Log::Lines().size(), 1u);
}

TEST_F(AudioTest, ASourceMovesToANewSoundOutput) {
    AudioSource& roar = AddSource("RoarSound", "Roar");
    roar.Play();
    world.SetAudio(std::make_unique<NullAudioDevice>(world.Clock()));
    EXPECT_FALSE(roar.IsPlaying());  // the old output went with its sounds
    EXPECT_EQ(roar.Voice(), 0u);
    roar.Play();
    EXPECT_TRUE(roar.IsPlaying());
    EXPECT_EQ(Output().Sounding().size(), 1u);
    EXPECT_TRUE(Log::Lines().empty());  // a working output is not news
}

TEST_F(AudioTest, ASourceThatCannotPlaySaysWhyOncePerCause) {
    AudioSource& source = AddSource("Sounds", "Howl");
    for (int i = 0; i < 5; ++i) {
        source.Play();
        source.PlayOneShot("Howl");
    }
    source.clip = "";
    source.Play();
    source.Play();
    source.SetEnabled(false);
    source.clip = "Roar";
    source.Play();
    source.Play();
    EXPECT_TRUE(Output().Sounding().empty());
    const std::vector<std::string> expected = {
        "AudioSource on 'Sounds' cannot play: the game has no sound named 'Howl'",
        "AudioSource on 'Sounds' cannot play: it names no sound",
        "AudioSource on 'Sounds' cannot play: it is switched off or its object is inactive",
    };
    EXPECT_EQ(Log::Lines(), expected);
    // A sound registered later plays.
    source.SetEnabled(true);
    world.Audio().Clips().Add(AudioClip::Named("Howl", 2.0));
    source.clip = "Howl";
    source.Play();
    EXPECT_TRUE(source.IsPlaying());
}

TEST_F(AudioTest, SwitchingASourceOffOrRemovingItsObjectEndsItsSound) {
    AudioSource& ambience = AddSource("Ambience", "Theme", true);
    EXPECT_TRUE(ambience.IsPlaying());  // plays on awake
    runner.RunFrames(30);
    ambience.GetGameObject().SetActive(false);
    EXPECT_TRUE(Output().Sounding().empty());
    ambience.GetGameObject().SetActive(true);  // plays on each activation, from the start
    EXPECT_NEAR(Output().Report(ambience.Voice()).position, 0.0, 1e-12);
    ambience.SetEnabled(false);
    EXPECT_FALSE(ambience.IsPlaying());
    ambience.SetEnabled(true);
    EXPECT_TRUE(ambience.IsPlaying());
    ambience.PlayOneShot("Tap");
    EXPECT_EQ(Output().VoiceCount(), 2u);
    world.DestroyImmediate(ambience.GetGameObject());
    EXPECT_EQ(Output().VoiceCount(), 0u);
}

// A clip keeps its samples as 16-bit ones: ±1 is ±32767, beyond it is clipped, between steps
// rounded to the nearest (halves away from zero), not a number is silence and marks the clip.
TEST(AudioClip, KeepsSamplesAs16BitClippedAndRoundedToTheNearestStep) {
    const float step = 1.0f / 32767.0f;
    struct Case {
        float sample;
        std::int16_t pcm;
    };
    const Case cases[] = {
        {0.0f, 0},
        {-0.0f, 0},
        {1.0f, 32767},
        {-1.0f, -32767},
        {1.5f, 32767},
        {-7.0f, -32767},
        {std::numeric_limits<float>::infinity(), 32767},
        {-std::numeric_limits<float>::infinity(), -32767},
        {0.5f, 16384},  // 16383.5: the half goes away from zero
        {-0.5f, -16384},
        {0.4f * step, 0},
        {0.6f * step, 1},
        {-0.6f * step, -1},
        {0.8f, 26214},  // 26213.6
        {NaN, 0},
    };
    std::vector<float> floats;
    std::vector<std::int16_t> expected;
    for (const Case& c : cases) {
        EXPECT_EQ(AudioClip::ToPcm16(c.sample), c.pcm) << c.sample;
        floats.push_back(c.sample);
        expected.push_back(c.pcm);
    }
    const AudioClip clip = AudioClip::FromSamples("Table", floats, 100);
    EXPECT_EQ(clip.samples, expected);
    EXPECT_DOUBLE_EQ(clip.length, 0.15);
    EXPECT_EQ(clip.Fault(), "a sample is not a number");
    // And back: every step within half a step of what it was made from.
    const std::vector<float> made = {0.0f, 0.3f, -0.7f, 0.8f};
    const AudioClip sine = AudioClip::FromSamples("Sine", made, 100);
    const std::vector<float> back = sine.Floats();
    ASSERT_EQ(back.size(), made.size());
    EXPECT_EQ(sine.Fault(), "");
    for (std::size_t i = 0; i < back.size(); ++i) {
        EXPECT_NEAR(back[i], made[i], 0.5f * step);
    }
}

TEST(AudioLibrary, RefusesClipsThatCannotBePlayedAndNamesTheFault) {
    Log::SetEchoToStderr(false);
    Log::Clear();
    AudioClip noRate;
    noRate.name = "NoRate";
    noRate.samples = {3277, 6553};
    noRate.length = 1.0;
    AudioClip mismatched = AudioClip::FromSamples("Mismatched", std::vector<float>(100, 0.0f), 100);
    mismatched.length = 2.0;
    struct Case {
        AudioClip clip;
        std::string line;
    };
    const std::vector<Case> cases = {
        {AudioClip::Named("", 1.0), "Sound '' is not added to the game's sounds: it has no name"},
        {AudioClip::Named("Backwards", -1.0),
         "Sound 'Backwards' is not added to the game's sounds: its length of -1 s is not a length"},
        {AudioClip::Named("Endless", std::numeric_limits<double>::infinity()),
         "Sound 'Endless' is not added to the game's sounds: its length of inf s is not a length"},
        {noRate, "Sound 'NoRate' is not added to the game's sounds: it has samples but no sample rate"},
        {mismatched,
         "Sound 'Mismatched' is not added to the game's sounds: its length of 2 s disagrees with its "
         "100 samples at 100 per second"},
        {AudioClip::FromSamples("Broken", {0.0f, NaN, 0.0f}, 44100),
         "Sound 'Broken' is not added to the game's sounds: a sample is not a number"},
    };
    AudioLibrary library;
    for (const Case& c : cases) {
        Log::Clear();
        EXPECT_FALSE(library.Add(c.clip));
        ASSERT_EQ(Log::Lines().size(), 1u);
        EXPECT_EQ(Log::Lines()[0], c.line);
    }
    EXPECT_EQ(library.Size(), 0u);

    // Good clips: samples give the length; a later clip of the same name replaces the first.
    EXPECT_TRUE(library.Add(AudioClip::FromSamples("Tap", std::vector<float>(22050, 0.0f), 44100)));
    EXPECT_DOUBLE_EQ(library.Find("Tap")->length, 0.5);
    EXPECT_TRUE(library.Add(AudioClip::Named("Tap", 0.2)));
    EXPECT_DOUBLE_EQ(library.Find("Tap")->length, 0.2);
    EXPECT_TRUE(library.Add(AudioClip::Named("Silence", 0.0)));
    EXPECT_EQ(library.Names(), (std::vector<std::string>{"Silence", "Tap"}));
    library.Remove("Tap");
    EXPECT_FALSE(library.Has("Tap"));
}

}  // namespace
}  // namespace kestrava
