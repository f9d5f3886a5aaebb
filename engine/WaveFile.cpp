/*
 * Writes a clip as a 16-bit mono RIFF/WAVE file, and reads 16-bit PCM or 32-bit float files back
 * into interleaved floats. Numbers are put together byte by byte, lowest first, so the file does
 * not depend on the machine's byte order. Reading walks the chunks in file order and returns at
 * the first data chunk, so the format chunk has to come before it.
 */
#include "engine/WaveFile.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <iterator>

namespace kestrava {
namespace {

constexpr std::uint16_t FormatPcm = 1;
constexpr std::uint16_t FormatFloat = 3;
constexpr std::uint16_t FormatExtensible = 0xFFFE;

void Put16(std::string& out, std::uint16_t value) {
    out += static_cast<char>(value & 0xFF);
    out += static_cast<char>(value >> 8);
}

void Put32(std::string& out, std::uint32_t value) {
    for (int shift = 0; shift < 32; shift += 8) {
        out += static_cast<char>((value >> shift) & 0xFF);
    }
}

std::uint16_t Get16(const std::string& in, std::size_t at) {
    // Each byte goes through unsigned char, since a plain char may be signed and 0xFF would then
    // spread its sign over the upper bits. The caller makes sure that both bytes are there.
    return static_cast<std::uint16_t>(static_cast<unsigned char>(in[at]) |
                                      (static_cast<unsigned char>(in[at + 1]) << 8));
}

std::uint32_t Get32(const std::string& in, std::size_t at) {
    return static_cast<std::uint32_t>(Get16(in, at)) | (static_cast<std::uint32_t>(Get16(in, at + 2)) << 16);
}

}  // namespace

bool WaveFile::Write(const std::string& path, const AudioClip& clip) {
    if (clip.samples.empty() || clip.sampleRate <= 0) {
        return false;
    }
    const auto rate = static_cast<std::uint32_t>(clip.sampleRate);
    const auto dataBytes = static_cast<std::uint32_t>(clip.samples.size() * 2);
    std::string out;
    out.reserve(44 + dataBytes);
    out += "RIFF";
    // The RIFF size leaves out its own eight bytes: 44 bytes of header less 8 are 36.
    Put32(out, 36 + dataBytes);
    out += "WAVEfmt ";
    Put32(out, 16);
    Put16(out, FormatPcm);
    Put16(out, 1);  // mono
    Put32(out, rate);
    Put32(out, rate * 2);  // bytes per second
    Put16(out, 2);         // bytes per frame
    Put16(out, 16);        // bits per sample
    out += "data";
    Put32(out, dataBytes);
    for (const std::int16_t sample : clip.samples) {
        Put16(out, static_cast<std::uint16_t>(sample));
    }
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(out.data(), static_cast<std::streamsize>(out.size()));
    return static_cast<bool>(file);
}

std::optional<WaveFile> WaveFile::Read(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        return std::nullopt;
    }
    const std::string in{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    if (in.size() < 12 || in.compare(0, 4, "RIFF") != 0 || in.compare(8, 4, "WAVE") != 0) {
        return std::nullopt;
    }
    std::uint16_t format = 0;
    std::uint16_t bits = 0;
    WaveFile wave;
    std::size_t at = 12;
    while (at + 8 <= in.size()) {
        const std::string id = in.substr(at, 4);
        const std::size_t size = Get32(in, at + 4);
        const std::size_t body = at + 8;
        if (id == "fmt " && body + 16 <= in.size()) {
            format = Get16(in, body);
            wave.channels = Get16(in, body + 2);
            wave.sampleRate = static_cast<int>(Get32(in, body + 4));
            bits = Get16(in, body + 14);
            // The extensible form keeps the real format at byte 24, so both the chunk's stated
            // size and the file must reach byte 26.
            if (format == FormatExtensible && size >= 26 && body + 26 <= in.size()) {
                format = Get16(in, body + 24);  // the sub-format's first two bytes
            }
        } else if (id == "data") {
            // A data chunk met before any format chunk finds `channels` still 0 and is refused
            // here.
            if (wave.channels <= 0 ||
                !((format == FormatPcm && bits == 16) || (format == FormatFloat && bits == 32))) {
                return std::nullopt;
            }
            const std::size_t end = std::min(in.size(), body + size);
            const std::size_t bytes = bits / 8u;
            // An incomplete last sample is dropped: five bytes of 16-bit data give two samples.
            for (std::size_t p = body; p + bytes <= end; p += bytes) {
                if (bits == 16) {
                    // Dividing by 32768 takes -32768 to exactly -1 and 32767 to just under 1.
                    wave.samples.push_back(static_cast<float>(static_cast<std::int16_t>(Get16(in, p))) /
                                           32768.0f);
                } else {
                    const std::uint32_t raw = Get32(in, p);
                    float value = 0.0f;
                    // Copies the bit pattern; a cast would convert the integer's value instead.
                    std::memcpy(&value, &raw, sizeof value);
                    wave.samples.push_back(value);
                }
            }
            return wave;
        }
        // Chunks start at even offsets: a body of 5 bytes at 20 is followed by a padding byte, and
        // the next chunk starts at 26.
        at = body + size + (size & 1u);
    }
    return std::nullopt;
}

std::vector<float> WaveFile::Channel(int channel) const {
    std::vector<float> out;
    if (channels <= 0 || channel < 0 || channel >= channels) {
        return out;
    }
    const auto step = static_cast<std::size_t>(channels);
    // With two channels, channel 1 takes samples 1, 3, 5 and so on.
    for (auto i = static_cast<std::size_t>(channel); i < samples.size(); i += step) {
        out.push_back(samples[i]);
    }
    return out;
}

}  // namespace kestrava
