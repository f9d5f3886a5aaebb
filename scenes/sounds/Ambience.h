#pragma once

#include "scenes/sounds/Synth.h"

// The sound of the place under the duel.
namespace kestrava::sounds {

// The crowd in the stands: a murmur of many voices (bands of noise in the range of speech, each
// swelling and falling at its own slow pace) with a distant cheer rising now and then; a 12 s
// loop that meets itself without a seam, quiet under the music.
synth::Samples CrowdAmbience();

}  // namespace kestrava::sounds
