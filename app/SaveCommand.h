#pragma once

#include <string>

namespace CLI {
class App;
}

namespace kestrava {

// `kestrava save dump|set|reset`: looks at and edits the player's progress file.
struct SaveCommand {
    std::string dataDir;  // --data-dir: the data folder (default: the game's own)
    std::string file;     // --file: read this file instead (dump only)
    std::string key;      // set: one of the ten save keys
    std::string value;    // set: a 32-bit integer
    bool verbose =
        false;  // --verbose (set, reset): every log line on the terminal, not only warnings and errors
    std::string unknownCommand;  // a word after `save` that names none of its commands (refused)

    // Adds the subcommands to the command line; `exitCode` receives the result when one runs.
    void Register(CLI::App& app, int& exitCode);

    // `save` without a command: says which there are; exit status 2.
    int NoSuchCommand() const;
    int Dump() const;
    int Set() const;
    int Reset() const;
};

}  // namespace kestrava
