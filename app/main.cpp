// kestrava: the game, and the tools that come with it.
#include <CLI/CLI.hpp>

#include <cstdio>

#include "app/PlayCommand.h"
#include "app/SaveCommand.h"
#include "app/SimulateCommand.h"

int main(int argc, char** argv) {
    CLI::App app{"Kestrava: a hero with a spear duels a tiger in a circular arena."};
    app.set_version_flag("--version", "Kestrava 1.2.0.210712");
    int exitCode = 0;
    kestrava::SaveCommand save;
    save.Register(app, exitCode);
    kestrava::SimulateCommand simulate;
    simulate.Register(app, exitCode);
    kestrava::PlayCommand play;
    play.Register(app);
    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        const int code = app.exit(e);
        // Wrong words on the command line are a usage error.
        return e.get_exit_code() == 0 ? 0 : (code == 0 ? 0 : 2);
    }
    if (app.get_subcommands().empty()) {
        return play.Run();
    }
    return exitCode;
}
