#pragma once

#include "scenes/sounds/Synth.h"

// The game's music: short loops that repeat without a seam, quiet enough to sit under the effects.
namespace kestrava::sounds {

// The duel's music: four bars in A minor at 100 beats a minute, frame drums, a plucked melody
// over a soft pad.
synth::Samples MatchMusic();
// The endless run's music: four faster bars in D minor with busier drums.
synth::Samples EndlessMusic();
// The menu's music: four slow bars in C major at 84 beats a minute, a light pulse under a calm
// plucked tune, to wait by.
synth::Samples MenuMusic();

}  // namespace kestrava::sounds
