/*
 * Drives the log through its three outlets, the terminal, the in-memory record and a file in a
 * temporary folder, and reads each back. The log is static, so its record, echo switch and
 * terminal level outlast a test; each test therefore sets the echo itself, and the one that counts
 * recorded lines clears them first. A LogFile receives lines from its Open until its scope ends,
 * which is why the writes sit in inner blocks and the files are mostly read after them. The later
 * tests cover the handover between runs, the size limit and two processes sharing one file.
 */
#include "engine/Log.h"

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <string>
#include <vector>

#include "engine/LogFile.h"
#include "platform/headless/TemporaryFolder.h"

namespace kestrava {
namespace {

// Lines come back without their newline. A file that cannot be opened gives an empty list, so
// callers assert the count before they index.
std::vector<std::string> FileLines(const std::string& path) {
    std::ifstream file(path);
    std::vector<std::string> lines;
    for (std::string line; std::getline(file, line);) {
        lines.push_back(line);
    }
    return lines;
}

std::size_t FileSize(const std::string& path) {
    struct stat info {};
    // A missing file counts as 0 bytes, so an upper bound on the size does not prove that the file
    // exists.
    return stat(path.c_str(), &info) == 0 ? static_cast<std::size_t>(info.st_size) : 0;
}

// The terminal shows what a player must see; everything is still recorded, for tests, and kept
// in the file.
TEST(Log, TheTerminalShowsWarningsAndErrorsAndTheRecordAndTheFileKeepEverything) {
    TemporaryFolder folder;
    Log::Clear();
    Log::SetEchoToStderr(true);
    std::string terminal;
    {
        LogFile file;
        ASSERT_EQ(file.Open(folder.Path(), LogFile::Start::NewRun, "a test run"), "");
        ::testing::internal::CaptureStderr();
        // One write with an inner line break and a final one: it stays a single record, but makes
        // two lines in the file and no blank third.
        Log::Write("=== Saved data ===\nHeroLevel ==> 0\n");
        Log::Warning("No sound: no device; the game plays on in silence");
        Log::Error("Progress not saved: the disk is full");
        Log::SetTerminalLevel(Log::Level::Info);  // --verbose
        Log::Write("Tiger => idle");
        // Back at Warning, the next write must reach the record and the file but not the captured
        // terminal text.
        Log::SetTerminalLevel(Log::Level::Warning);
        Log::Write("Hero => idle");
        terminal = ::testing::internal::GetCapturedStderr();
    }
    Log::SetEchoToStderr(false);
    EXPECT_EQ(terminal,
              "No sound: no device; the game plays on in silence\n"
              "Progress not saved: the disk is full\n"
              "Tiger => idle\n");
    ASSERT_EQ(Log::Lines().size(), 5u);  // the file's own first line is the file's alone
    EXPECT_EQ(Log::Lines()[0], "=== Saved data ===\nHeroLevel ==> 0\n");

    const std::vector<std::string> lines = FileLines(folder.FilePath("kestrava.log"));
    // Seven lines: the opening line, two from the saved data, then the warning, the error and the
    // two idle lines.
    ASSERT_EQ(lines.size(), 7u);
    const std::regex time("^[0-9]{2}:[0-9]{2}:[0-9]{2}\\.[0-9]{3} (.*)$");
    std::vector<std::string> texts;
    // Index 2 is left out because the second line of a multi-line write carries no time; it is
    // compared whole below. From there on, texts[i] belongs to lines[i + 1].
    for (std::size_t i : {0u, 1u, 3u, 4u, 5u, 6u}) {
        std::smatch match;
        ASSERT_TRUE(std::regex_match(lines[i], match, time)) << lines[i];
        texts.push_back(match[1]);
    }
    EXPECT_NE(texts[0].find("=== a test run, process " + std::to_string(getpid())), std::string::npos);
    EXPECT_EQ(texts[1], "=== Saved data ===");
    EXPECT_EQ(lines[2], "HeroLevel ==> 0");
    EXPECT_EQ(texts[2], "warning: No sound: no device; the game plays on in silence");
    EXPECT_EQ(texts[3], "error: Progress not saved: the disk is full");
    EXPECT_EQ(texts[4], "Tiger => idle");
    EXPECT_EQ(texts[5], "Hero => idle");
    // The LogFile went out of scope with its block, so this write must leave the count at 7.
    Log::Write("after the file has closed");
    EXPECT_EQ(FileLines(folder.FilePath("kestrava.log")).size(), 7u);
}

// The game's run starts a fresh log and keeps the last run's; a tool adds to the current one;
// a long run never lets the two files grow past about twice the limit, and keeps its latest lines.
TEST(LogFile, KeepsThisRunAndTheLastWithinItsLimit) {
    Log::SetEchoToStderr(false);
    TemporaryFolder folder;
    const std::string current = folder.FilePath("kestrava.log");
    const std::string previous = folder.FilePath("kestrava.previous.log");
    {
        LogFile file;
        ASSERT_EQ(file.Open(folder.Path(), LogFile::Start::NewRun, "first run"), "");
        Log::Write("in the first run");
    }
    {
        LogFile file;
        ASSERT_EQ(file.Open(folder.Path(), LogFile::Start::NewRun, "second run"), "");
        Log::Write("in the second run");
        // Both files are open for the write that follows, yet the four lines expected below (two
        // openings, two messages) leave room for it only once.
        LogFile tool;  // `kestrava save set` while the game runs: the game's file stays current
        ASSERT_EQ(tool.Open(folder.Path(), LogFile::Start::Append, "a tool"), "");
        Log::Write("from the tool");
    }
    std::vector<std::string> lines = FileLines(current);
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_NE(lines[1].find("in the second run"), std::string::npos);
    EXPECT_NE(lines[3].find("from the tool"), std::string::npos);
    // The second NewRun moved the first run's opening line and message here; the tool's Append
    // moved nothing.
    lines = FileLines(previous);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_NE(lines[1].find("in the first run"), std::string::npos);

    constexpr std::size_t Limit = 4096;
    {
        LogFile file;
        ASSERT_EQ(file.Open(folder.Path(), LogFile::Start::NewRun, "a long run", Limit), "");
        // At about 36 bytes a line this writes some 36,000 bytes, far beyond the 8,192 that two
        // files of 4,096 can hold, so the log has to roll over repeatedly.
        for (int i = 0; i < 1000; ++i) {
            Log::Write("line " + std::to_string(i) + " of a long run");
        }
    }
    EXPECT_LE(FileSize(current), Limit);
    EXPECT_LE(FileSize(previous), Limit);
    lines = FileLines(current);
    ASSERT_FALSE(lines.empty());
    EXPECT_NE(lines.back().find("line 999 of a long run"), std::string::npos);
    EXPECT_NE(lines.front().find("the log before this line is in kestrava.previous.log"), std::string::npos);
    EXPECT_NE(FileLines(previous).back().find(" of a long run"), std::string::npos);
    Log::Clear();
}

// Two processes on one folder add to one log: every line arrives whole.
TEST(LogFile, TwoProcessesWritingOneLogNeverTearALine) {
    Log::SetEchoToStderr(false);
    TemporaryFolder folder;
    const std::string text(200, 'x');
    // Both processes run on from here, and each opens its own LogFile after the fork, so they
    // share the file on disk but no open LogFile.
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    const char* who = child == 0 ? "child" : "parent";
    {
        LogFile file;
        if (file.Open(folder.Path(), LogFile::Start::Append, who) != "" && child == 0) {
            _exit(1);
        }
        for (int i = 0; i < 500; ++i) {
            Log::Write(std::string(who) + " " + text);
        }
    }
    if (child == 0) {
        // _exit runs no destructors or exit handlers, so the child neither destroys its copy of
        // the folder object nor carries on with the test runner. Its LogFile has already closed
        // with the block above.
        _exit(0);
    }
    int status = 0;
    // Waiting comes before reading, so that all the child's lines are in the file when they are
    // counted.
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    const std::vector<std::string> lines = FileLines(folder.FilePath("kestrava.log"));
    // Each process adds one opening line and 500 messages: 2 * 501 = 1002.
    ASSERT_EQ(lines.size(), 1002u);
    // The anchors and the exact count of 200 make a cut, merged or interleaved line fail to match.
    const std::regex whole(
        "^[0-9:.]{12} ((child|parent) x{200}|=== (child|parent), process [0-9]+, .* ===)$");
    for (const std::string& line : lines) {
        ASSERT_TRUE(std::regex_match(line, whole)) << line;
    }
    Log::Clear();
}

}  // namespace
}  // namespace kestrava
