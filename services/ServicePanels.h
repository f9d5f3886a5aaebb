#pragma once

#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/services/GameServiceScreens.h"

namespace kestrava {

class World;

// One of the game's achievements as its panel lists it.
struct ServiceAchievement {
    std::string id;     // the service's identifier ("CgkIkestrava_poster1")
    std::string title;  // what the player calls it
    int level = 1;      // the hero level that opens it
};

// The game's own leaderboard and achievements panels, for a game service that has no screens of
// its own (the desktop's local record): the service hands over its data and these draw it with
// the engine's UI pieces in the running scene, on a canvas above everything else. A panel closes
// with its close button or Escape, and goes with its scene; opening one closes the other.
class ServicePanels final : public GameServiceScreens {
public:
    // Panels in `world`, drawn with these pictures (box, buttons).
    ServicePanels(World& world, std::string panelPicture, std::string buttonPicture,
                  std::vector<ServiceAchievement> achievements);

    // Ten best scores with their dates, the player's latest marked; a tab shows the best endless
    // runs instead.
    void ShowLeaderboard(const LeaderboardScreen& screen) override;
    // The six achievements: unlocked ones with their date, locked ones with the level that
    // opens them.
    void ShowAchievements(const std::vector<AchievementEntry>& achievements) override;

    // The panel up now, or null.
    GameObject* OpenPanel() const;

    // "2026-12-25" for a time in seconds since 1970 (UTC).
    static std::string Date(std::int64_t unixTime);

private:
    GameObject& NewPanel(const std::string& name, const std::string& title);
    void Close();

    World& world_;
    std::string panelPicture_;
    std::string buttonPicture_;
    std::vector<ServiceAchievement> achievements_;
};

// The panel's own behaviour: Escape or the close button takes it away; the leaderboard's tabs
// switch between its two lists.
class ServicePanel : public Component {
public:
    KESTRAVA_COMPONENT(ServicePanel)

    GameObject* ScoresList = nullptr;   // the leaderboard's list of total scores
    GameObject* EndlessList = nullptr;  // the list of endless runs

    void Update() override;
    virtual void Close();
    virtual void ShowScores();
    virtual void ShowEndlessRuns();

    const MessageTable& Messages() const override;
};

}  // namespace kestrava
