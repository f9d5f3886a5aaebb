#include "app/ProgramFolder.h"

#include <system_error>

namespace kestrava {

std::filesystem::path ProgramFolder(const char* argv0) {
    std::error_code error;
    // Linux names the running program's file here, also when it was started through a link.
    std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error && argv0 != nullptr && *argv0 != '\0') {
        error.clear();
        program = std::filesystem::weakly_canonical(std::filesystem::absolute(argv0, error), error);
    }
    if (error || program.empty()) {
        return {};
    }
    return program.parent_path();
}

}  // namespace kestrava
