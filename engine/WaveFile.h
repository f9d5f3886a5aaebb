#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/AudioClip.h"

namespace kestrava {

// Sound in a RIFF/WAVE file: to listen to the game's sounds outside the game and to read back what
// a sound output wrote.
struct WaveFile {
    int sampleRate = 0;
    int channels = 0;
    // Interleaved samples in −1..1, one per channel per frame.
    std::vector<float> samples;

    // Writes a clip's samples as 16-bit mono PCM, as the clip keeps them; false when
    // the clip has no samples or the file cannot be written.
    static bool Write(const std::string& path, const AudioClip& clip);
    // Reads 16-bit PCM or 32-bit float files (plain or extensible format). A data size the writer
    // never filled in (a file still being written) reads as far as the file goes. Nothing for a
    // file that is missing or not such a file.
    static std::optional<WaveFile> Read(const std::string& path);

    // The samples of one channel.
    std::vector<float> Channel(int channel) const;
};

}  // namespace kestrava
