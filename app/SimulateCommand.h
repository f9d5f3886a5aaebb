#pragma once

#include "app/Simulation.h"

namespace CLI {
class App;
}

namespace kestrava {

// `kestrava simulate`: plays matches headless with the bot and reports how they went.
struct SimulateCommand {
    SimulationSettings settings;
    bool json = false;     // --json: one JSON object instead of lines of text
    bool verbose = false;  // --verbose: a line per match on the error stream as it ends

    // Adds the subcommand to the command line; `exitCode` receives the result when it runs.
    void Register(CLI::App& app, int& exitCode);

    // Plays the run and prints the report; 1 when any match was stuck, else 0.
    int Run() const;
};

}  // namespace kestrava
