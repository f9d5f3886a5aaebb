// kestrava: the game, and the tools that come with it.
#include <CLI/CLI.hpp>

#include <cstdio>
#include <filesystem>
#include <string>

#include "app/IconCommand.h"
#include "app/PlayCommand.h"
#include "app/ProgramFolder.h"
#include "app/SaveCommand.h"
#include "app/SimulateCommand.h"
#include "scenes/Assets.h"

int main(int argc, char** argv) {
    CLI::App app{"Kestrava: a hero with a spear duels a tiger in a circular arena."};
    app.set_version_flag("--version", "Kestrava 1.2.0.210712");
    int exitCode = 0;
    kestrava::SaveCommand save;
    save.Register(app, exitCode);
    kestrava::SimulateCommand simulate;
    simulate.Register(app, exitCode);
    kestrava::IconCommand icon;
    icon.Register(app, exitCode);
    kestrava::PlayCommand play;
    play.Register(app);
    // The game's options belong to the game alone: `kestrava --data-dir D save reset` must not
    // quietly reset the default folder's progress instead of D's.
    for (CLI::App* command : app.get_subcommands([](CLI::App*) { return true; })) {
        for (CLI::Option* option : app.get_options()) {
            if (option->get_name() != "--help" && option->get_name() != "--version") {
                command->excludes(option);
            }
        }
    }
    // The game's data: beside an installed program, in the install prefix, or the source tree's.
    const std::filesystem::path programFolder = kestrava::ProgramFolder(argc > 0 ? argv[0] : nullptr);
    const std::filesystem::path assets = kestrava::FindAssetFolder(programFolder);
    if (!assets.empty()) {
        kestrava::SetAssetFolder(assets.string());
    }
    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        const int code = app.exit(e);
        // Wrong words on the command line are a usage error.
        return e.get_exit_code() == 0 ? 0 : (code == 0 ? 0 : 2);
    }
    if (app.get_subcommands().empty()) {
        if (assets.empty()) {
            std::fprintf(stderr, "kestrava: the game's data (%s) is in none of these folders:\n",
                         std::string(kestrava::AssetFolderMark).c_str());
            for (const std::filesystem::path& folder : kestrava::AssetFolderCandidates(programFolder)) {
                std::fprintf(stderr, "  %s\n", folder.c_str());
            }
            std::fprintf(stderr, "Install the game again, or run it from its build folder.\n");
            return 1;
        }
        return play.Run();
    }
    return exitCode;
}
