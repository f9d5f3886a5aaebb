// How long the game takes to paint the pictures of its screens outside a match, and a way to look
// at them:
//   kestrava_frontend_picture_bench                 measures painting them (Google Benchmark)
//   kestrava_frontend_picture_bench --png FOLDER    writes every picture to FOLDER/<name>.png and exits
#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "engine/Picture.h"
#include "platform/desktop/ImageEncoding.h"
#include "scenes/pictures/FrontendPictures.h"
#include "scenes/pictures/InfoPictures.h"

namespace {

// The pictures are destroyed at the end of each pass, so freeing them is part of the measured time
// as well as painting them. DoNotOptimize keeps the compiler from dropping a result nobody reads.
void PaintTheMenusPictures(benchmark::State& state) {
    for (auto _ : state) {
        auto pictures = kestrava::PaintFrontendPictures();
        benchmark::DoNotOptimize(pictures);
    }
}
BENCHMARK(PaintTheMenusPictures)->Unit(benchmark::kMillisecond);

void PaintTheInfoPages(benchmark::State& state) {
    for (auto _ : state) {
        auto pages = kestrava::PaintInfoPages();
        benchmark::DoNotOptimize(pages);
    }
}
BENCHMARK(PaintTheInfoPages)->Unit(benchmark::kMillisecond);

// Joins both sets of pictures in one list and stops at the first that fails, returning 1. Files
// written before the failure stay in the folder.
int WritePngs(const std::filesystem::path& folder) {
    // An error here is not reported at once: if the folder cannot be used, opening the first file
    // in it fails and the write check below catches that.
    std::error_code ignored;
    std::filesystem::create_directories(folder, ignored);
    std::vector<kestrava::Picture> pictures = kestrava::PaintFrontendPictures();
    for (kestrava::Picture& page : kestrava::PaintInfoPages()) {
        pictures.push_back(std::move(page));
    }
    for (const kestrava::Picture& picture : pictures) {
        const std::string path = (folder / (picture.name + ".png")).string();
        const kestrava::EncodedImage png = kestrava::EncodePng(picture);
        std::ofstream file(path, std::ios::binary);
        // The encoder's result is tested first, so bytes from a failed encoding are not written. A
        // file that did not open fails in the write itself.
        if (!png.Ok() || !file.write(reinterpret_cast<const char*>(png.bytes.data()),
                                     static_cast<std::streamsize>(png.bytes.size()))) {
            std::fprintf(stderr, "cannot write %s %s\n", path.c_str(), png.error.c_str());
            return 1;
        }
        std::printf("%s  %dx%d\n", path.c_str(), picture.width, picture.height);
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    // The exact count matters: --png without a folder, or with further arguments, falls through to
    // the benchmark run.
    if (argc == 3 && std::string(argv[1]) == "--png") {
        return WritePngs(argv[2]);
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
