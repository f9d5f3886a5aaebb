#pragma once

#include "scenes/sounds/Synth.h"

// The game's sound effects, each made from the synth kit: short, soft at the edges, finished to a
// peak below full scale. `variant` picks one of two takes of a sound the game plays at random.
namespace kestrava::sounds {

// The spear cutting the air at the end of a strike: a band of noise sweeping up and down.
synth::Samples SpearSwish(int variant);
// The hero's roll or side-step: a low cloth whoosh and a soft landing.
synth::Samples HeroDodge();
// The spear landing on the tiger: a deep thump with a short crack.
synth::Samples TigerHit(int variant);
// The tiger hurt: a yelping snarl that rises and falls.
synth::Samples TigerHurt(int variant);
// The cautious tiger's low rumbling growl.
synth::Samples TigerGrowl();
// The tiger's snarl in mid-leap.
synth::Samples TigerAttack(int variant);
// The tiger's roar: long, opening and closing.
synth::Samples TigerRoar();
// The tiger taking a flurry of blows after losing a contest.
synth::Samples TigerMultiHit();
// The tiger's flurry of claws after winning a contest.
synth::Samples TigerMultiAttack();
// The hero hurt: a short grunt.
synth::Samples HeroHurt(int variant);
// Time slowing at the start of a contest: a falling boom.
synth::Samples Slowmo();
// The hero's flurry of slashes after winning a contest, ending in a ring of the blade.
synth::Samples Multislash();
// The victory: a rising arpeggio of bells.
synth::Samples Win();
// One tap of the contest: a small wooden knock, played at a pitch that rises with the meter.
synth::Samples StalemateTap();
// Under the contest, looped: a slow heartbeat over a low drone.
synth::Samples StalemateLoop();
// The contest's end: time coming back, a rising sweep.
synth::Samples StalemateAfter();
// A menu button pressed: a short bright tick with a soft wooden body.
synth::Samples ButtonClick();

}  // namespace kestrava::sounds
