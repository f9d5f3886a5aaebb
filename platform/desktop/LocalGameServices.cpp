/*
 * Keeps the player's achievements, scores and endless runs in one SQLite connection that the whole
 * object shares. Initialize opens the record, and SignIn succeeds only when that worked, so the
 * calls belong in that order. Reports require the sign-in and pass through Write, which wraps each
 * in a transaction; the queries need only an open connection. Callbacks are run before the
 * reporting call returns, on the same thread. A null `db_` is how the rest of the class knows that
 * there is no record.
 */
#include "platform/desktop/LocalGameServices.h"

#include <pwd.h>
#include <sqlite3.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <functional>

#include "engine/Files.h"
#include "engine/Log.h"

namespace kestrava {
namespace {

constexpr int BusyMilliseconds = 2000;  // another game on the same folder writing at that moment

// The record's tables. Times are seconds since 1970 (UTC).
constexpr const char* Schema =
    "CREATE TABLE IF NOT EXISTS achievements (id TEXT PRIMARY KEY, percent REAL NOT NULL, unlocked_at "
    "INTEGER);"
    "CREATE TABLE IF NOT EXISTS scores (leaderboard TEXT NOT NULL, score INTEGER NOT NULL,"
    " posted_at INTEGER NOT NULL);"
    "CREATE TABLE IF NOT EXISTS endless_runs (lockets INTEGER NOT NULL, played_at INTEGER NOT NULL);";

std::int64_t SystemNow() {
    return std::chrono::duration_cast<std::chrono::seconds>(
               std::chrono::system_clock::now().time_since_epoch())
        .count();
}

// A prepared statement that finalises itself.
class Statement {
public:
    // When the SQL cannot be prepared the pointer stays null, which Ok reports and the
    // destructor's finalize accepts.
    Statement(sqlite3* db, const char* sql) { sqlite3_prepare_v2(db, sql, -1, &statement_, nullptr); }
    ~Statement() { sqlite3_finalize(statement_); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    bool Ok() const { return statement_ != nullptr; }
    // SQLITE_TRANSIENT makes SQLite copy the text at once, so the string may go before the
    // statement runs.
    void Bind(int index, const std::string& text) {
        sqlite3_bind_text(statement_, index, text.c_str(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
    }
    void Bind(int index, std::int64_t number) { sqlite3_bind_int64(statement_, index, number); }
    void Bind(int index, double real) { sqlite3_bind_double(statement_, index, real); }
    int Step() { return sqlite3_step(statement_); }
    std::int64_t Integer(int column) const { return sqlite3_column_int64(statement_, column); }
    double Real(int column) const { return sqlite3_column_double(statement_, column); }
    bool IsNull(int column) const { return sqlite3_column_type(statement_, column) == SQLITE_NULL; }
    std::string Text(int column) const {
        const unsigned char* text = sqlite3_column_text(statement_, column);
        return text ? std::string(reinterpret_cast<const char*>(text)) : std::string();
    }

private:
    sqlite3_stmt* statement_ = nullptr;
};

void Answer(const ServiceCallback& onDone, bool success) {
    if (onDone) {
        onDone(success);
    }
}

}  // namespace

// The file is not touched here; only Initialize opens it.
LocalGameServices::LocalGameServices(std::string path, std::string playerName)
    : path_(std::move(path)), playerName_(std::move(playerName)), now_(&SystemNow) {
    if (playerName_.empty()) {
        playerName_ = SystemUserName();
    }
}

LocalGameServices::~LocalGameServices() { Close(); }

// The account database is asked first, then the USER variable, and an empty name counts as none in
// both.
std::string LocalGameServices::SystemUserName() {
    if (const passwd* user = ::getpwuid(::getuid()); user && user->pw_name && user->pw_name[0] != '\0') {
        return user->pw_name;
    }
    if (const char* name = std::getenv("USER"); name && name[0] != '\0') {
        return name;
    }
    return "player";
}

// The log setting follows the latest call, but opening is tried only once: after a failure, a
// second call does not try again.
void LocalGameServices::Initialize(bool debugLog) {
    debugLog_ = debugLog;
    if (!initialized_) {
        initialized_ = true;
        Open();
    }
}

// Leaves `db_` open only when it returns Opened; the other two outcomes close it first. Damaged is
// kept apart from Failed because Open replaces a damaged file but must not touch one that is
// merely locked or unreachable.
LocalGameServices::Opening LocalGameServices::OpenFile() {
    std::error_code ignored;  // a folder that cannot be made fails the open, which says so
    std::filesystem::create_directories(std::filesystem::path(path_).parent_path(), ignored);
    // SQLite usually hands out a connection even when opening fails, so that its message can be
    // read, and that connection still has to be closed.
    if (sqlite3_open_v2(path_.c_str(), &db_,
                        SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_FULLMUTEX,
                        nullptr) != SQLITE_OK) {
        Log::Warning("The game services' record " + path_ +
                     " cannot be opened: " + (db_ ? sqlite3_errmsg(db_) : "out of memory"));
        Close();
        return Opening::Failed;
    }
    // Set before the first statement, so the check below also waits up to two seconds for a lock
    // rather than failing at once.
    sqlite3_busy_timeout(db_, BusyMilliseconds);
    // A file that is not a database, or a damaged one, fails the check; a record another game
    // holds locked is only busy, and is left as it is.
    bool damaged = false;
    {
        // A sound database answers with a single row holding "ok"; otherwise the rows describe the
        // problems found. The scope finalises the statement before the code after it closes the
        // connection or changes the journal mode.
        Statement check(db_, "PRAGMA quick_check");
        const int step = check.Ok() ? check.Step() : sqlite3_errcode(db_);
        // The low byte is the primary result code. An extended code such as 267, a kind of
        // corruption, comes down to 11, SQLITE_CORRUPT, and is recognised.
        const int code = sqlite3_errcode(db_) & 0xFF;
        damaged =
            (step == SQLITE_ROW && check.Text(0) != "ok") || code == SQLITE_NOTADB || code == SQLITE_CORRUPT;
        if (!damaged && step != SQLITE_ROW) {
            Log::Warning("The game services' record " + path_ + " cannot be read: " + sqlite3_errmsg(db_));
            Close();
            return Opening::Failed;
        }
    }
    if (damaged) {
        Log::Warning("The game services' record " + path_ + " is damaged: " + sqlite3_errmsg(db_));
        Close();
        return Opening::Damaged;
    }
    // The tables are created only where they are missing, so an existing record passes through
    // here with its rows unchanged.
    if (!Execute("PRAGMA journal_mode=WAL") || !Execute("PRAGMA synchronous=FULL") || !Execute(Schema)) {
        Close();
        return Opening::Failed;
    }
    return Opening::Opened;
}

// Tries at most twice: once on the file as it is, and once more on a fresh one if the first was
// damaged and could be put aside. If putting it aside fails, nothing is created over it.
bool LocalGameServices::Open() {
    const Opening first = OpenFile();
    if (first == Opening::Opened) {
        return true;
    }
    if (first == Opening::Failed || !Files::Exists(path_)) {
        Log::Warning("The game goes on without its game services");
        return false;
    }
    // Kept aside as a damaged save is, with its journal, and a new record started.
    const Files::KeepResult kept = Files::KeepAside(path_, "damaged");
    if (!kept.Ok()) {
        Log::Warning("The game goes on without its game services: " + kept.error);
        return false;
    }
    for (const char* journal : {"-wal", "-shm"}) {
        Files::Delete(path_ + journal);
    }
    Log::Warning("The damaged game services' record is kept as " + kept.keptAs + "; a new one is started");
    if (OpenFile() == Opening::Opened) {
        return true;
    }
    Log::Warning("The game goes on without its game services");
    return false;
}

void LocalGameServices::Close() {
    if (db_) {
        // This form of close accepts statements that are still alive, as `check` is in one path of
        // OpenFile, and releases the connection once the last of them is finalised.
        sqlite3_close_v2(db_);
        db_ = nullptr;
    }
}

bool LocalGameServices::Execute(const char* sql) {
    char* error = nullptr;
    if (sqlite3_exec(db_, sql, nullptr, nullptr, &error) != SQLITE_OK) {
        Log::Warning("The game services' record " + path_ +
                     " refused a change: " + (error ? error : sqlite3_errmsg(db_)));
        // The message was allocated by SQLite and has to go back through its own free, which
        // accepts null.
        sqlite3_free(error);
        return false;
    }
    return true;
}

// Returns true only after COMMIT has succeeded, and that is the answer the reports pass on.
// IMMEDIATE takes the write lock at the start, so waiting for another writer happens there and not
// halfway through the change.
bool LocalGameServices::Write(const char* sql, const std::string& text, std::int64_t number, double real) {
    if (!db_ || !Execute("BEGIN IMMEDIATE")) {
        return false;
    }
    bool done = false;
    {
        // Lives in its own scope so that it is finalised before the COMMIT or ROLLBACK below.
        Statement statement(db_, sql);
        if (statement.Ok()) {
            // Each statement names the parameters it uses: ?1 text, ?2 number, ?3 real, ?4 now;
            // binding one a statement does not use changes nothing.
            statement.Bind(1, text);
            statement.Bind(2, number);
            statement.Bind(3, real);
            statement.Bind(4, now_());
            // An insert returns no rows, so one step runs it to its end and gives SQLITE_DONE.
            done = statement.Step() == SQLITE_DONE;
        }
        if (!done) {
            Log::Warning("The game services' record " + path_ +
                         " could not be written: " + sqlite3_errmsg(db_));
        }
    }
    if (!done) {
        Execute("ROLLBACK");
        return false;
    }
    return Execute("COMMIT");
}

void LocalGameServices::SignIn(ServiceCallback onDone) {
    // Before Initialize, or after a failed opening, there is no connection and the sign-in is
    // refused.
    signedIn_ = db_ != nullptr;
    if (signedIn_ && debugLog_) {
        Log::Write("Game services: " + playerName_ + " signed in to the record " + path_);
    }
    Answer(onDone, signedIn_);
}

void LocalGameServices::LoadAchievements(AchievementsCallback onDone) {
    std::vector<AchievementState> loaded;
    if (signedIn_) {
        for (const AchievementEntry& entry : Achievements()) {
            // The entries carry an unlocked flag and no percentage, so progress loads as 100 or 0:
            // an achievement recorded at 40 comes back as 0.
            loaded.push_back({entry.id, entry.unlocked ? 100.0 : 0.0, entry.unlocked});
        }
    }
    if (onDone) {
        onDone(signedIn_, loaded);
    }
}

void LocalGameServices::ReportProgress(std::string_view achievementId, double percent,
                                       ServiceCallback onDone) {
    if (!signedIn_ || achievementId.empty()) {
        Answer(onDone, false);
        return;
    }
    // Progress never goes back; the unlock time is the first report that reached 100 %.
    const bool done = Write(
        "INSERT INTO achievements (id, percent, unlocked_at) VALUES (?1, min(max(?3, 0), 100),"
        " CASE WHEN ?3 >= 100 THEN ?4 END) ON CONFLICT(id) DO UPDATE SET"
        " percent = max(percent, excluded.percent),"
        " unlocked_at = coalesce(unlocked_at, excluded.unlocked_at)",
        std::string(achievementId), 0, percent);
    Answer(onDone, done);
}

void LocalGameServices::ReportScore(std::string_view leaderboardId, std::int64_t score,
                                    ServiceCallback onDone) {
    if (!signedIn_ || leaderboardId.empty()) {
        Answer(onDone, false);
        return;
    }
    // Every score adds a row, even a repeated or lower one, and Leaderboard picks the best when it
    // reads.
    Answer(onDone, Write("INSERT INTO scores (leaderboard, score, posted_at) VALUES (?1, ?2, ?4)",
                         std::string(leaderboardId), score, 0.0));
}

void LocalGameServices::ReportEndlessRun(std::int64_t lockets, ServiceCallback onDone) {
    if (!signedIn_) {
        Answer(onDone, false);
        return;
    }
    Answer(onDone, Write("INSERT INTO endless_runs (lockets, played_at) VALUES (?2, ?4)", std::string(),
                         lockets, 0.0));
}

std::optional<std::int64_t> LocalGameServices::BestEndlessRun() {
    if (!db_) {
        return std::nullopt;
    }
    Statement best(db_, "SELECT max(lockets) FROM endless_runs");
    // max over an empty table still gives one row, holding NULL. Without the IsNull test, a player
    // with no runs would appear to have a best of 0.
    if (!best.Ok() || best.Step() != SQLITE_ROW || best.IsNull(0)) {
        return std::nullopt;
    }
    return best.Integer(0);
}

// The query must return three columns in this order: the value, the time it was recorded, and
// whether it is the latest row. Parameter 2 is the row limit. A query that cannot be prepared
// gives an empty list.
std::vector<LeaderboardEntry> LocalGameServices::Best(const char* sql, const std::string& board) {
    std::vector<LeaderboardEntry> best;
    if (!db_) {
        return best;
    }
    Statement rows(db_, sql);
    if (!rows.Ok()) {
        return best;
    }
    rows.Bind(1, board);
    // The explicit type is needed, as a plain int could convert equally well to the integer or the
    // real overload of Bind.
    rows.Bind(2, std::int64_t{ScreenRows});
    while (rows.Step() == SQLITE_ROW) {
        best.push_back({rows.Integer(0), rows.Integer(1), rows.Integer(2) != 0});
    }
    return best;
}

// Row ids grow with each insert, so they stand for the order of posting. Scores of 500, 700 and
// 500 list as 700, the first 500 and the second 500, with the last one marked. When the latest
// score is not among the best ten, no row is marked.
LeaderboardScreen LocalGameServices::Leaderboard(std::string_view leaderboardId) {
    LeaderboardScreen screen;
    screen.playerName = playerName_;
    // Best first; of equal scores the earlier; the latest posted is the player's current one.
    screen.scores = Best(
        "SELECT score, posted_at, rowid = (SELECT max(rowid) FROM scores WHERE leaderboard = ?1) FROM scores"
        " WHERE leaderboard = ?1 ORDER BY score DESC, rowid ASC LIMIT ?2",
        std::string(leaderboardId));
    screen.endlessRuns = Best(
        "SELECT lockets, played_at, rowid = (SELECT max(rowid) FROM endless_runs) FROM endless_runs"
        " ORDER BY lockets DESC, rowid ASC LIMIT ?2",
        std::string());
    return screen;
}

std::vector<AchievementEntry> LocalGameServices::Achievements() {
    std::vector<AchievementEntry> entries;
    if (!db_) {
        return entries;
    }
    Statement rows(db_, "SELECT id, percent, unlocked_at FROM achievements ORDER BY id");
    while (rows.Ok() && rows.Step() == SQLITE_ROW) {
        const bool unlocked = rows.Real(1) >= 100.0;
        // The time is 0 for an achievement that is not yet unlocked or has no time stored.
        entries.push_back({rows.Text(0), unlocked, unlocked && !rows.IsNull(2) ? rows.Integer(2) : 0});
    }
    return entries;
}

bool LocalGameServices::ShowLeaderboard(std::string_view leaderboardId) {
    // False tells the caller that nothing was shown, either for want of a sign-in or because
    // SetScreens has given no screens.
    if (!signedIn_ || !screens_) {
        return false;
    }
    screens_->ShowLeaderboard(Leaderboard(leaderboardId));
    return true;
}

bool LocalGameServices::ShowAchievements() {
    if (!signedIn_ || !screens_) {
        return false;
    }
    screens_->ShowAchievements(Achievements());
    return true;
}

}  // namespace kestrava
