#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "engine/Log.h"

namespace kestrava {

// The log kept in the data folder: every line of the platform log, whatever its level, with the
// time of day and, for warnings and errors, the level in front. The file stays below a bounded
// size: the game's run starts a fresh kestrava.log and keeps the last run's beside it as
// kestrava.previous.log; a run whose log outgrows the limit moves it there and goes on in a fresh
// one, so the two files together never hold much more than twice the limit. Each line is one
// appending write, so a crash loses nothing written and two processes on one folder (the game,
// `kestrava save set`) never tear each other's lines.
class LogFile {
public:
    static constexpr std::string_view FileName = "kestrava.log";
    static constexpr std::string_view PreviousFileName = "kestrava.previous.log";
    // 2 MiB: hours of play.
    static constexpr std::size_t DefaultLimit = std::size_t{2} << 20;

    enum class Start {
        NewRun,  // the game: the last run's log becomes the previous one, and a fresh one starts
        Append,  // a tool run briefly beside the game: its lines go on the end of the current log
    };

    LogFile() = default;
    LogFile(const LogFile&) = delete;
    LogFile& operator=(const LogFile&) = delete;
    // Closes the file; the log writes to it no more.
    ~LogFile();

    // Opens `folder`/kestrava.log (the folder must exist) and makes it the file every log line
    // goes to, after a first line naming `title` and the process. Empty on success, else why not.
    std::string Open(const std::string& folder, Start start, std::string_view title,
                     std::size_t limit = DefaultLimit);
    // Adds one line (a text with newlines inside is written as it is, on lines of its own).
    void Write(Log::Level level, std::string_view line);
    // The open file's path; empty when none is open.
    const std::string& Path() const { return path_; }

    // The file the log writes to now, if any.
    static LogFile* Current();

private:
    bool OpenFile();
    void MoveToPrevious();
    void Close();

    std::string path_;
    std::string previousPath_;
    int fd_ = -1;
    std::size_t size_ = 0;
    std::size_t limit_ = DefaultLimit;
};

}  // namespace kestrava
