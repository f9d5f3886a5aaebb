#pragma once

#include <filesystem>
#include <string>

namespace kestrava::testing {

// A new empty folder for one test, removed with everything in it afterwards.
class TempFolder {
public:
    TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    ~TempFolder();

    const std::string& Path() const { return path_; }

private:
    std::string path_;
};

}  // namespace kestrava::testing
