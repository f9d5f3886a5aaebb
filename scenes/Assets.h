#pragma once

#include <string>
#include <string_view>

namespace kestrava {

// Where the game's data files live (animation graphs, anything not code). The folder is set once
// at start by the application or a test; until then it is the source tree's assets/ folder.
void SetAssetFolder(std::string folder);
// The folder relative asset paths resolve against.
const std::string& AssetFolder();
// The path of an asset given relative to the asset folder ("animation/hero.json").
std::string AssetPath(std::string_view relative);

}  // namespace kestrava
