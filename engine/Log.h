#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

// The platform log: plain lines, each of a level. Every line goes to an in-memory record that
// tests and the simulator read, to the log file when one is open (engine/LogFile.h), and to the
// terminal's error stream when its level is shown there: warnings and errors by default, every
// line with SetTerminalLevel(Level::Info) (the command line's --verbose).
namespace kestrava::Log {

enum class Level {
    Info,     // what happened: states, loads and saves, set-up
    Warning,  // something the player may notice is amiss, and the game goes on: no sound, a damaged save kept
              // aside
    Error,    // something failed: progress not saved, a scene or a graph that cannot be built, a missing
              // receiver
};

// Writes one line of information (a text with newlines inside stays one entry).
void Write(std::string_view line);
// Writes one line of this level.
void Write(Level level, std::string_view line);
// Writes one warning line.
void Warning(std::string_view line);
// Writes one error line.
void Error(std::string_view line);

// The lines written since the last Clear(), oldest first, whatever their level.
const std::vector<std::string>& Lines();
// Forgets the recorded lines.
void Clear();
// The message of the exception being handled ("unknown exception" when it is not a std::exception);
// call only inside a catch block.
std::string CurrentException();
// Whether any recorded line contains `fragment`.
bool Contains(std::string_view fragment);
// Turns the copy to the terminal on or off (tests keep their output quiet); the record stays.
void SetEchoToStderr(bool echo);
// The least level the terminal shows: Level::Warning unless set.
void SetTerminalLevel(Level least);
// Caps the in-memory record (oldest lines are dropped); 0 means unlimited. Default 100000.
void SetRecordLimit(std::size_t lines);

}  // namespace kestrava::Log
