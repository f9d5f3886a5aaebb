#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace kestrava {

// One score on a leaderboard screen.
struct LeaderboardEntry {
    std::int64_t score = 0;     // the total score (6200), or the lockets of an endless run (7)
    std::int64_t unixTime = 0;  // when it was posted, seconds since 1970 (UTC)
    bool current = false;       // the player's latest score, marked on the screen

    bool operator==(const LeaderboardEntry&) const = default;
};

// What a leaderboard screen shows: the best scores of the leaderboard and the best endless runs,
// each best first.
struct LeaderboardScreen {
    std::string playerName;                     // the signed-in player ("ana")
    std::vector<LeaderboardEntry> scores;       // up to ten
    std::vector<LeaderboardEntry> endlessRuns;  // up to ten
};

// One achievement on an achievements screen.
struct AchievementEntry {
    std::string id;  // the service's identifier
    bool unlocked = false;
    std::int64_t unixTime = 0;  // when it was unlocked, seconds since 1970 (UTC); 0 while locked

    bool operator==(const AchievementEntry&) const = default;
};

// Where a game service with no screens of its own (the desktop's local record) shows its
// leaderboard and achievements: the game draws them as panels of its own, from the data the
// service hands over. The game installs one with GameServices::SetScreens.
class GameServiceScreens {
public:
    virtual ~GameServiceScreens() = default;
    virtual void ShowLeaderboard(const LeaderboardScreen& screen) = 0;
    // Every achievement the service knows of; those it has never heard of are locked.
    virtual void ShowAchievements(const std::vector<AchievementEntry>& achievements) = 0;
};

}  // namespace kestrava
