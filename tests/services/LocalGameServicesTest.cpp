/*
 * Tests the desktop's stored record through its public calls, on a database file in a temporary
 * folder. A record has to be initialised and signed in, which Open does, before it takes reports;
 * each report answers through a callback, and the lists are then read back. The cases are a
 * process killed with the record open, a damaged file, a path that cannot be written, more scores
 * than the board lists, and an id full of SQL punctuation.
 */
#include "platform/desktop/LocalGameServices.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <string>
#include <vector>

#include "engine/Files.h"
#include "engine/Log.h"
#include "platform/headless/TemporaryFolder.h"

// The desktop's record of achievements, scores and endless runs, read back as the next start of
// the game reads it.
namespace kestrava {
namespace {

// A fixed clock makes the stored times comparable. Every report gets the same time, so the latest
// score cannot be told from the others by its time.
std::int64_t Christmas() { return 1798156800; }  // 2026-12-25, 00:00 UTC

class LocalRecord : public ::testing::Test {
protected:
    LocalRecord() {
        Log::SetEchoToStderr(false);
        Log::Clear();
    }

    // A record on the folder's file, initialised and signed in; whether the sign-in worked.
    static bool Open(LocalGameServices& record) {
        record.SetClock(&Christmas);
        record.Initialize(false);
        bool signedIn = false;
        // The result is read as soon as SignIn returns, so the callback has to run within the
        // call.
        record.SignIn([&](bool success) { signedIn = success; });
        return signedIn;
    }
    // Makes one report and returns what its callback said. The result is false both when the
    // report was refused and when no callback came before the call returned.
    static bool Reported(const std::function<void(ServiceCallback)>& report) {
        bool done = false;
        report([&](bool success) { done = success; });
        return done;
    }

    TemporaryFolder folder{"services"};
    // Built from folder, which must stay declared above it, because members are initialised in the
    // order of declaration.
    std::string path = folder.FilePath("services.db");
};

TEST_F(LocalRecord, KeepsEverythingReportedByAGameThatWasKilled) {
    // A real second process plays the game. SIGKILL cannot be caught, so no destructor or handler
    // runs, and the parent finds just what had already reached the file.
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // The game: it reports, hears each report was kept, and is killed with the record open.
        LocalGameServices record(path, "ana");
        bool all = Open(record);
        // After one failure && skips the remaining reports, and all stays false.
        all = all && Reported([&](auto done) { record.ReportProgress("CgkIkestrava_knife", 100.0, done); });
        for (int score : {1000, 5000, 2000}) {
            all = all && Reported([&](auto done) { record.ReportScore("board", score, done); });
        }
        all = all && Reported([&](auto done) { record.ReportEndlessRun(7, done); });
        // The child kills itself only when each report was confirmed. Otherwise it leaves with
        // _exit(3), a normal exit, which WIFSIGNALED in the parent tells apart from the kill.
        if (all) {
            ::kill(::getpid(), SIGKILL);
        }
        ::_exit(3);
    }
    int status = 0;
    // Waits for the child to end, so that the record is not opened here while the child still has
    // it.
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status)) << "the game's reports failed before it was killed";

    LocalGameServices record(path, "ana");
    ASSERT_TRUE(Open(record));
    const LeaderboardScreen board = record.Leaderboard("board");
    // Best score first. The flag marks 2000, the last one reported, although 5000 is the best.
    EXPECT_EQ(board.scores,
              (std::vector<LeaderboardEntry>{
                  {5000, Christmas(), false}, {2000, Christmas(), true}, {1000, Christmas(), false}}));
    EXPECT_EQ(board.endlessRuns, (std::vector<LeaderboardEntry>{{7, Christmas(), true}}));
    EXPECT_EQ(record.Achievements(),
              (std::vector<AchievementEntry>{{"CgkIkestrava_knife", true, Christmas()}}));
    EXPECT_EQ(record.BestEndlessRun(), 7);
}

TEST_F(LocalRecord, ADamagedFileIsKeptAsideAndANewRecordStarted) {
    // A database's header with nothing behind it, as a copy cut short leaves it.
    const std::string cut = std::string("SQLite format 3") + '\0' + "but nothing after it, a cut file";
    // An SQLite file starts with 16 bytes, the 15 characters of the text and a zero byte. The zero
    // is added as a char because a string literal would be cut off at it.
    ASSERT_TRUE(Files::WriteAllAtomic(path, std::string_view(cut)).Ok());
    LocalGameServices record(path);
    ASSERT_TRUE(Open(record)) << "no record after the damaged one was kept aside";
    EXPECT_TRUE(Reported([&](auto done) { record.ReportScore("board", 10, done); }));
    const Files::ReadResult kept = Files::ReadAll(path + ".damaged");
    ASSERT_TRUE(kept.Ok()) << "the damaged record was not kept";
    // The file kept aside has the full length of the damaged one, and the report above went into a
    // new record at the old path.
    EXPECT_EQ(kept.bytes.size(), cut.size());
    bool told = false;
    for (const std::string& line : Log::Lines()) {
        told = told || line.find("is kept as " + path + ".damaged") != std::string::npos;
    }
    EXPECT_TRUE(told);
}

TEST_F(LocalRecord, WithoutAFolderToWriteInTheGameGoesOnWithoutTheService) {
    // /dev/null is a device and not a folder, so no file can be created beneath it, whatever
    // rights the test runs with.
    LocalGameServices record("/dev/null/services.db");
    EXPECT_FALSE(Open(record));
    EXPECT_FALSE(Reported([&](auto done) { record.ReportScore("board", 10, done); }));
    EXPECT_FALSE(record.ShowLeaderboard("board"));
    // Without a record there is no best run at all, which is kept apart from a best run of 0.
    EXPECT_EQ(record.BestEndlessRun(), std::nullopt);
}

TEST_F(LocalRecord, ListsTheTenBestWithTheLatestMarkedAndNeverTakesProgressBack) {
    LocalGameServices record(path);
    ASSERT_TRUE(Open(record));
    // Posts 100 to 1200 in steps of 100. The ten best of these are 1200 down to 300, so 200 and
    // 100 drop out, as does the 50 posted next.
    for (int score = 1; score <= 12; ++score) {
        ASSERT_TRUE(Reported([&](auto done) { record.ReportScore("board", score * 100, done); }));
    }
    ASSERT_TRUE(Reported([&](auto done) { record.ReportScore("board", 50, done); }));      // the latest, 13th
    ASSERT_TRUE(Reported([&](auto done) { record.ReportScore("another", 9999, done); }));  // not this board
    const LeaderboardScreen board = record.Leaderboard("board");
    ASSERT_EQ(board.scores.size(), 10u);
    EXPECT_EQ(board.scores.front().score, 1200);
    EXPECT_EQ(board.scores.back().score, 300);
    for (const LeaderboardEntry& entry : board.scores) {
        // The latest score, 50, is not among the ten listed, so no row may carry the mark.
        EXPECT_FALSE(entry.current) << "a score that is not the latest is marked";
    }
    // Half done, then done, then half again: unlocked at the first 100 %, and it stays so.
    for (double percent : {50.0, 100.0, 50.0}) {
        ASSERT_TRUE(Reported([&](auto done) { record.ReportProgress("a", percent, done); }));
    }
    EXPECT_EQ(record.Achievements(), (std::vector<AchievementEntry>{{"a", true, Christmas()}}));
}

TEST_F(LocalRecord, NothingIsTakenBeforeSignInAndAnIdWithQuotesIsKeptAsTyped) {
    LocalGameServices record(path);
    // Initialised but not signed in: the report must be refused. Open then initialises the same
    // record again and signs in.
    record.Initialize(false);
    EXPECT_FALSE(Reported([&](auto done) { record.ReportScore("board", 10, done); }));
    ASSERT_TRUE(Open(record));
    // The quote would end a string inside an SQL statement. The id must come back character for
    // character, and the scores table must still take a score afterwards.
    const std::string odd = "x'); DROP TABLE scores; --";
    ASSERT_TRUE(Reported([&](auto done) { record.ReportProgress(odd, 100.0, done); }));
    ASSERT_TRUE(Reported([&](auto done) { record.ReportScore(odd, 10, done); }));
    EXPECT_EQ(record.Achievements().at(0).id, odd);
    EXPECT_EQ(record.Leaderboard(odd).scores.size(), 1u);
}

}  // namespace
}  // namespace kestrava
