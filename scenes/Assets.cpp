#include "scenes/Assets.h"

#include <utility>

#ifndef KESTRAVA_SOURCE_ASSETS
#define KESTRAVA_SOURCE_ASSETS "assets"
#endif

namespace kestrava {

namespace {

std::string& Folder() {
    static std::string folder = KESTRAVA_SOURCE_ASSETS;
    return folder;
}

}  // namespace

void SetAssetFolder(std::string folder) { Folder() = std::move(folder); }

const std::string& AssetFolder() { return Folder(); }

std::string AssetPath(std::string_view relative) {
    std::string path = Folder();
    if (!path.empty() && path.back() != '/') {
        path += '/';
    }
    path += relative;
    return path;
}

}  // namespace kestrava
