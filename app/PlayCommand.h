#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace CLI {
class App;
}

namespace kestrava {

// `kestrava` with no subcommand: opens the window and plays.
struct PlayCommand {
    std::string scene;                  // --scene: the scene to start in (default: the splash)
    std::string dataDir;                // --data-dir: the data folder (default: the game's own)
    std::string window = "1280x720";    // --window WxH: the window's size
    bool fullScreen = false;            // --fullscreen
    std::optional<std::uint64_t> seed;  // --seed: the random source's seed (default: a fresh one)
    int frames = 0;                     // --frames: stop after this many frames (0: play until closed)
    std::string screenshot;             // --screenshot: write the last frame here (.png, .jpg or .jpeg)
    bool bot = false;                   // --bot: the bot player plays
    std::string frameTimes;             // --frame-times: write each frame's time here
    bool verbose = false;  // --verbose: every log line on the terminal, not only warnings and errors

    // Adds the options to the command line's top level.
    void Register(CLI::App& app);
    // Plays; the program's exit status: 0, 1 without a display or when a picture is not written,
    // 2 for an unknown scene.
    int Run() const;
};

}  // namespace kestrava
