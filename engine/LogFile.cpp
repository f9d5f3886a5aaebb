/*
 * Keeps log lines in a file through a POSIX descriptor and moves that file aside when it grows too
 * large. Open closes what this object had open, may rename the existing log, opens the path and
 * only then registers the object as `current`, where Log::Write finds it. Write adds up the size
 * in size_ and rotates before an entry that would pass limit_. Close takes the registration back,
 * so `current` does not outlive its object.
 */
#include "engine/LogFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <ctime>

namespace kestrava {
namespace {

LogFile* current = nullptr;

// "14:05:09.042 " in UTC, as the header line's date is.
std::string TimeOfDay() {
    const auto now = std::chrono::system_clock::now();
    const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
    // Taken from the same `now` as the seconds, so the two parts agree; the remainder by 1000
    // leaves 0 to 999.
    const auto millis =
        std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count() % 1000;
    std::tm utc{};
    gmtime_r(&seconds, &utc);
    char text[32];
    std::snprintf(text, sizeof text, "%02d:%02d:%02d.%03d ", utc.tm_hour, utc.tm_min, utc.tm_sec,
                  static_cast<int>(millis));
    return text;
}

std::string Date() {
    const std::time_t now = std::time(nullptr);
    std::tm utc{};
    gmtime_r(&now, &utc);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S UTC", &utc);
    return text;
}

std::string_view LevelTag(Log::Level level) {
    switch (level) {
        case Log::Level::Warning:
            return "warning: ";
        case Log::Level::Error:
            return "error: ";
        case Log::Level::Info:
            break;
    }
    return "";
}

}  // namespace

LogFile* LogFile::Current() { return current; }

LogFile::~LogFile() { Close(); }

void LogFile::Close() {
    // Another LogFile opened later may have taken over; its registration must stay.
    if (current == this) {
        current = nullptr;
    }
    if (fd_ >= 0) {
        ::close(fd_);
    }
    fd_ = -1;
    path_.clear();
}

bool LogFile::OpenFile() {
    const int flags = O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC;
    int fd = -1;
    do {
        // A signal can interrupt the call before it opens anything, so EINTR means try again.
        fd = ::open(path_.c_str(), flags, 0644);
    } while (fd < 0 && errno == EINTR);
    if (fd < 0) {
        return false;
    }
    struct stat info {};
    // An appended log already has content, which counts towards the limit.
    size_ = ::fstat(fd, &info) == 0 ? static_cast<std::size_t>(info.st_size) : 0;
    fd_ = fd;
    return true;
}

void LogFile::MoveToPrevious() {
    // Another process may have moved it already: then its name is free and that is fine.
    ::rename(path_.c_str(), previousPath_.c_str());
}

std::string LogFile::Open(const std::string& folder, Start start, std::string_view title, std::size_t limit) {
    Close();
    limit_ = limit;
    path_ = folder + "/" + std::string(FileName);
    previousPath_ = folder + "/" + std::string(PreviousFileName);
    struct stat info {};
    const bool exists = ::stat(path_.c_str(), &info) == 0;
    // Even Start::Append moves a log that has already reached the limit.
    if (exists && (start == Start::NewRun || static_cast<std::size_t>(info.st_size) >= limit_)) {
        MoveToPrevious();
    }
    if (!OpenFile()) {
        // Saved first, because building the message may change errno.
        const int reason = errno;
        std::string error = "The log cannot be kept in " + path_ + ": " + std::strerror(reason) +
                            "; it goes to the terminal only";
        path_.clear();
        return error;
    }
    current = this;
    Write(Log::Level::Info,
          "=== " + std::string(title) + ", process " + std::to_string(::getpid()) + ", " + Date() + " ===");
    return {};
}

void LogFile::Write(Log::Level level, std::string_view line) {
    if (fd_ < 0) {
        return;
    }
    while (!line.empty() && line.back() == '\n') {
        line.remove_suffix(1);
    }
    std::string entry = TimeOfDay();
    entry += LevelTag(level);
    entry += line;
    entry += '\n';
    // An entry larger than the whole limit still goes into an empty file; without the size_ test
    // it would rotate for nothing. With a limit of 1000, size 990 and an entry of 20, the move
    // comes first.
    if (size_ > 0 && size_ + entry.size() > limit_) {
        // This run has outgrown the limit: what it wrote so far becomes the previous log.
        MoveToPrevious();
        ::close(fd_);
        // If the reopening fails, fd_ stays -1 and later calls return at the top.
        fd_ = -1;
        if (!OpenFile()) {
            return;
        }
        const std::string note =
            TimeOfDay() + "(the log before this line is in " + std::string(PreviousFileName) + ")\n";
        if (::write(fd_, note.data(), note.size()) > 0) {
            size_ += note.size();
        }
    }
    // One write of the whole entry: appended at the end as one piece, whoever else writes here.
    const ssize_t written = ::write(fd_, entry.data(), entry.size());
    if (written > 0) {
        size_ += static_cast<std::size_t>(written);
    }
}

}  // namespace kestrava
