// How long the game takes to make its sounds at start, and a way to listen to them:
//   kestrava_sound_bench                 measures making every sound (Google Benchmark)
//   kestrava_sound_bench --wav FOLDER    writes every sound to FOLDER/<name>.wav and exits
#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "engine/WaveFile.h"
#include "scenes/sounds/GameSounds.h"

namespace {

void MakeEveryGameSound(benchmark::State& state) {
    for (auto _ : state) {
        auto clips = kestrava::MakeGameSounds();
        benchmark::DoNotOptimize(clips);
    }
}
BENCHMARK(MakeEveryGameSound)->Unit(benchmark::kMillisecond);

int WriteWaves(const std::filesystem::path& folder) {
    std::error_code ignored;
    std::filesystem::create_directories(folder, ignored);
    for (const kestrava::AudioClip& clip : kestrava::GameSounds()) {
        const std::string path = (folder / (clip.name + ".wav")).string();
        if (!kestrava::WaveFile::Write(path, clip)) {
            std::fprintf(stderr, "cannot write %s\n", path.c_str());
            return 1;
        }
        std::printf("%s  %.3f s\n", path.c_str(), clip.length);
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc == 3 && std::string(argv[1]) == "--wav") {
        return WriteWaves(argv[2]);
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
