/*
 * These tests check the game's generated sounds from two sides. The fixture loads the real match
 * scenes in a headless world, gathers the clip names their components hold, and checks them
 * against the clip library and the voices the null audio device reports. The plain tests take the
 * generated clips directly and measure their samples: loudness, headroom, offset, edges,
 * uniqueness and repeatability. A sound added to the game therefore has to pass the sample checks
 * even if no scene names it yet.
 */
#include "scenes/sounds/GameSounds.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>

#include "arena/Arena.h"
#include "common/HeadlessWorld.h"
#include "effects/RandomSoundPlayer.h"
#include "engine/AudioSource.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/MusicManager.h"
#include "engine/NullAudioDevice.h"
#include "save/Common.h"
#include "save/SceneNames.h"
#include "scenes/MatchSceneValues.h"
#include "scenes/Scenes.h"

// The game's own sounds: every clip the match scenes name is made at start, heard, and soft at
// its edges.
namespace kestrava::testing {
namespace {

// Common is reset both before it is attached to this world and after the test, so that nothing it
// holds passes from one test to the next. The scenes must be registered here, before a test loads
// one by name.
class MatchSounds : public HeadlessWorld {
protected:
    MatchSounds() {
        Common::Reset();
        Common::Attach(world);
        RegisterScenes(world);
    }
    ~MatchSounds() override { Common::Reset(); }

    // Every clip name the scene's sound players, sources and music manager hold.
    std::set<std::string> NamedClips() const {
        // A set, because several players may share a clip and each name needs checking only once.
        std::set<std::string> names;
        for (const auto& object : world.Objects()) {
            if (const auto* player = object->GetComponent<RandomSoundPlayer>()) {
                names.insert(player->Clips.begin(), player->Clips.end());
            }
            // A source may have no clip set; its empty name is left out, since the test would look
            // it up and fail.
            if (const auto* source = object->GetComponent<AudioSource>(); source && !source->clip.empty()) {
                names.insert(source->clip);
            }
            if (const auto* music = object->GetComponent<MusicManager>(); music && !music->Music().empty()) {
                names.insert(music->Music());
            }
        }
        return names;
    }

    // The cast is unchecked, so it holds only while the headless world runs on a NullAudioDevice.
    NullAudioDevice& Output() { return static_cast<NullAudioDevice&>(world.Audio()); }
};

TEST_F(MatchSounds, EveryClipTheMatchScenesNameIsAGameSoundAndTheDuelHasMusic) {
    for (const std::string_view scene : {SceneNames::Game, SceneNames::Endless}) {
        SCOPED_TRACE(std::string(scene));
        world.Scenes().LoadScene(scene);
        runner.RunFrames(2);
        const std::set<std::string> names = NamedClips();
        // Without this floor, a scene in which no players were found would pass the loop below
        // with nothing to check.
        EXPECT_GE(names.size(), 20u) << "the scene's sound players were not found";
        for (const std::string& name : names) {
            const AudioClip* clip = world.Audio().Clips().Find(name);
            // The assertion leaves the test on a missing clip, so the lines after it never follow
            // a null pointer.
            ASSERT_NE(clip, nullptr) << name << " is named by the scene but the game makes no such sound";
            EXPECT_EQ(clip->Fault(), "") << name;
            EXPECT_FALSE(clip->samples.empty()) << name << " has no samples of its own";
        }
        const std::string music = scene == SceneNames::Game ? "match_music" : "endless_music";
        // The name alone is not enough: the voice must also be looping, or the music would stop
        // partway through a long duel.
        const auto sounding = Output().Sounding();
        EXPECT_TRUE(std::any_of(sounding.begin(), sounding.end(),
                                [&](const auto& voice) { return voice.clip == music && voice.loop; }))
            << music << " is not playing";
    }
    for (const std::string& line : Log::Lines()) {
        EXPECT_EQ(line.find("no sound named"), std::string::npos) << line;
        EXPECT_EQ(line.find("is not added to the game's sounds"), std::string::npos) << line;
    }
}

TEST_F(MatchSounds, TheContestTapSoundsAtEachEndOfItsPitchRangeAndIsQuickerHigher) {
    world.Scenes().LoadScene(SceneNames::Game);
    runner.RunFrames(2);
    GameObject* tapObject = Arena::instance->StalemateTapSoundSource;
    ASSERT_NE(tapObject, nullptr);
    const AudioSource& tap = *tapObject->GetComponent<AudioSource>();
    // The length at pitch 1; the time the tap is really heard is this divided by the pitch.
    const double length = world.Audio().Clips().Find("stalemate_tap")->length;

    for (const float pitch :
         {MatchSceneValues::StalemateTapSoundPitchMin, MatchSceneValues::StalemateTapSoundPitchMax}) {
        SCOPED_TRACE(pitch);
        // The pitch goes by message, the way a sender that knows only the object would ask for it,
        // so the receiver's registration is tested too.
        tapObject->SendMessage(RandomSoundPlayer::PlayPitchMessage, pitch);
        const auto report = Output().Report(tap.Voice());
        EXPECT_EQ(report.clip, "stalemate_tap");
        EXPECT_FLOAT_EQ(report.pitch, pitch);
        EXPECT_GT(report.audibleGain, 0.0f);
        // Played faster it is over sooner: still sounding just before length / pitch, over after.
        runner.RunFrames(static_cast<int>(std::floor(length / static_cast<double>(pitch) * 60.0)) - 1);
        // At 60 frames a second, a clip of 0.5 s at pitch 2 would last 15 frames: 14 have run here
        // and it still sounds, and two more make 16, past its end. The second pitch therefore
        // starts with the source silent.
        EXPECT_TRUE(tap.IsPlaying());
        runner.RunFrames(2);
        EXPECT_FALSE(tap.IsPlaying());
    }
}

// The largest distance from zero on either side; an empty list gives 0.
float Peak(const std::vector<float>& samples) {
    float peak = 0.0f;
    for (const float sample : samples) {
        peak = std::max(peak, std::abs(sample));
    }
    return peak;
}

// Squares are summed in double so that a long clip's small values are not rounded away. An empty
// list would divide zero by zero, so callers check the size first.
double Rms(const std::vector<float>& samples) {
    double sum = 0.0;
    for (const float sample : samples) {
        sum += static_cast<double>(sample) * static_cast<double>(sample);
    }
    return std::sqrt(sum / static_cast<double>(samples.size()));
}

// Signs are kept, so the two halves of a wave cancel: 0.5 and -0.5 have a mean of 0 but an RMS of
// 0.5. What remains is a constant offset. The list must not be empty.
double Mean(const std::vector<float>& samples) {
    double sum = 0.0;
    for (const float sample : samples) {
        sum += static_cast<double>(sample);
    }
    return sum / static_cast<double>(samples.size());
}

TEST(GameSounds, EachIsHeardBelowFullScaleWithoutOffsetAndMeetsSilenceOrItselfAtItsEdges) {
    const auto& clips = GameSounds();
    ASSERT_FALSE(clips.empty());
    for (const AudioClip& clip : clips) {
        SCOPED_TRACE(clip.name);
        // These three are assertions because the measurements below rest on them: the edge windows
        // count samples at 44100 a second, and taking 44 from a shorter clip's size could wrap
        // round.
        ASSERT_EQ(clip.Fault(), "");
        ASSERT_EQ(clip.sampleRate, 44100);
        ASSERT_GT(clip.samples.size(), 441u);  // more than 10 ms
        const std::vector<float> s = clip.Floats();
        EXPECT_GT(Rms(s), 0.03) << "too quiet to hear";
        // Within half a 16-bit step of it.
        EXPECT_LE(Peak(s), 0.8f + 0.5f / AudioClip::FullScale) << "no headroom";
        EXPECT_LT(std::abs(Mean(s)), 0.002) << "sits off zero";
        // A looping clip is judged at the seam where its last sample meets its first, a single
        // sound at its silent ends. A loop need not be silent at its edges.
        if (IsLoopingGameSound(clip.name)) {
            // Where the end runs into the start there is no bigger step than the sound makes anyway.
            float largestStep = 0.0f;
            for (std::size_t i = 1; i < s.size(); ++i) {
                largestStep = std::max(largestStep, std::abs(s[i] - s[i - 1]));
            }
            EXPECT_LE(std::abs(s.front() - s.back()), largestStep);
            // A fixed limit as well, because a noisy sound may have such large steps of its own
            // that the comparison above would let an audible jump through.
            EXPECT_LT(std::abs(s.front() - s.back()), 0.05f);
        } else {
            // It rises from silence (even a hit takes a few milliseconds) and dies away into it:
            // no click when it starts or stops.
            const auto edge = [&](std::size_t from, std::size_t count) {
                // Copies `count` samples beginning at `from`; the two together must not pass the
                // end of the clip.
                return Peak(std::vector<float>(s.begin() + static_cast<std::ptrdiff_t>(from),
                                               s.begin() + static_cast<std::ptrdiff_t>(from + count)));
            };
            // Ten samples are about 0.2 ms and the 44 at the end about 1 ms, so the start may rise
            // much sooner than the end must have died away.
            EXPECT_LT(edge(0, 10), 0.02f) << "starts with a click";
            EXPECT_LT(edge(s.size() - 44, 44), 0.02f) << "stops with a click";
        }
    }
}

TEST(GameSounds, NoTwoAreTheSameAndTheyAreMadeTheSameEveryTime) {
    const auto& clips = GameSounds();
    for (std::size_t a = 0; a < clips.size(); ++a) {
        // Starting at a + 1 compares each pair once and no clip with itself: three clips give 0-1,
        // 0-2 and 1-2.
        for (std::size_t b = a + 1; b < clips.size(); ++b) {
            EXPECT_NE(clips[a].samples, clips[b].samples) << clips[a].name << " and " << clips[b].name;
        }
    }
    // A second set is made from scratch and compared sample for sample, so a generator that drew
    // on the clock or on an unseeded random source would fail here.
    const auto again = MakeGameSounds();
    ASSERT_EQ(again.size(), clips.size());
    for (std::size_t i = 0; i < clips.size(); ++i) {
        EXPECT_EQ(again[i].name, clips[i].name);
        EXPECT_EQ(again[i].samples, clips[i].samples) << clips[i].name;
        // Kept ahead for when the samples go: the sound output knows the clip by it then.
        EXPECT_EQ(clips[i].heldFingerprint, clips[i].Fingerprint()) << clips[i].name;
    }
}

}  // namespace
}  // namespace kestrava::testing
