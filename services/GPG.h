#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Routine.h"
#include "services/ServicePanels.h"

namespace kestrava {

// The adapter to the online game service, on the scene object "__GPG" that survives scene
// changes: it signs the player in 0.1 s after it starts, reports achievements and the total
// score, and opens the service's leaderboard and achievements screens. Where the service has no
// screens of its own (the desktop's local record), the game's own panels show them.
//
// Only one lives: a later "__GPG" gives way to the first (it goes at the end of its first frame
// and does nothing meanwhile), so entering a scene twice does not sign in twice. The rest of the
// game finds the object by name and skips its call when there is none.
class GPG : public Component {
public:
    KESTRAVA_COMPONENT(GPG)

    GPG();
    ~GPG() override;

    // The service's identifier of the one leaderboard.
    std::string LeaderboardId;
    // The pictures of the game's own panels: their box and their buttons (names in the library).
    std::string PanelPicture;
    std::string ButtonPicture;
    // The game's achievements in their order, as the achievements panel lists them.
    std::vector<ServiceAchievement> Achievements;

    // Gives way when another "__GPG" already lives.
    void Awake() override;
    // Starts the service client, keeps its object across scenes and starts WaitAndLogin.
    void Start() override;
    // Waits 0.1 s of game time, then signs in.
    virtual Routine WaitAndLogin();
    // Signs the player in; when it works, loads the achievements into the log.
    virtual void GPGLogin();
    // Reports the achievement with this service id as complete.
    virtual void UnlockAchievement(const std::string& key);
    // Submits the total score to the leaderboard; the answer is not waited for.
    virtual void PostScore(int score);
    // Records an ended endless run's lockets beside the leaderboard.
    virtual void PostEndlessRun(int lockets);
    // The service's screens: the leaderboard, the player's achievements.
    virtual void ShowLeaderboardUI();
    virtual void ShowAchievementsUI();

    // Whether this adapter gave way to an earlier one.
    bool GaveWay() const { return gaveWay_; }

    void OnDestroy() override;
    const MessageTable& Messages() const override;

private:
    bool gaveWay_ = false;
    bool started_ = false;
    std::unique_ptr<ServicePanels> panels_;
};

// The Game Center adapter, answering the same messages: on this platform it does nothing.
class GameCenter : public Component {
public:
    KESTRAVA_COMPONENT(GameCenter)

    std::string leaderboardId;  // the Game Center leaderboard's identifier

    virtual Routine WaitAndLogin();
    virtual void Login() {}
    virtual void UnlockAchievement(const std::string& /*key*/) {}
    virtual void PostScore(int /*score*/) {}
    virtual void ShowLeaderboardUI() {}
    virtual void ShowAchievementsUI() {}

    const MessageTable& Messages() const override;
};

}  // namespace kestrava
