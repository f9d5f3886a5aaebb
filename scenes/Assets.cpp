/*
 * Keeps one asset folder for the whole process and builds asset paths under it. The folder search
 * is separate: it tries an ordered list of candidates and returns the first match without storing
 * it. A caller has to pass that result to SetAssetFolder before AssetPath will use it.
 */
#include "scenes/Assets.h"

#include <system_error>
#include <utility>

#ifndef KESTRAVA_SOURCE_ASSETS
#define KESTRAVA_SOURCE_ASSETS "assets"
#endif
#ifndef KESTRAVA_BUILD_FOLDER
#define KESTRAVA_BUILD_FOLDER ""
#endif
#ifndef KESTRAVA_INSTALL_ASSETS
#define KESTRAVA_INSTALL_ASSETS "/usr/local/share/kestrava"
#endif
#ifndef KESTRAVA_PROGRAM_TO_ASSETS
#define KESTRAVA_PROGRAM_TO_ASSETS "../share/kestrava"
#endif

namespace kestrava {

namespace {

std::string& Folder() {
    static std::string folder = KESTRAVA_SOURCE_ASSETS;
    return folder;
}

// The error-code overload makes a missing folder compare as false instead of throwing, and the
// empty default build folder matches nothing.
bool SameFolder(const std::filesystem::path& a, const std::filesystem::path& b) {
    std::error_code error;
    return !a.empty() && !b.empty() && std::filesystem::equivalent(a, b, error);
}

}  // namespace

void SetAssetFolder(std::string folder) { Folder() = std::move(folder); }

const std::string& AssetFolder() { return Folder(); }

std::string AssetPath(std::string_view relative) {
    std::string path = Folder();
    // Folder "assets" or "assets/" both give "assets/animation/hero.json"; an empty folder leaves
    // the relative path as it is.
    if (!path.empty() && path.back() != '/') {
        path += '/';
    }
    path += relative;
    return path;
}

std::vector<std::filesystem::path> AssetFolderCandidates(const std::filesystem::path& programFolder) {
    std::vector<std::filesystem::path> candidates;
    if (!programFolder.empty()) {
        // Purely textual: "/opt/game/bin" becomes "/opt/game/share/kestrava" whether or not that
        // folder exists.
        candidates.push_back((programFolder / KESTRAVA_PROGRAM_TO_ASSETS).lexically_normal());
    }
    // The program in the build folder plays the source tree's data even where an older copy of
    // the game is installed: what a developer edits is what they see.
    if (SameFolder(programFolder, KESTRAVA_BUILD_FOLDER)) {
        candidates.emplace_back(KESTRAVA_SOURCE_ASSETS);
    }
    candidates.emplace_back(KESTRAVA_INSTALL_ASSETS);
    candidates.emplace_back(KESTRAVA_SOURCE_ASSETS);
    return candidates;
}

std::filesystem::path FindAssetFolder(const std::filesystem::path& programFolder) {
    for (const std::filesystem::path& candidate : AssetFolderCandidates(programFolder)) {
        std::error_code error;
        // A candidate that can't be examined counts as no match, so the search moves on.
        if (std::filesystem::is_regular_file(candidate / AssetFolderMark, error)) {
            return candidate;
        }
    }
    return {};
}

}  // namespace kestrava
