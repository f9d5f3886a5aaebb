/*
 * Shows the leaderboard and the achievements as pop-up panels built from PanelKit pieces. Each
 * Show call goes through NewPanel, which closes the panel that is open, makes a new root with a
 * ServicePanel component and returns the box to fill with rows. From then on the buttons work by
 * message: they send an operation name to the root, where ServicePanel closes the panel or
 * switches between the two lists. The open panel is not remembered in a field but found by its
 * object name, so that name has to stay unique among the active objects.
 */
#include "services/ServicePanels.h"

#include <ctime>

#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/World.h"
#include "services/PanelKit.h"
#include "services/ServiceTexts.h"

namespace kestrava {
namespace {

namespace Say = ServiceTexts;

// The one object a panel lives on; a second panel replaces the first.
constexpr std::string_view PanelObject = "ServicePanel";
constexpr int PanelSortOrder = 100;  // above every canvas of the scenes
// These three names are used twice, as the operation of a button and as the key in
// ServicePanel::Messages; both sides must stay the same or a tap finds no method.
constexpr std::string_view CloseOperation = "Close";
constexpr std::string_view ScoresOperation = "ShowScores";
constexpr std::string_view EndlessOperation = "ShowEndlessRuns";

constexpr Vec2 BoxSize{1300.0f, 940.0f};
constexpr float TitleY = 400.0f;
constexpr float TabsY = 300.0f;
constexpr float FirstRowY = 215.0f;
// Rows go down from FirstRowY in these steps. The tenth row has its centre at 215 - 9 × 58 = -307
// and its lower edge at -336, just above the Close button, whose upper edge is at -400 + 48 =
// -352. Ten rows are what the box has room for.
constexpr float RowHeight = 58.0f;
constexpr float CloseY = -400.0f;
constexpr Vec2 ButtonSize{380.0f, 96.0f};
constexpr int RowFontSize = 40;

// Only exactly 1 takes the singular, so 0 takes the plural. No space is added between number and
// word here.
std::string Plural(std::int64_t lockets) {
    return std::to_string(lockets) + std::string(lockets == 1 ? Say::Locket : Say::Lockets);
}

// One list of scores, best first: rank, score, date, and the latest marked.
GameObject& ScoreList(World& world, const std::string& name, GameObject& box,
                      const std::vector<LeaderboardEntry>& entries, bool lockets, std::string_view empty) {
    GameObject& list = PanelKit::Element(world, name, box, {0.0f, 0.0f}, BoxSize);
    if (entries.empty()) {
        PanelKit::Label(world, name + "Empty", list, {0.0f, 0.0f}, {1200.0f, 80.0f}, empty, 44,
                        TextAlignment::MiddleCenter, PanelKit::Dim);
    }
    // The entries are not sorted here: the rank is the position in the list plus one, so they must
    // arrive best first.
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const LeaderboardEntry& entry = entries[i];
        const float y = FirstRowY - RowHeight * static_cast<float>(i);
        const Color color = entry.current ? PanelKit::Gold : Color::White();
        const std::string row = name + "Row" + std::to_string(i + 1);
        PanelKit::Label(world, row + "Rank", list, {-450.0f, y}, {100.0f, RowHeight},
                        std::to_string(i + 1) + ".", RowFontSize, TextAlignment::MiddleRight, color);
        PanelKit::Label(world, row + "Score", list, {-200.0f, y}, {300.0f, RowHeight},
                        lockets ? Plural(entry.score) : std::to_string(entry.score), RowFontSize,
                        TextAlignment::MiddleRight, color);
        PanelKit::Label(world, row + "Date", list, {150.0f, y}, {260.0f, RowHeight},
                        ServicePanels::Date(entry.unixTime), RowFontSize, TextAlignment::MiddleLeft, color);
        if (entry.current) {
            PanelKit::Label(world, row + "Latest", list, {430.0f, y}, {300.0f, RowHeight}, Say::Latest,
                            RowFontSize, TextAlignment::MiddleLeft, color);
        }
    }
    return list;
}

}  // namespace

ServicePanels::ServicePanels(World& world, std::string panelPicture, std::string buttonPicture,
                             std::vector<ServiceAchievement> achievements)
    : world_(world),
      panelPicture_(std::move(panelPicture)),
      buttonPicture_(std::move(buttonPicture)),
      achievements_(std::move(achievements)) {}

// The day is taken in UTC, so one moment gives the same date in every time zone: 86400 becomes
// "1970-01-02". A time whose year does not fit the calendar structure gives "?".
std::string ServicePanels::Date(std::int64_t unixTime) {
    const auto time = static_cast<std::time_t>(unixTime);
    std::tm utc{};
    if (gmtime_r(&time, &utc) == nullptr) {
        return "?";
    }
    char text[16];
    std::strftime(text, sizeof text, "%Y-%m-%d", &utc);
    return text;
}

GameObject* ServicePanels::OpenPanel() const { return world_.Find(PanelObject); }

void ServicePanels::Close() {
    if (GameObject* open = OpenPanel()) {
        world_.Destroy(*open);
        open->SetActive(false);  // gone from view (and from Find) at once, destroyed at the frame's end
    }
}

GameObject& ServicePanels::NewPanel(const std::string& name, const std::string& title) {
    // Must come before the new overlay is made. Both roots have the same name, and only because
    // the old one is already inactive does OpenPanel find the new one afterwards.
    Close();
    GameObject& backdrop = PanelKit::Overlay(world_, std::string(PanelObject), PanelSortOrder);
    GameObject& root = backdrop.GetTransform().Parent()->GetGameObject();
    ServicePanel& panel = root.AddComponent<ServicePanel>();
    GameObject& box = PanelKit::Box(world_, name, backdrop, {0.0f, 0.0f}, BoxSize, panelPicture_);
    PanelKit::Label(world_, name + "Title", box, {0.0f, TitleY}, {1200.0f, 110.0f}, title, 80,
                    TextAlignment::MiddleCenter, PanelKit::Gold);
    PanelKit::Action(world_, name + "Close", box, {0.0f, CloseY}, ButtonSize, buttonPicture_, Say::Close,
                     root, std::string(CloseOperation));
    (void)panel;
    return box;
}

void ServicePanels::ShowLeaderboard(const LeaderboardScreen& screen) {
    World::BuildScope build(world_);
    GameObject& box = NewPanel("Leaderboard", std::string(Say::LeaderboardTitle));
    GameObject& root = *OpenPanel();
    ServicePanel& panel = *root.GetComponent<ServicePanel>();
    PanelKit::Action(world_, "LeaderboardScoresTab", box, {-210.0f, TabsY}, ButtonSize, buttonPicture_,
                     Say::ScoresTab, root, std::string(ScoresOperation));
    PanelKit::Action(world_, "LeaderboardEndlessTab", box, {210.0f, TabsY}, ButtonSize, buttonPicture_,
                     Say::EndlessTab, root, std::string(EndlessOperation));
    // Both lists are built at once, in the same place on the box, so a tab only has to show one
    // and hide the other. The scores are the ones seen first.
    panel.ScoresList = &ScoreList(world_, "LeaderboardScores", box, screen.scores, false, Say::NoScores);
    panel.EndlessList = &ScoreList(world_, "LeaderboardEndless", box, screen.endlessRuns, true, Say::NoRuns);
    panel.EndlessList->SetActive(false);
}

void ServicePanels::ShowAchievements(const std::vector<AchievementEntry>& achievements) {
    World::BuildScope build(world_);
    GameObject& box = NewPanel("Achievements", std::string(Say::AchievementsTitle));
    for (std::size_t i = 0; i < achievements_.size(); ++i) {
        const ServiceAchievement& achievement = achievements_[i];
        // The panel lists the game's own achievements in their order, and the service's entries
        // only fill in their state. One the service does not mention keeps this entry made from
        // its id alone; if an id comes twice, the last entry counts.
        AchievementEntry state{achievement.id};
        for (const AchievementEntry& entry : achievements) {
            if (entry.id == achievement.id) {
                state = entry;
            }
        }
        // There are no tabs on this panel, so the rows start 40 higher, at 255. Rows are 80 high
        // and 95 apart, which leaves gaps of 15; the sixth is centred at 255 - 475 = -220.
        const float y = FirstRowY + 40.0f - 95.0f * static_cast<float>(i);
        const std::string row = "AchievementsRow" + std::to_string(i + 1);
        const Color color = state.unlocked ? PanelKit::Gold : PanelKit::Dim;
        PanelKit::Label(world_, row + "Title", box, {-260.0f, y}, {620.0f, 80.0f}, achievement.title, 48,
                        TextAlignment::MiddleLeft, color);
        const std::string status = state.unlocked
                                       ? std::string(Say::UnlockedOn) + Date(state.unixTime)
                                       : std::string(Say::OpensAtLevel) + std::to_string(achievement.level);
        PanelKit::Label(world_, row + "Status", box, {330.0f, y}, {520.0f, 80.0f}, status, 40,
                        TextAlignment::MiddleLeft, color);
    }
}

void ServicePanel::Update() {
    if (GetInput().KeyDown(Key::Escape)) {
        Close();
    }
}

void ServicePanel::Close() {
    // Runs on the very object it destroys. That works because destruction waits for the frame's
    // end, so the component can still hide its object on the next line.
    GetWorld().Destroy(GetGameObject());
    GetGameObject().SetActive(false);
}

void ServicePanel::ShowScores() {
    ScoresList->SetActive(true);
    EndlessList->SetActive(false);
}

void ServicePanel::ShowEndlessRuns() {
    ScoresList->SetActive(false);
    EndlessList->SetActive(true);
}

const MessageTable& ServicePanel::Messages() const {
    static const MessageTable table(Component::Messages(),
                                    {
                                        Receive<&ServicePanel::Close>(CloseOperation),
                                        Receive<&ServicePanel::ShowScores>(ScoresOperation),
                                        Receive<&ServicePanel::ShowEndlessRuns>(EndlessOperation),
                                    });
    return table;
}

}  // namespace kestrava
