#pragma once

#include <cstdint>
#include <string>

#include "engine/services/GameServices.h"

struct sqlite3;

namespace kestrava {

// The desktop's game service: a local record of the player's achievements, scores and endless
// runs in an SQLite database in the data folder ("services.db"). The player signs in as the
// system's user. Every report is one transaction, written through to disk before it is answered
// (WAL journal, full sync), so a crash or a kill loses nothing the game was told was recorded; a
// record left by a killed game opens as it was. A database that cannot be read is kept aside
// beside it ("services.db.damaged") and a new one started; when even that fails the game goes on
// without the service: sign-in fails and every report says so, with one log line.
//
// It has no screens of its own: the leaderboard and the achievements are handed to the game's
// screens (SetScreens), which draw them as panels.
class LocalGameServices final : public GameServices {
public:
    // The record's file name in the data folder.
    static constexpr std::string_view FileName = "services.db";
    // Best scores a leaderboard screen lists.
    static constexpr int ScreenRows = 10;

    // A record at `path`, opened at Initialize; `playerName` is who signs in (the system's user
    // when empty).
    explicit LocalGameServices(std::string path, std::string playerName = {});
    ~LocalGameServices() override;
    LocalGameServices(const LocalGameServices&) = delete;
    LocalGameServices& operator=(const LocalGameServices&) = delete;

    void Initialize(bool debugLog) override;
    void SignIn(ServiceCallback onDone) override;
    bool IsSignedIn() override { return signedIn_; }
    void LoadAchievements(AchievementsCallback onDone) override;
    void ReportProgress(std::string_view achievementId, double percent, ServiceCallback onDone) override;
    void ReportScore(std::string_view leaderboardId, std::int64_t score, ServiceCallback onDone) override;
    bool ShowLeaderboard(std::string_view leaderboardId) override;
    bool ShowAchievements() override;
    void SetScreens(GameServiceScreens* screens) override { screens_ = screens; }
    void ReportEndlessRun(std::int64_t lockets, ServiceCallback onDone) override;
    std::optional<std::int64_t> BestEndlessRun() override;

    // What a leaderboard screen would show now (best first, the latest score marked).
    LeaderboardScreen Leaderboard(std::string_view leaderboardId);
    // Every achievement recorded.
    std::vector<AchievementEntry> Achievements();
    // Whether the record is open.
    bool IsOpen() const { return db_ != nullptr; }
    // The system's user name ("ana"), or "player" when it cannot be told.
    static std::string SystemUserName();

    // Seconds since 1970 used for new rows; the clock unless a test sets it.
    void SetClock(std::int64_t (*now)()) { now_ = now; }

private:
    enum class Opening { Opened, Damaged, Failed };
    bool Open();
    Opening OpenFile();
    void Close();
    // Runs `sql` (no parameters); whether it worked, logging why not.
    bool Execute(const char* sql);
    // Runs one statement with bound text and number parameters inside a transaction.
    bool Write(const char* sql, const std::string& text, std::int64_t number, double real);
    std::vector<LeaderboardEntry> Best(const char* sql, const std::string& board);

    std::string path_;
    std::string playerName_;
    sqlite3* db_ = nullptr;
    bool initialized_ = false;
    bool signedIn_ = false;
    bool debugLog_ = false;
    GameServiceScreens* screens_ = nullptr;
    std::int64_t (*now_)() = nullptr;
};

}  // namespace kestrava
