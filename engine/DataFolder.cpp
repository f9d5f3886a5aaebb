#include "engine/DataFolder.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>

#include "engine/Files.h"
#include "engine/Log.h"

namespace kestrava {
namespace {

constexpr std::string_view FolderName = "kestrava";

// An environment variable that is set to an absolute path, or empty. A relative XDG path is
// ignored, as the desktop's base-folder rules say it must be.
std::string AbsoluteFromEnvironment(const char* name) {
    const char* value = std::getenv(name);
    if (!value || value[0] != '/') {
        return {};
    }
    return value;
}

// "/a/b/" → "/a/b"; the root stays "/".
std::string WithoutTrailingSlashes(std::string path) {
    while (path.size() > 1 && path.back() == '/') {
        path.pop_back();
    }
    return path;
}

// "/a" + "b" → "/a/b"; "/" + "b" → "/b".
std::string Join(const std::string& folder, std::string_view name) {
    std::string path = WithoutTrailingSlashes(folder);
    if (path != "/") {
        path += '/';
    }
    path += name;
    return path;
}

}  // namespace

DataFolder::DataFolder() : path_(FromEnvironment()) {}

DataFolder::DataFolder(std::string_view overridePath)
    : path_(overridePath.empty() ? FromEnvironment() : WithoutTrailingSlashes(std::string(overridePath))) {}

std::string DataFolder::FilePath(std::string_view name) const { return Join(path_, name); }

bool DataFolder::Ensure() {
    const Files::Result created = Files::FolderExists(path_) ? Files::Result{} : Files::CreateFolders(path_);
    if (!created.Ok()) {
        if (!failureLogged_) {
            failureLogged_ = true;
            Log::Error("The data folder " + path_ +
                       " is not usable, so progress cannot be kept: " + created.error);
        }
        return false;
    }
    if (!swept_) {
        swept_ = true;
        Files::RemoveStaleTemporaries(path_);
    }
    return true;
}

std::string DataFolder::FromEnvironment() {
    std::string base = AbsoluteFromEnvironment("XDG_DATA_HOME");
    if (base.empty()) {
        std::string home = AbsoluteFromEnvironment("HOME");
        if (home.empty()) {
            // No HOME: ask the user database, as a login shell would have.
            if (const passwd* user = ::getpwuid(::getuid()); user && user->pw_dir && user->pw_dir[0] == '/') {
                home = user->pw_dir;
            }
        }
        if (home.empty()) {
            Log::Warning("No home folder is known: keeping the game's data in ./kestrava");
            return std::string(FolderName);
        }
        base = Join(home, ".local/share");
    }
    return Join(base, FolderName);
}

}  // namespace kestrava
