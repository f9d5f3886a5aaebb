#pragma once

#include <string>

#include "scenes/pictures/GameIcon.h"

namespace CLI {
class App;
}

namespace kestrava {

// `kestrava icon FILE`: writes the game's icon as a PNG file. Hidden from --help: the build runs
// it to make the icon it installs beside the desktop entry.
struct IconCommand {
    std::string file;         // where the PNG goes
    int size = GameIconSize;  // --size: its side in pixels

    // Adds the subcommand to the command line; `exitCode` receives the result when it runs.
    void Register(CLI::App& app, int& exitCode);
    // Paints and writes the icon; 0, or 1 with the reason on the error stream.
    int Run() const;
};

}  // namespace kestrava
