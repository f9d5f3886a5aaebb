#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// Whole-file reads and writes for the game's few files (the save file, the shared picture).
// Nothing here throws: every failure comes back as an error text that names the path and the
// system's reason. Writes replace a file atomically, so a crash or a full disk never leaves half
// a save file: the new bytes go to a temporary file beside the target, reach the disk, and only
// then take the target's name.
namespace kestrava::Files {

// Success, or what went wrong ("Cannot write /data/save.dat: No space left on device").
struct Result {
    std::string error;  // empty on success

    bool Ok() const { return error.empty(); }
};

// A file's bytes, or why they could not be read.
struct ReadResult {
    std::vector<std::uint8_t> bytes;
    std::string error;  // empty on success

    bool Ok() const { return error.empty(); }
};

// The name a file was kept under, or why it could not be kept.
struct KeepResult {
    std::string keptAs;  // the new path, "…/save.dat.damaged"
    std::string error;   // empty on success

    bool Ok() const { return error.empty(); }
};

// Largest file ReadAll accepts unless told otherwise: 16 MiB (a save file is 567 bytes).
inline constexpr std::size_t DefaultReadLimit = std::size_t{16} << 20;

// Marks a temporary file of an unfinished write: "save.dat" is written as "save.dat.kestrava-tmp-<pid>-<n>".
inline constexpr std::string_view TemporaryMarker = ".kestrava-tmp-";

// Whether a regular file (not a folder) is at `path`.
bool Exists(const std::string& path);
// Whether a folder is at `path`.
bool FolderExists(const std::string& path);
// Creates the folder and any missing parents ("mkdir -p"); fine when it exists already.
Result CreateFolders(const std::string& path);

// All bytes of the file; refuses a file larger than `maxBytes` rather than reading it.
ReadResult ReadAll(const std::string& path, std::size_t maxBytes = DefaultReadLimit);

// Replaces (or creates) the file with exactly these bytes, atomically: on failure the old file,
// if any, is untouched and no temporary is left behind. The folder must exist. The new file keeps
// the old one's mode; a symbolic link is followed and the file it names is replaced in its own
// folder, so the link stays. Writers in several processes are safe: each write is whole, and the
// last to finish is the file.
// Unless told otherwise, the new file and the folder's entry for it are flushed to the disk, so a
// power cut just after leaves the new file or the old one; a file nobody keeps beyond the run (a
// throwaway save) can skip that: the replacement stays whole and atomic for every reader.
enum class Flushing { ToDisk, None };
Result WriteAllAtomic(const std::string& path, std::span<const std::uint8_t> bytes,
                      Flushing flushing = Flushing::ToDisk);
// The same for text (a JSON file, a log).
Result WriteAllAtomic(const std::string& path, std::string_view text, Flushing flushing = Flushing::ToDisk);

// Removes the file; a file that is not there counts as removed.
Result Delete(const std::string& path);
// Moves `from` to `to`, replacing a file at `to`; both in the same file system.
Result Rename(const std::string& from, const std::string& to);
// Moves a damaged file out of the way under "<path>.<suffix>", or "<path>.<suffix>-2", "-3", …
// when that name is taken, so an earlier kept file is never overwritten. Suffix: "damaged". A
// symbolic link is followed: the file it names is kept aside in its own folder.
KeepResult KeepAside(const std::string& path, std::string_view suffix);

// A temporary this old belongs to no write still under way, whatever process number it names:
// 10 minutes (a write takes milliseconds).
inline constexpr long long StaleTemporarySeconds = 10 * 60;

// Whether the file name (no folder) is a temporary left by an unfinished write.
bool IsTemporaryName(std::string_view fileName);
// The number of the process that wrote a temporary, from its name; none for another name.
std::optional<long long> TemporaryWriter(std::string_view fileName);
// Removes the temporaries that interrupted writes left in `folder`; call at start-up, before any
// write. A temporary of a process that still runs (another game or tool on the same folder, in
// the middle of its write) is left alone unless it is older than StaleTemporarySeconds. Writes a
// log line for each one removed or that cannot be; returns how many were removed.
int RemoveStaleTemporaries(const std::string& folder);

}  // namespace kestrava::Files
