#include "platform/desktop/audio/OpenAlDevice.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <thread>

#include "engine/AudioListener.h"
#include "engine/AudioSource.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/NullAudioDevice.h"
#include "engine/WaveFile.h"
#include "engine/World.h"
#include "platform/desktop/audio/OpenAlAudio.h"
#include "platform/headless/TemporaryFolder.h"
#include "scenes/sounds/GameSounds.h"

// The desktop's sound output on real OpenAL Soft. A machine without a sound card still plays it
// through OpenAL Soft's file writer: every device these tests open writes what the player would
// hear to one wave file, which the tests read back.
namespace kestrava {
namespace {

// Points OpenAL Soft at its wave-file writer, once for the whole run and before any other OpenAL
// call (it reads its settings once).
class WaveOutput {
public:
    static WaveOutput& Get() {
        static WaveOutput output;
        return output;
    }
    std::string File() const { return folder_.FilePath("output.wav"); }

private:
    WaveOutput() {
        const std::string config = folder_.FilePath("alsoft.conf");
        std::ofstream(config) << "[general]\ndrivers = wave\nchannels = mono\nsample-type = int16\n"
                              << "frequency = 44100\n[wave]\nfile = " << File() << "\n";
        setenv("ALSOFT_CONF", config.c_str(), 1);
        setenv("ALSOFT_DRIVERS", "wave", 1);
    }
    TemporaryFolder folder_{"openal"};
};

// A device writing to the wave file, or null (with the reason) where OpenAL Soft has no such
// writer: the test is then skipped.
std::unique_ptr<OpenAlDevice> OpenWaveDevice(std::string& whyNot) {
    WaveOutput::Get();
    return OpenAlDevice::Open(nullptr, whyNot);
}

#define SKIP_WITHOUT(device) \
    if (!(device))           \
    GTEST_SKIP() << "OpenAL Soft's wave-file writer is not available here: " << whyNot

const AudioClip& GameSound(std::string_view name) {
    for (const AudioClip& clip : GameSounds()) {
        if (clip.name == name) {
            return clip;
        }
    }
    throw std::runtime_error("no game sound " + std::string(name));
}

// Waits (in real time: the device plays in real time) until the voice has finished, at most a
// few seconds.
void WaitUntilSilent(const AudioDevice& device, VoiceId voice) {
    for (int i = 0; i < 500 && device.IsPlaying(voice); ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
}

// What the device wrote, read back once it is closed.
std::vector<float> Written(std::unique_ptr<OpenAlDevice> device) {
    device.reset();
    const auto wave = WaveFile::Read(WaveOutput::Get().File());
    if (!wave) {
        ADD_FAILURE() << "the wave file was not written";
        return {};
    }
    return wave->Channel(0);
}

float Peak(const std::vector<float>& samples) {
    float peak = 0.0f;
    for (const float sample : samples) {
        peak = std::max(peak, std::abs(sample));
    }
    return peak;
}

// Upward zero crossings per second while the sound is loud (above a fifth of its peak): its pitch.
double Pitch(const std::vector<float>& samples) {
    const float loud = Peak(samples) / 5.0f;
    std::size_t first = samples.size();
    std::size_t last = 0;
    for (std::size_t i = 0; i < samples.size(); ++i) {
        if (std::abs(samples[i]) > loud) {
            first = std::min(first, i);
            last = i;
        }
    }
    int crossings = 0;
    for (std::size_t i = first + 1; i <= last; ++i) {
        crossings += samples[i - 1] < 0.0f && samples[i] >= 0.0f ? 1 : 0;
    }
    return last > first ? crossings * 44100.0 / static_cast<double>(last - first) : 0.0;
}

// The contest's tap, played by the device at `pitch`, as the wave file has it.
std::vector<float> TapAt(float pitch) {
    std::string whyNot;
    std::unique_ptr<OpenAlDevice> device = OpenWaveDevice(whyNot);
    if (!device) {
        return {};
    }
    const VoiceId voice = device->CreateVoice();
    device->Play(voice, GameSound("stalemate_tap"), {.gain = 1.0f, .pitch = pitch, .loop = false});
    EXPECT_TRUE(device->IsPlaying(voice));
    WaitUntilSilent(*device, voice);
    EXPECT_FALSE(device->IsPlaying(voice)) << "a tap at pitch " << pitch << " never ended";
    return Written(std::move(device));
}

TEST(OpenAlDevice, PlaysTheContestTapIntoTheOutputHigherAtAHigherPitch) {
    std::string whyNot;
    SKIP_WITHOUT(OpenWaveDevice(whyNot));
    const std::vector<float> low = TapAt(0.8f);
    const std::vector<float> high = TapAt(1.4f);
    EXPECT_GT(Peak(low), 0.1f) << "the tap was not heard";
    EXPECT_GT(Peak(high), 0.1f) << "the tap was not heard";
    EXPECT_LT(Peak(low), 1.0f);
    const double ratio = Pitch(high) / Pitch(low);
    EXPECT_NEAR(ratio, 1.4 / 0.8, 0.15) << "pitches heard " << Pitch(low) << " and " << Pitch(high) << " Hz";
}

TEST(OpenAlDevice, ListenerGainZeroSilencesWhatPlaysAndTheVoicePlaysOnUnheard) {
    std::string whyNot;
    std::unique_ptr<OpenAlDevice> device = OpenWaveDevice(whyNot);
    SKIP_WITHOUT(device);
    device->SetListenerGain(0.0f);
    EXPECT_EQ(device->ListenerGain(), 0.0f);
    const VoiceId voice = device->CreateVoice();
    device->Play(voice, GameSound("tiger_roar"), {.gain = 1.0f, .pitch = 3.0f, .loop = false});
    EXPECT_TRUE(device->IsPlaying(voice));
    WaitUntilSilent(*device, voice);
    const std::vector<float> written = Written(std::move(device));
    ASSERT_FALSE(written.empty()) << "the output wrote nothing at all";
    EXPECT_LT(Peak(written), 1e-4f);
}

TEST(OpenAlDevice, AClipPlayedAgainReusesItsBufferAndAClipWithOnlyANameStillSounds) {
    std::string whyNot;
    std::unique_ptr<OpenAlDevice> device = OpenWaveDevice(whyNot);
    SKIP_WITHOUT(device);
    const VoiceId first = device->CreateVoice();
    const VoiceId second = device->CreateVoice();
    ASSERT_NE(first, 0u);
    ASSERT_NE(second, first);
    const AudioClip& swish = GameSound("spear_swish_1");
    device->Play(first, swish, {});
    device->Play(second, swish, {});
    device->Play(first, swish, {.gain = 0.5f, .pitch = 1.2f, .loop = false});
    EXPECT_EQ(device->BufferCount(), 1u);

    // A clip replaced under the same name with other samples is another sound.
    AudioClip louder = swish;
    for (std::int16_t& sample : louder.samples) {
        sample = AudioClip::ToPcm16(1.2f * static_cast<float>(sample) / AudioClip::FullScale);
    }
    device->Play(second, louder, {});
    EXPECT_EQ(device->BufferCount(), 2u);

    const VoiceId named = device->CreateVoice();
    device->Play(named, AudioClip::Named("placeholder", 0.2), {.gain = 1.0f, .pitch = 1.0f, .loop = true});
    EXPECT_TRUE(device->IsPlaying(named));
    device->Stop(named);
    EXPECT_FALSE(device->IsPlaying(named));
    device->Play(named, AudioClip::Named("placeholder", 0.2), {.gain = 1.0f, .pitch = 1.0f, .loop = false});
    EXPECT_EQ(device->BufferCount(), 3u);
    WaitUntilSilent(*device, named);
    device->Stop(first);
    device->Stop(second);
    EXPECT_GT(Peak(Written(std::move(device))), 0.05f);
}

// A device that holds every sound of its library plays a clip whose samples went (what the
// program does once it has its sound output), from its own copy.
TEST(OpenAlDevice, HoldsEverySoundOfItsLibrarySoTheirSamplesCanGo) {
    std::string whyNot;
    std::unique_ptr<OpenAlDevice> device = OpenWaveDevice(whyNot);
    SKIP_WITHOUT(device);
    device->Clips().Add(GameSound("spear_swish_1"));
    device->Clips().Add(GameSound("stalemate_tap"));
    device->Clips().Add(AudioClip::Named("placeholder", 0.2));
    EXPECT_TRUE(device->HoldEverySound());
    EXPECT_EQ(device->BufferCount(), 2u) << "a clip with only a name has no samples to hold";

    AudioClip swish = GameSound("spear_swish_1");
    swish.LetSamplesGo();
    EXPECT_TRUE(swish.samples.empty());
    EXPECT_EQ(swish.Fault(), "");
    EXPECT_EQ(swish.Fingerprint(), GameSound("spear_swish_1").Fingerprint());
    const VoiceId voice = device->CreateVoice();
    device->Play(voice, swish, {});
    EXPECT_TRUE(device->IsPlaying(voice));
    EXPECT_EQ(device->BufferCount(), 2u);
    WaitUntilSilent(*device, voice);

    // One whose samples went without the device holding it has nothing to play: no stand-in tone.
    AudioClip heartbeat = GameSound("stalemate_loop");
    heartbeat.LetSamplesGo();
    device->Play(voice, heartbeat, {});
    EXPECT_FALSE(device->IsPlaying(voice));
    EXPECT_EQ(device->BufferCount(), 2u);
    EXPECT_GT(Peak(Written(std::move(device))), 0.05f) << "the swish was heard";
}

TEST(OpenAlDevice, RefusesUnknownVoicesQuietly) {
    std::string whyNot;
    std::unique_ptr<OpenAlDevice> device = OpenWaveDevice(whyNot);
    SKIP_WITHOUT(device);
    Log::SetEchoToStderr(false);
    Log::Clear();
    const VoiceId gone = device->CreateVoice();
    device->DestroyVoice(gone);
    for (const VoiceId voice : {VoiceId{0}, gone, VoiceId{4711}}) {
        device->Play(voice, GameSound("stalemate_tap"), {});
        device->Adjust(voice, {.gain = 0.2f, .pitch = 2.0f, .loop = true});
        EXPECT_FALSE(device->IsPlaying(voice));
        device->Stop(voice);
        device->DestroyVoice(voice);
    }
    // A clip that cannot be played leaves a real voice silent.
    const VoiceId voice = device->CreateVoice();
    AudioClip broken = AudioClip::FromSamples("broken", {0.1f, 0.2f}, 0);
    device->Play(voice, broken, {});
    EXPECT_FALSE(device->IsPlaying(voice));
    EXPECT_TRUE(Log::Lines().empty());
    EXPECT_EQ(alGetError(), AL_NO_ERROR);
}

TEST(OpenDesktopAudio, GivesTheWorldRealSoundThatSourcesPlayThrough) {
    WaveOutput::Get();
    Log::SetEchoToStderr(false);
    Log::Clear();
    World world;
    std::unique_ptr<AudioDevice> device = OpenDesktopAudio(world.Clock());
    if (!device->IsAvailable()) {
        GTEST_SKIP() << "no OpenAL output here: " << device->Description();
    }
    EXPECT_NE(device->Description().find("OpenAL Soft"), std::string::npos);
    world.SetAudio(std::move(device));
    world.Audio().Clips().Add(GameSound("win"));
    AudioListener::SetVolume(world, 0.5f);
    EXPECT_EQ(world.Audio().ListenerGain(), 0.5f);
    auto& source = world.CreateObject("Fanfare").AddComponent<AudioSource>();
    source.clip = "win";
    source.Play();
    EXPECT_TRUE(source.IsPlaying());
    EXPECT_TRUE(Log::Lines().empty());
}

TEST(OpenDesktopAudio, WithoutASoundDeviceTheWorldPlaysOnInSilenceAndSaysSoOnce) {
    WaveOutput::Get();
    Log::SetEchoToStderr(false);
    Log::Clear();
    World world;
    world.SetAudio(OpenAlDevice::OpenOrSilent(world.Clock(), "Kestrava's missing speaker"));
    ASSERT_FALSE(world.Audio().IsAvailable());
    EXPECT_NE(dynamic_cast<NullAudioDevice*>(&world.Audio()), nullptr);
    EXPECT_NE(world.Audio().Description().find("Kestrava's missing speaker"), std::string::npos);
    ASSERT_EQ(Log::Lines().size(), 1u);
    EXPECT_EQ(Log::Lines()[0],
              "No sound: OpenAL Soft could not open the sound device 'Kestrava's missing speaker'; the game "
              "plays on in silence");

    // Sources play on, timed as if heard.
    world.Audio().Clips().Add(GameSound("stalemate_tap"));
    auto& tap = world.CreateObject("Tap").AddComponent<AudioSource>();
    tap.clip = "stalemate_tap";
    tap.Play();
    EXPECT_TRUE(tap.IsPlaying());
    EXPECT_EQ(Log::Lines().size(), 1u);
}

}  // namespace
}  // namespace kestrava
