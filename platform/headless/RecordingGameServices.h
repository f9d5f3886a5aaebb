#pragma once

#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "engine/services/GameServices.h"
#include "platform/headless/CallRecorder.h"

namespace kestrava {

// A game service for tests. Sign-in succeeds or fails as set; achievements are what the test
// gives; reports succeed only while signed in (and unless set to fail), and unlock an
// achievement at 100 %. Answers come at once or, while held, one per Complete(), decided at the
// time of the request. Call lines: Initialize(debugLog), SignIn(), LoadAchievements(),
// ReportProgress(CgkIach_poster, 100), ReportScore(CgkIboard, 6200), ShowLeaderboard(CgkIboard),
// ShowAchievements(), IsSignedIn(), ReportEndlessRun(7), BestEndlessRun(). The leaderboard and
// achievements screens, while signed in, are drawn on the screens set, from what was reported.
class RecordingGameServices final : public GameServices, public CallRecorder {
public:
    void Initialize(bool debugLog) override;
    void SignIn(ServiceCallback onDone) override;
    bool IsSignedIn() override;
    void LoadAchievements(AchievementsCallback onDone) override;
    void ReportProgress(std::string_view achievementId, double percent, ServiceCallback onDone) override;
    void ReportScore(std::string_view leaderboardId, std::int64_t score, ServiceCallback onDone) override;
    bool ShowLeaderboard(std::string_view leaderboardId) override;
    bool ShowAchievements() override;
    // Kept, not recorded: the screens the two Show calls draw on while signed in.
    void SetScreens(GameServiceScreens* screens) override { screens_ = screens; }
    void ReportEndlessRun(std::int64_t lockets, ServiceCallback onDone) override;
    std::optional<std::int64_t> BestEndlessRun() override;

    // Whether sign-in works: true unless set.
    void SetSignInSucceeds(bool succeeds) { signInSucceeds_ = succeeds; }
    // Whether reports made while signed in work: true unless set.
    void SetReportsSucceed(bool succeed) { reportsSucceed_ = succeed; }
    // The player's achievements as the service holds them.
    void SetAchievements(std::vector<AchievementState> achievements) {
        achievements_ = std::move(achievements);
    }
    const std::vector<AchievementState>& Achievements() const { return achievements_; }
    // The best score reported to each leaderboard, in report order of first appearance.
    const std::vector<std::pair<std::string, std::int64_t>>& Scores() const { return scores_; }
    // Every endless run reported, in order.
    const std::vector<std::int64_t>& EndlessRuns() const { return endlessRuns_; }
    GameServiceScreens* Screens() const { return screens_; }
    // While held, answers wait for Complete(); off by default.
    void HoldAnswers(bool hold) { hold_ = hold; }

    // Delivers the oldest held answer; whether there was one.
    bool Complete();
    std::size_t Waiting() const { return waiting_.size(); }

    bool Initialized() const { return initialized_; }

private:
    void Answer(std::function<void()> answer);
    bool ReportWorks() const { return signedIn_ && reportsSucceed_; }

    bool signInSucceeds_ = true;
    bool reportsSucceed_ = true;
    bool hold_ = false;
    bool initialized_ = false;
    bool signedIn_ = false;
    std::vector<AchievementState> achievements_;
    std::vector<std::pair<std::string, std::int64_t>> scores_;
    std::deque<std::function<void()>> waiting_;
    std::vector<std::int64_t> endlessRuns_;
    GameServiceScreens* screens_ = nullptr;
};

}  // namespace kestrava
