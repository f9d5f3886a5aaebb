#pragma once

#include <string>
#include <string_view>
#include <vector>

// The platform log: plain lines, no levels. Every line goes to stderr (unless muted) and to an
// in-memory record that tests read.
namespace kestrava::Log {

// Writes one line (a text with newlines inside stays one entry).
void Write(std::string_view line);
// The lines written since the last Clear(), oldest first.
const std::vector<std::string>& Lines();
// Forgets the recorded lines.
void Clear();
// The message of the exception being handled ("unknown exception" when it is not a std::exception);
// call only inside a catch block.
std::string CurrentException();
// Whether any recorded line contains `fragment`.
bool Contains(std::string_view fragment);
// Turns the copy to stderr on or off (tests keep their output quiet); the record stays.
void SetEchoToStderr(bool echo);
// Caps the in-memory record (oldest lines are dropped); 0 means unlimited. Default 100000.
void SetRecordLimit(std::size_t lines);

}  // namespace kestrava::Log
