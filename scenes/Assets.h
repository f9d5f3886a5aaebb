#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace kestrava {

// Where the game's data files live (animation graphs, anything not code). The folder is set once
// at start by the application or a test; until then it is the source tree's assets/ folder.
void SetAssetFolder(std::string folder);
// The folder relative asset paths resolve against.
const std::string& AssetFolder();
// The path of an asset given relative to the asset folder ("animation/hero.json").
std::string AssetPath(std::string_view relative);

// A file every asset folder holds, by which a folder is known to be one.
inline constexpr std::string_view AssetFolderMark = "animation/hero.json";

// The folders the data of a program in `programFolder` is looked for in, in order: the share
// folder beside an installed program (bin/../share/kestrava, so a moved install still plays),
// the source tree when the program is the one in its build folder, the install prefix's share
// folder, and last the source tree.
std::vector<std::filesystem::path> AssetFolderCandidates(const std::filesystem::path& programFolder);
// The first of the candidates that holds AssetFolderMark, or an empty path when none does.
std::filesystem::path FindAssetFolder(const std::filesystem::path& programFolder);

}  // namespace kestrava
