// The save store at a scene start: Common::Init on the default file reads save.dat, completes
// it and writes it back atomically (temporary file, flush to disk, rename).
#include <benchmark/benchmark.h>

#include "engine/Log.h"
#include "engine/Services.h"
#include "engine/World.h"
#include "platform/headless/TemporaryFolder.h"
#include "save/Common.h"
#include "save/SaveFileFormat.h"
#include "save/SaveKeys.h"

namespace kestrava {
namespace {

void BM_CommonInitOnTheDefaultFile(benchmark::State& state) {
    Log::SetEchoToStderr(false);
    TemporaryFolder folder("bench");
    World world;
    world.GetServices().dataFolder = DataFolder(folder.Path());
    Common::Reset();
    Common::Attach(world);
    Common::Init();  // writes the default file
    for (auto _ : state) {
        Common::Init();
        Log::Clear();
    }
    Common::Reset();
}
BENCHMARK(BM_CommonInitOnTheDefaultFile)->Unit(benchmark::kMicrosecond);

// Parsing and writing the 567-byte default file alone, without the disk.
void BM_ReadAndWriteTheDefaultFile(benchmark::State& state) {
    std::vector<SaveEntry> defaults;
    for (std::string_view key : SaveKeys::All) {
        defaults.push_back({std::string(key), 0});
    }
    const std::vector<std::uint8_t> bytes = WriteSaveFile(defaults);
    for (auto _ : state) {
        SaveReadResult table = ReadSaveFile(bytes);
        benchmark::DoNotOptimize(WriteSaveFile(table.entries));
    }
}
BENCHMARK(BM_ReadAndWriteTheDefaultFile);

}  // namespace
}  // namespace kestrava

BENCHMARK_MAIN();
