#pragma once

#include <string>
#include <string_view>

#include "engine/Files.h"

namespace kestrava {

// The folder where the game keeps what outlives a run: the save file, the shared picture.
// It is $XDG_DATA_HOME/kestrava, or $HOME/.local/share/kestrava when XDG_DATA_HOME is unset,
// empty or not an absolute path; a folder given on the command line replaces both. File paths
// are the folder, a slash and the file name: Path() + "/save.dat".
class DataFolder {
public:
    // The folder the environment names (read now, not at every call).
    DataFolder();
    // `overridePath` when it is not empty (the command line, a test's own folder), else as above.
    explicit DataFolder(std::string_view overridePath);

    // The folder, without a trailing slash: "/home/ana/.local/share/kestrava".
    const std::string& Path() const { return path_; }
    // Path() + "/" + name: FilePath("save.dat").
    std::string FilePath(std::string_view name) const;

    // Creates the folder (and its parents) when it is missing; whether it exists afterwards. The
    // first time it exists, removes what interrupted writes left in it. A failure writes one log
    // line naming the folder and the reason, once per folder.
    bool Ensure();

    // A folder nobody keeps beyond the run (the balance tool's throwaway save, removed after each
    // match): its files are replaced as whole as ever but not flushed to the disk. False at first.
    void SetThrowaway(bool throwaway) { throwaway_ = throwaway; }
    // How a file of this folder is written: flushed unless the folder is a throwaway one.
    Files::Flushing WriteFlushing() const {
        return throwaway_ ? Files::Flushing::None : Files::Flushing::ToDisk;
    }

    // The folder the environment names, without creating anything.
    static std::string FromEnvironment();

private:
    std::string path_;
    bool throwaway_ = false;
    bool swept_ = false;
    bool failureLogged_ = false;
};

}  // namespace kestrava
