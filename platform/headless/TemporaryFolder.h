#pragma once

#include <string>
#include <string_view>

namespace kestrava {

// A fresh, empty folder under the system's temporary folder, removed with everything in it when
// this goes. Tests and headless runs keep their data folder here instead of the player's.
class TemporaryFolder {
public:
    // Creates "<$TMPDIR or /tmp>/kestrava-<label>-XXXXXX"; Path() is empty when that fails (logged).
    explicit TemporaryFolder(std::string_view label = "test");
    // The same inside `parent` (an absolute folder) instead.
    TemporaryFolder(std::string_view label, std::string_view parent);
    // $TMPDIR when it is an absolute path, else /tmp.
    static std::string DefaultParent();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;
    ~TemporaryFolder();

    // The folder, without a trailing slash.
    const std::string& Path() const { return path_; }
    // Path() + "/" + name.
    std::string FilePath(std::string_view name) const { return path_ + "/" + std::string(name); }

private:
    std::string path_;
};

}  // namespace kestrava
