#include "engine/Files.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/types.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <cerrno>
#include <charconv>
#include <csignal>
#include <ctime>
#include <limits>
#include <optional>
#include <system_error>

#include "engine/Log.h"

namespace kestrava::Files {
namespace {

std::string Reason(int error) { return std::system_category().message(error); }

std::string Failure(std::string_view action, const std::string& path, int error,
                    std::string_view detail = {}) {
    std::string text = "Cannot ";
    text += action;
    text += " ";
    text += path;
    text += ": ";
    text += Reason(error);
    if (!detail.empty()) {
        text += " (";
        text += detail;
        text += ")";
    }
    return text;
}

// The folder part of a path: "a/b/save.dat" → "a/b", "save.dat" → ".", "/save.dat" → "/".
std::string FolderOf(const std::string& path) {
    const std::size_t slash = path.find_last_of('/');
    if (slash == std::string::npos) {
        return ".";
    }
    if (slash == 0) {
        return "/";
    }
    return path.substr(0, slash);
}

// Retries a system call that a signal interrupted.
template <typename Call>
auto Retry(Call call) {
    decltype(call()) result;
    do {
        result = call();
    } while (result == -1 && errno == EINTR);
    return result;
}

// Writes every byte; false (with errno set) when the system refuses part of them.
bool WriteFully(int fd, std::span<const std::uint8_t> bytes) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t written = Retry([&] { return ::write(fd, bytes.data() + done, bytes.size() - done); });
        if (written < 0) {
            return false;
        }
        if (written == 0) {
            errno = EIO;
            return false;
        }
        done += static_cast<std::size_t>(written);
    }
    return true;
}

// Some file systems cannot flush a file or a folder and say so with EINVAL: that is no failure.
bool Flush(int fd) {
    return Retry([&] { return ::fsync(fd); }) == 0 || errno == EINVAL;
}

// Flushes the folder, so the rename itself survives a power cut.
void FlushFolder(const std::string& folder) {
    const int fd = Retry([&] { return ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC); });
    if (fd >= 0) {
        // The new file is in place already; a folder that cannot be flushed risks only its
        // durability on power loss, never a half-written file.
        Flush(fd);
        ::close(fd);
    }
}

// Where a write to `path` really goes: a symbolic link is followed (a link to a link too) to the
// file it names, which need not exist yet, so the link itself stays in place. A link relative to
// its folder is read from that folder. Past MaxLinks links (a loop) the path is taken as it is and
// the write fails where the system refuses it.
std::string FollowLinks(const std::string& path) {
    constexpr int MaxLinks = 40;
    std::string current = path;
    for (int link = 0; link < MaxLinks; ++link) {
        struct stat info {};
        if (::lstat(current.c_str(), &info) != 0 || !S_ISLNK(info.st_mode)) {
            return current;
        }
        std::array<char, 4096> target{};
        const ssize_t length = ::readlink(current.c_str(), target.data(), target.size());
        if (length <= 0 || static_cast<std::size_t>(length) >= target.size()) {
            return current;
        }
        std::string next(target.data(), static_cast<std::size_t>(length));
        if (next.front() != '/') {
            const std::size_t slash = current.find_last_of('/');
            next = slash == std::string::npos ? next : current.substr(0, slash + 1) + next;
        }
        current = next;
    }
    return path;
}

std::string TemporaryPathFor(const std::string& path) {
    static std::atomic<unsigned> counter{0};
    return path + std::string(TemporaryMarker) + std::to_string(::getpid()) + "-" +
           std::to_string(counter.fetch_add(1) + 1);
}

// Whether a process with this number runs on this machine (one of another user counts too).
bool ProcessRuns(long long pid) {
    if (pid <= 0 || pid > std::numeric_limits<pid_t>::max()) {
        return false;
    }
    return ::kill(static_cast<pid_t>(pid), 0) == 0 || errno == EPERM;
}

}  // namespace

bool Exists(const std::string& path) {
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

bool FolderExists(const std::string& path) {
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

Result CreateFolders(const std::string& path) {
    if (path.empty()) {
        return {"Cannot create a folder with an empty name"};
    }
    // Each prefix that ends before a slash, then the whole path.
    for (std::size_t slash = path.find('/', 1);; slash = path.find('/', slash + 1)) {
        const std::string prefix = slash == std::string::npos ? path : path.substr(0, slash);
        if (!prefix.empty() && ::mkdir(prefix.c_str(), 0777) != 0 && errno != EEXIST) {
            return {Failure("create the folder", prefix, errno)};
        }
        if (slash == std::string::npos) {
            break;
        }
    }
    if (!FolderExists(path)) {
        return {Failure("create the folder", path, EEXIST, "a file has that name")};
    }
    return {};
}

ReadResult ReadAll(const std::string& path, std::size_t maxBytes) {
    ReadResult result;
    // Without blocking, so a pipe or a device in the file's place is refused, not waited on; a
    // regular file ignores the flag.
    const int fd = Retry([&] { return ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK); });
    if (fd < 0) {
        result.error = Failure("read", path, errno);
        return result;
    }
    struct stat info {};
    if (::fstat(fd, &info) != 0) {
        result.error = Failure("read", path, errno);
    } else if (!S_ISREG(info.st_mode)) {
        result.error = "Cannot read " + path + ": it is not a file";
    } else if (static_cast<std::uint64_t>(info.st_size) > maxBytes) {
        result.error = "Cannot read " + path + ": it holds " + std::to_string(info.st_size) +
                       " bytes, more than the " + std::to_string(maxBytes) + " accepted";
    } else {
        result.bytes.reserve(static_cast<std::size_t>(info.st_size));
        std::array<std::uint8_t, 16384> chunk{};
        while (true) {
            const ssize_t got = Retry([&] { return ::read(fd, chunk.data(), chunk.size()); });
            if (got < 0) {
                result.error = Failure("read", path, errno);
                break;
            }
            if (got == 0) {
                break;
            }
            const auto count = static_cast<std::size_t>(got);
            if (result.bytes.size() + count > maxBytes) {
                // It grew since it was measured.
                result.error = "Cannot read " + path + ": it grew past the " + std::to_string(maxBytes) +
                               " bytes accepted while being read";
                break;
            }
            result.bytes.insert(result.bytes.end(), chunk.begin(), chunk.begin() + got);
        }
    }
    ::close(fd);
    if (!result.error.empty()) {
        result.bytes.clear();
    }
    return result;
}

Result WriteAllAtomic(const std::string& named, std::span<const std::uint8_t> bytes, Flushing flushing) {
    if (named.empty() || named.back() == '/') {
        return {"Cannot write '" + named + "': it names no file"};
    }
    // A player's save.dat may be a link to a file kept elsewhere: the file it names is replaced,
    // in its own folder, and the link goes on pointing at it.
    const std::string path = FollowLinks(named);
    // A unique temporary beside the target: the same folder is the same file system, so the
    // rename below replaces the target in one step.
    std::string temporary;
    int fd = -1;
    for (int attempt = 0; attempt < 100 && fd < 0; ++attempt) {
        temporary = TemporaryPathFor(path);
        fd = Retry([&] { return ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666); });
        if (fd < 0 && errno != EEXIST) {
            break;
        }
    }
    if (fd < 0) {
        return {Failure("write", path, errno, "creating a temporary file beside it")};
    }
    auto fail = [&](std::string_view step) {
        const int error = errno;
        if (fd >= 0) {
            ::close(fd);
        }
        ::unlink(temporary.c_str());
        return Result{Failure("write", path, error, step)};
    };
    // The replacement keeps the mode of the file it replaces (a save the player made private
    // stays private); it is set before any byte is written. A new file has the umask's mode.
    struct stat old {};
    if (::stat(path.c_str(), &old) == 0 && S_ISREG(old.st_mode) &&
        Retry([&] { return ::fchmod(fd, old.st_mode & 0777); }) != 0) {
        return fail("giving the temporary file the mode of the old one");
    }
    if (!WriteFully(fd, bytes)) {
        return fail("writing the temporary file");
    }
    if (flushing == Flushing::ToDisk && !Flush(fd)) {
        return fail("flushing the temporary file to disk");
    }
    const int closing = fd;
    fd = -1;
    if (::close(closing) != 0) {
        return fail("closing the temporary file");
    }
    if (::rename(temporary.c_str(), path.c_str()) != 0) {
        return fail("putting the new file in place");
    }
    if (flushing == Flushing::ToDisk) {
        FlushFolder(FolderOf(path));
    }
    return {};
}

Result WriteAllAtomic(const std::string& path, std::string_view text, Flushing flushing) {
    return WriteAllAtomic(path, std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()),
                          flushing);
}

Result Delete(const std::string& path) {
    if (::unlink(path.c_str()) != 0 && errno != ENOENT) {
        return {Failure("delete", path, errno)};
    }
    return {};
}

Result Rename(const std::string& from, const std::string& to) {
    if (::rename(from.c_str(), to.c_str()) != 0) {
        return {Failure("rename", from, errno, "to " + to)};
    }
    return {};
}

KeepResult KeepAside(const std::string& named, std::string_view suffix) {
    KeepResult result;
    // Through a link, the damaged file itself is kept aside in its folder: the link stays, and the
    // next write through it makes a new file where the old one was.
    const std::string path = FollowLinks(named);
    if (suffix.empty() || suffix.find('/') != std::string_view::npos) {
        result.error = "Cannot keep " + path + " aside under the suffix '" + std::string(suffix) + "'";
        return result;
    }
    struct stat info {};
    if (::lstat(path.c_str(), &info) != 0) {
        result.error = Failure("keep aside", path, errno);
        return result;
    }
    // The game's single thread is the only writer in the folder, so a free name stays free
    // between the look and the rename.
    const std::string base = path + "." + std::string(suffix);
    for (int number = 1; number <= 1000; ++number) {
        const std::string candidate = number == 1 ? base : base + "-" + std::to_string(number);
        if (::lstat(candidate.c_str(), &info) == 0 || errno != ENOENT) {
            continue;
        }
        if (::rename(path.c_str(), candidate.c_str()) != 0) {
            result.error = Failure("keep aside", path, errno, "as " + candidate);
            return result;
        }
        result.keptAs = candidate;
        return result;
    }
    result.error = "Cannot keep " + path + " aside: every name up to " + base + "-1000 is taken";
    return result;
}

std::optional<long long> TemporaryWriter(std::string_view fileName) {
    // "<name>.kestrava-tmp-<digits>-<digits>", with a name before the marker.
    const std::size_t marker = fileName.rfind(TemporaryMarker);
    if (marker == std::string_view::npos || marker == 0) {
        return std::nullopt;
    }
    const std::string_view tail = fileName.substr(marker + TemporaryMarker.size());
    const std::size_t dash = tail.find('-');
    if (dash == std::string_view::npos || dash == 0 || dash + 1 == tail.size()) {
        return std::nullopt;
    }
    for (std::size_t i = 0; i < tail.size(); ++i) {
        if (i != dash && (tail[i] < '0' || tail[i] > '9')) {
            return std::nullopt;
        }
    }
    long long pid = 0;
    const auto [end, error] = std::from_chars(tail.data(), tail.data() + dash, pid);
    if (error != std::errc{} || end != tail.data() + dash) {
        return std::nullopt;
    }
    return pid;
}

bool IsTemporaryName(std::string_view fileName) { return TemporaryWriter(fileName).has_value(); }

int RemoveStaleTemporaries(const std::string& folder) {
    DIR* listing = ::opendir(folder.c_str());
    if (!listing) {
        Log::Warning(Failure("look for unfinished writes in", folder, errno));
        return 0;
    }
    std::vector<std::string> stale;
    while (const dirent* entry = ::readdir(listing)) {
        if (IsTemporaryName(entry->d_name)) {
            stale.push_back(folder + "/" + entry->d_name);
        }
    }
    ::closedir(listing);
    int removed = 0;
    const std::time_t now = std::time(nullptr);
    for (const std::string& path : stale) {
        struct stat info {};
        if (::lstat(path.c_str(), &info) != 0 || !S_ISREG(info.st_mode)) {
            continue;
        }
        // Another game or tool may be writing into the same folder right now: its temporary goes
        // only once its process has gone, or once it is far older than any write takes.
        const long long writer = TemporaryWriter(path.substr(path.find_last_of('/') + 1)).value_or(0);
        const bool old = now - info.st_mtime > StaleTemporarySeconds;
        if (!old && writer != ::getpid() && ProcessRuns(writer)) {
            continue;
        }
        if (::unlink(path.c_str()) == 0) {
            Log::Write("Removed the remains of an interrupted write: " + path);
            ++removed;
        } else {
            Log::Warning(Failure("remove the remains of an interrupted write", path, errno));
        }
    }
    return removed;
}

}  // namespace kestrava::Files
