#pragma once

#include <filesystem>

namespace kestrava {

// The folder the running program's file is in, with symbolic links resolved (from the system's
// record of the running process, else from `argv0` as it was started); empty when neither says.
std::filesystem::path ProgramFolder(const char* argv0);

}  // namespace kestrava
