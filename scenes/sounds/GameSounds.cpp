#include "scenes/sounds/GameSounds.h"

#include <algorithm>
#include <array>
#include <memory>
#include <string>

#include "engine/AudioLibrary.h"
#include "engine/ParallelFor.h"
#include "scenes/sounds/AchievementSounds.h"
#include "scenes/sounds/Ambience.h"
#include "scenes/sounds/EffectSounds.h"
#include "scenes/sounds/MusicLoops.h"
#include "scenes/sounds/SoundNames.h"

namespace kestrava {
namespace {

// Threads that make the sounds at once, the calling one included.
constexpr unsigned MaxThreads = 6;

struct Recipe {
    std::string_view name;
    synth::Samples (*make)();
    bool loops = false;
};

// Every sound by the name the scenes give it, the longest to make first. Where a player picks at
// random between two clips, the two are two takes of one sound.
constexpr std::array Recipes{
    Recipe{SoundNames::MatchMusic, sounds::MatchMusic, true},
    Recipe{SoundNames::EndlessMusic, sounds::EndlessMusic, true},
    Recipe{SoundNames::CrowdAmbience, sounds::CrowdAmbience, true},
    Recipe{SoundNames::MenuMusic, sounds::MenuMusic, true},
    Recipe{SoundNames::SpearSwish1, [] { return sounds::SpearSwish(1); }},
    Recipe{SoundNames::SpearSwish2, [] { return sounds::SpearSwish(2); }},
    Recipe{SoundNames::HeroDodge, sounds::HeroDodge},
    Recipe{SoundNames::HeroHurt1, [] { return sounds::HeroHurt(1); }},
    Recipe{SoundNames::HeroHurt2, [] { return sounds::HeroHurt(2); }},
    Recipe{SoundNames::Slowmo, sounds::Slowmo},
    Recipe{SoundNames::Multislash, sounds::Multislash},
    Recipe{SoundNames::Win, sounds::Win},
    Recipe{SoundNames::Defeat, sounds::Defeat},
    Recipe{SoundNames::TigerHit1, [] { return sounds::TigerHit(1); }},
    Recipe{SoundNames::TigerHit2, [] { return sounds::TigerHit(2); }},
    Recipe{SoundNames::TigerHurt1, [] { return sounds::TigerHurt(1); }},
    Recipe{SoundNames::TigerHurt2, [] { return sounds::TigerHurt(2); }},
    Recipe{SoundNames::TigerGrowl, sounds::TigerGrowl},
    Recipe{SoundNames::TigerAttack1, [] { return sounds::TigerAttack(1); }},
    Recipe{SoundNames::TigerAttack2, [] { return sounds::TigerAttack(2); }},
    Recipe{SoundNames::TigerRoar, sounds::TigerRoar},
    Recipe{SoundNames::TigerMultiHit, sounds::TigerMultiHit},
    Recipe{SoundNames::TigerMultiAttack, sounds::TigerMultiAttack},
    Recipe{SoundNames::StalemateTap, sounds::StalemateTap},
    Recipe{SoundNames::StalemateLoop, sounds::StalemateLoop, true},
    Recipe{SoundNames::StalemateAfter, sounds::StalemateAfter},
    Recipe{SoundNames::XpBarFill, sounds::XpBarFill},
    Recipe{SoundNames::AchievementUnlock, sounds::AchievementUnlock},
    Recipe{SoundNames::BoxUnlock, sounds::BoxUnlock},
    Recipe{SoundNames::EndlessUnlock, sounds::EndlessUnlock},
    Recipe{SoundNames::ButtonClick, sounds::ButtonClick},
};

}  // namespace

std::vector<AudioClip> MakeGameSounds() {
    // The sounds do not depend on one another: a few threads make them side by side, each taking
    // the next recipe, and every sound comes out the same whichever thread made it.
    std::vector<AudioClip> clips(Recipes.size());
    ParallelFor(Recipes.size(), MaxThreads, [&](std::size_t i) {
        clips[i] = AudioClip::FromSamples(std::string(Recipes[i].name), Recipes[i].make(), synth::SampleRate);
    });
    return clips;
}

namespace {

// The game's sounds with what was found wrong with each ("" for none), checked once a run.
struct CheckedSounds {
    std::vector<AudioClip> clips = MakeGameSounds();
    std::vector<std::string> faults;

    CheckedSounds() {
        for (AudioClip& clip : clips) {
            faults.push_back(clip.Fault());
            // Worked out now, while the window opens, rather than when the samples are let go.
            clip.heldFingerprint = clip.Fingerprint();
        }
    }
};

CheckedSounds& TheGameSounds() {
    static CheckedSounds sounds;
    return sounds;
}

}  // namespace

const std::vector<AudioClip>& GameSounds() { return TheGameSounds().clips; }

void LetGameSoundSamplesGo() {
    for (AudioClip& clip : TheGameSounds().clips) {
        clip.LetSamplesGo();
    }
}

void RegisterGameSounds(AudioLibrary& library) {
    const CheckedSounds& sounds = TheGameSounds();
    for (std::size_t i = 0; i < sounds.clips.size(); ++i) {
        // The clips live as long as the program: every world borrows the same samples.
        std::shared_ptr<const AudioClip> clip(std::shared_ptr<const void>{}, &sounds.clips[i]);
        if (sounds.faults[i].empty()) {
            library.AddChecked(std::move(clip));
        } else {
            library.Add(std::move(clip));  // refused again, with its log line in this world too
        }
    }
}

bool IsLoopingGameSound(std::string_view name) {
    return std::any_of(Recipes.begin(), Recipes.end(),
                       [&](const Recipe& recipe) { return recipe.loops && recipe.name == name; });
}

}  // namespace kestrava
