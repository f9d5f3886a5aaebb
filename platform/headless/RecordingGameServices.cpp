/*
 * Plays a game service in memory. Requests write a call line; those with a callback settle their
 * success from the state at that moment and pass a closure to Answer, which runs it at once or
 * queues it for Complete(). Reports change the kept data straight away, even when their answer is
 * held. Sign-in differs: the signed-in state changes only when its answer is delivered, so reports
 * made before then still see the old state. The two Show calls build their screens from the kept
 * data.
 */
#include "platform/headless/RecordingGameServices.h"

#include <algorithm>
#include <cstdio>

namespace kestrava {
namespace {

// 100 → "100", 12.5 → "12.5".
std::string Percent(double percent) {
    // %g drops trailing zeros and keeps six significant digits: 33.33333333 is recorded as
    // "33.3333".
    char text[32];
    std::snprintf(text, sizeof text, "%g", percent);
    return text;
}

}  // namespace

void RecordingGameServices::Initialize(bool debugLog) {
    Record(debugLog ? "Initialize(debugLog)" : "Initialize()");
    initialized_ = true;
}

void RecordingGameServices::SignIn(ServiceCallback onDone) {
    Record("SignIn()");
    const bool success = signInSucceeds_;
    Answer([this, success, onDone = std::move(onDone)] {
        // A failed sign-in also signs out a player who was signed in.
        signedIn_ = success;
        if (onDone) {
            onDone(success);
        }
    });
}

bool RecordingGameServices::IsSignedIn() {
    Record("IsSignedIn()");
    return signedIn_;
}

void RecordingGameServices::LoadAchievements(AchievementsCallback onDone) {
    Record("LoadAchievements()");
    const bool success = signedIn_;
    Answer([this, success, onDone = std::move(onDone)] {
        if (onDone) {
            // Success was fixed at the request, but the list is read on delivery: progress
            // reported while this answer was held is included.
            onDone(success, success ? achievements_ : std::vector<AchievementState>{});
        }
    });
}

void RecordingGameServices::ReportProgress(std::string_view achievementId, double percent,
                                           ServiceCallback onDone) {
    Record("ReportProgress(" + std::string(achievementId) + ", " + Percent(percent) + ")");
    const bool success = ReportWorks() && !achievementId.empty();
    if (success) {
        auto it = std::find_if(achievements_.begin(), achievements_.end(),
                               [&](const AchievementState& a) { return a.id == achievementId; });
        if (it == achievements_.end()) {
            // An id the test never gave is added rather than refused. The iterator is taken afresh
            // because push_back may move the elements.
            achievements_.push_back({std::string(achievementId)});
            it = achievements_.end() - 1;
        }
        // Progress never goes back, as on the real service.
        it->percent = std::clamp(std::max(it->percent, percent), 0.0, 100.0);
        // A report of 150 on a kept 40 gives 150, clamped to 100, and unlocks. An achievement
        // given as unlocked at a lower percentage stays unlocked.
        it->unlocked = it->unlocked || it->percent >= 100.0;
    }
    Answer([success, onDone = std::move(onDone)] {
        if (onDone) {
            onDone(success);
        }
    });
}

void RecordingGameServices::ReportScore(std::string_view leaderboardId, std::int64_t score,
                                        ServiceCallback onDone) {
    Record("ReportScore(" + std::string(leaderboardId) + ", " + std::to_string(score) + ")");
    const bool success = ReportWorks() && !leaderboardId.empty();
    if (success) {
        auto it = std::find_if(scores_.begin(), scores_.end(),
                               [&](const auto& s) { return s.first == leaderboardId; });
        if (it == scores_.end()) {
            scores_.emplace_back(std::string(leaderboardId), score);
        } else {
            // A lower score still succeeds but changes nothing: 6200 followed by 5000 keeps 6200.
            it->second = std::max(it->second, score);
        }
    }
    Answer([success, onDone = std::move(onDone)] {
        if (onDone) {
            onDone(success);
        }
    });
}

bool RecordingGameServices::ShowLeaderboard(std::string_view leaderboardId) {
    Record("ShowLeaderboard(" + std::string(leaderboardId) + ")");
    if (signedIn_ && screens_) {
        LeaderboardScreen screen{"player", {}, {}};
        for (const auto& [board, score] : scores_) {
            if (board == leaderboardId) {
                screen.scores.push_back({score, 0, true});
            }
        }
        // Endless runs are added whichever leaderboard is asked for, in report order and unsorted.
        for (std::int64_t lockets : endlessRuns_) {
            screen.endlessRuns.push_back({lockets, 0, false});
        }
        screens_->ShowLeaderboard(screen);
    }
    // With no screens set nothing is drawn, yet the answer is still true while signed in.
    return signedIn_;
}

bool RecordingGameServices::ShowAchievements() {
    Record("ShowAchievements()");
    if (signedIn_ && screens_) {
        std::vector<AchievementEntry> entries;
        for (const AchievementState& achievement : achievements_) {
            entries.push_back({achievement.id, achievement.unlocked, 0});
        }
        screens_->ShowAchievements(entries);
    }
    return signedIn_;
}

void RecordingGameServices::ReportEndlessRun(std::int64_t lockets, ServiceCallback onDone) {
    Record("ReportEndlessRun(" + std::to_string(lockets) + ")");
    const bool success = ReportWorks();
    if (success) {
        endlessRuns_.push_back(lockets);
    }
    Answer([success, onDone = std::move(onDone)] {
        if (onDone) {
            onDone(success);
        }
    });
}

std::optional<std::int64_t> RecordingGameServices::BestEndlessRun() {
    Record("BestEndlessRun()");
    // On an empty list max_element returns end(), which must not be dereferenced.
    if (endlessRuns_.empty()) {
        return std::nullopt;
    }
    return *std::max_element(endlessRuns_.begin(), endlessRuns_.end());
}

bool RecordingGameServices::Complete() {
    if (waiting_.empty()) {
        return false;
    }
    // Taken off the queue before it runs, since the callback may make another request or call
    // Complete() itself.
    std::function<void()> answer = std::move(waiting_.front());
    waiting_.pop_front();
    answer();
    return true;
}

void RecordingGameServices::Answer(std::function<void()> answer) {
    // Turning holding off does not deliver what is already queued: later requests are then
    // answered ahead of it.
    if (hold_) {
        waiting_.push_back(std::move(answer));
    } else {
        answer();
    }
}

}  // namespace kestrava
