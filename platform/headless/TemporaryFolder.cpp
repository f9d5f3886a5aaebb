/*
 * Makes a uniquely named folder with mkdtemp and, on destruction, walks it with nftw to delete its
 * contents and then the folder itself. path_ links the two: it stays empty when creation failed,
 * and the destructor then removes nothing.
 */
#include "platform/headless/TemporaryFolder.h"

#include <ftw.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "engine/Log.h"

namespace kestrava {
namespace {

int RemoveEntry(const char* path, const struct stat*, int, FTW*) {
    std::remove(path);
    return 0;  // go on with the rest
}

}  // namespace

std::string TemporaryFolder::DefaultParent() {
    const char* base = std::getenv("TMPDIR");
    return (base && base[0] == '/') ? base : "/tmp";
}

TemporaryFolder::TemporaryFolder(std::string_view label) : TemporaryFolder(label, DefaultParent()) {}

TemporaryFolder::TemporaryFolder(std::string_view label, std::string_view parent) {
    std::string pattern(parent);
    pattern += "/kestrava-" + std::string(label) + "-XXXXXX";
    // mkdtemp writes the chosen name over the X's in place, so it needs a writable copy that ends
    // in NUL; pattern keeps the template for the error message.
    std::vector<char> buffer(pattern.begin(), pattern.end());
    buffer.push_back('\0');
    if (::mkdtemp(buffer.data())) {
        path_ = buffer.data();
    } else {
        Log::Error("Cannot create a temporary folder like " + pattern + ": " + std::strerror(errno));
    }
}

TemporaryFolder::~TemporaryFolder() {
    if (!path_.empty()) {
        // Depth first, without following links out of the folder; what cannot go stays.
        ::nftw(path_.c_str(), RemoveEntry, 16, FTW_DEPTH | FTW_PHYS);
    }
}

}  // namespace kestrava
