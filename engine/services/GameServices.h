#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/services/GameServiceScreens.h"

namespace kestrava {

// One of the player's achievements as the game service knows it.
struct AchievementState {
    std::string id;         // the service's identifier of the achievement
    double percent = 0.0;   // progress, 0 to 100
    bool unlocked = false;  // reached 100 %

    bool operator==(const AchievementState&) const = default;
};

// Completion of a request: whether the service did it. Called once, on the main thread;
// perhaps before the request returns.
using ServiceCallback = std::function<void(bool success)>;
// Completion of loading the achievements: success, and the achievements (empty on failure).
using AchievementsCallback =
    std::function<void(bool success, const std::vector<AchievementState>& achievements)>;

// The online game service: the player's sign-in, achievements and the leaderboard of total
// scores, with the service's own screens for both.
class GameServices {
public:
    virtual ~GameServices() = default;

    // Starts the service client with its default configuration; `debugLog` turns on its own log.
    virtual void Initialize(bool debugLog) = 0;
    // Signs the local player in; `onDone` hears whether it worked.
    virtual void SignIn(ServiceCallback onDone) = 0;
    // Whether the local player is signed in now.
    virtual bool IsSignedIn() = 0;
    // Loads the player's achievements.
    virtual void LoadAchievements(AchievementsCallback onDone) = 0;
    // Reports progress on an achievement, in percent: 100 unlocks it.
    virtual void ReportProgress(std::string_view achievementId, double percent, ServiceCallback onDone) = 0;
    // Submits a score (the total score, 6200) to a leaderboard.
    virtual void ReportScore(std::string_view leaderboardId, std::int64_t score, ServiceCallback onDone) = 0;
    // Opens the service's screen of the leaderboard; whether it opened.
    virtual bool ShowLeaderboard(std::string_view leaderboardId) = 0;
    // Opens the service's screen of the player's achievements; whether it opened.
    virtual bool ShowAchievements() = 0;

    // Where a service without screens of its own shows them (null: nowhere). The object must
    // outlive the service or be replaced first. Services with their own screens ignore it.
    virtual void SetScreens(GameServiceScreens* /*screens*/) {}
    // Records the lockets of an ended endless run (a service that keeps none fails at once).
    virtual void ReportEndlessRun(std::int64_t /*lockets*/, ServiceCallback onDone) {
        if (onDone) {
            onDone(false);
        }
    }
    // The most lockets of any endless run recorded, or none.
    virtual std::optional<std::int64_t> BestEndlessRun() { return std::nullopt; }
};

// No game service: nobody signs in, every request fails at once and no screen opens.
class NullGameServices final : public GameServices {
public:
    void Initialize(bool) override {}
    void SignIn(ServiceCallback onDone) override { Fail(onDone); }
    bool IsSignedIn() override { return false; }
    void LoadAchievements(AchievementsCallback onDone) override {
        if (onDone) {
            onDone(false, {});
        }
    }
    void ReportProgress(std::string_view, double, ServiceCallback onDone) override { Fail(onDone); }
    void ReportScore(std::string_view, std::int64_t, ServiceCallback onDone) override { Fail(onDone); }
    bool ShowLeaderboard(std::string_view) override { return false; }
    bool ShowAchievements() override { return false; }

private:
    static void Fail(const ServiceCallback& onDone) {
        if (onDone) {
            onDone(false);
        }
    }
};

}  // namespace kestrava
