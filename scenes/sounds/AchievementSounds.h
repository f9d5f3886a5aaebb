#pragma once

#include "scenes/sounds/Synth.h"

// The achievements screen's sounds, made from the synth kit like the match's.
namespace kestrava::sounds {

// The experience bar filling: a soft tone gliding up an octave and a half over 2.3 s under a run
// of ticks that quicken, as a counter running up.
synth::Samples XpBarFill();
// An achievement unlocked: a bright chord of bells rising to a held top note.
synth::Samples AchievementUnlock();
// A box opening its lock: a short glittering shimmer.
synth::Samples BoxUnlock();
// Endless mode opened: a low drum roll under a rising fifth of horns.
synth::Samples EndlessUnlock();

}  // namespace kestrava::sounds
