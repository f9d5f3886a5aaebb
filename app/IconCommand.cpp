/*
 * Adds the icon subcommand and, when it is chosen, paints, encodes and writes the picture. Parsing
 * fills the fields first, then the callback stores the result of Run in the caller's exit code.
 */
#include "app/IconCommand.h"

#include <CLI/CLI.hpp>

#include <cstdio>

#include "engine/Files.h"
#include "platform/desktop/ImageEncoding.h"

namespace kestrava {

void IconCommand::Register(CLI::App& app, int& exitCode) {
    CLI::App* icon = app.add_subcommand("icon", "Write the game's icon as a PNG file");
    icon->group("");  // a tool of the build, not of the player
    icon->add_option("file", file, "The PNG file to write")->required();
    icon->add_option("--size", size, "The icon's side in pixels")->check(CLI::Range(16, 1024));
    // The callback runs during parsing, so this object and exitCode must both still exist then.
    icon->callback([this, &exitCode] { exitCode = Run(); });
}

int IconCommand::Run() const {
    const EncodedImage png = EncodePng(PaintGameIcon(size));
    if (!png.Ok()) {
        std::fprintf(stderr, "kestrava: the icon cannot be encoded: %s\n", png.error.c_str());
        return 1;
    }
    if (const Files::Result written = Files::WriteAllAtomic(file, png.bytes); !written.Ok()) {
        std::fprintf(stderr, "kestrava: %s\n", written.error.c_str());
        return 1;
    }
    return 0;
}

}  // namespace kestrava
