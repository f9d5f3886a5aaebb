/*
 * Sends each line up to three ways: to stderr if its level is shown, to the current LogFile if one
 * is open, and into an in-memory record. The short writers all funnel into the two-argument Write,
 * and every function shares the one Sink.
 */
#include "engine/Log.h"

#include <cstdio>
#include <exception>

#include "engine/LogFile.h"

namespace kestrava::Log {
namespace {

struct Sink {
    std::vector<std::string> lines;
    bool echo = true;
    Level terminalLevel = Level::Warning;
    std::size_t limit = 100000;
};

// Built on first use, so logging also works during static initialisation.
Sink& TheSink() {
    static Sink sink;
    return sink;
}

}  // namespace

void Write(std::string_view line) { Write(Level::Info, line); }

void Warning(std::string_view line) { Write(Level::Warning, line); }

void Error(std::string_view line) { Write(Level::Error, line); }

void Write(Level level, std::string_view line) {
    Sink& sink = TheSink();
    if (sink.echo && level >= sink.terminalLevel) {
        std::fwrite(line.data(), 1, line.size(), stderr);
        std::fputc('\n', stderr);
    }
    if (LogFile* file = LogFile::Current()) {
        file->Write(level, line);
    }
    // Dropping half at once keeps costly erases at the front rare: at 100000 lines the oldest
    // 50000 go.
    if (sink.limit != 0 && sink.lines.size() >= sink.limit) {
        sink.lines.erase(sink.lines.begin(),
                         sink.lines.begin() + static_cast<std::ptrdiff_t>(sink.limit / 2));
    }
    sink.lines.emplace_back(line);
}

const std::vector<std::string>& Lines() { return TheSink().lines; }

void Clear() { TheSink().lines.clear(); }

std::string CurrentException() {
    try {
        // Rethrows the exception being handled to learn its type; with none in flight this ends
        // the program.
        throw;
    } catch (const std::exception& e) {
        return e.what();
    } catch (...) {
        return "unknown exception";
    }
}

bool Contains(std::string_view fragment) {
    for (const std::string& line : TheSink().lines) {
        if (line.find(fragment) != std::string::npos) {
            return true;
        }
    }
    return false;
}

void SetEchoToStderr(bool echo) { TheSink().echo = echo; }

void SetTerminalLevel(Level least) { TheSink().terminalLevel = least; }

void SetRecordLimit(std::size_t lines) { TheSink().limit = lines; }

}  // namespace kestrava::Log
