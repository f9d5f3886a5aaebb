#pragma once

#include <string_view>
#include <vector>

#include "engine/AudioClip.h"

namespace kestrava {

class AudioLibrary;

// The game's sounds, made by the game itself: every clip the scenes name, as mono samples at
// 44100 Hz. They are made once, on first use (a few milliseconds), and shared by every world.
const std::vector<AudioClip>& GameSounds();
// Makes the game's sounds anew (what GameSounds does once); for measuring and for tools.
std::vector<AudioClip> MakeGameSounds();
// Lets go of the samples of the game's sounds, keeping their names, lengths and fingerprints: for
// a program whose one world's sound output holds its own copy of every sound (or plays none), once
// AudioDevice::HoldEverySound has said so. Every world of the run borrows the same clips, so a
// program with worlds that play from the samples (the tests) never calls it.
void LetGameSoundSamplesGo();
// Adds every game sound to `library` (the world's AudioDevice::Clips()) under its name.
void RegisterGameSounds(AudioLibrary& library);
// Whether the game sound of that name is made to repeat without a seam (the music, the contest's
// heartbeat); the others start and end in silence.
bool IsLoopingGameSound(std::string_view name);

}  // namespace kestrava
