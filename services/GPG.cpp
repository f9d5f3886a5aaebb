/*
 * Ties one scene object to the game service and turns the messages it receives into calls on that
 * service. Awake decides whether this adapter stays; Start then prepares the service, hands it the
 * panels it can show and begins the delayed sign-in. The flag set in Awake is tested by Start and
 * by GPG's message handlers, so an adapter that gave way leaves the service alone until it is
 * destroyed. What the service answers goes to the log.
 */
#include "services/GPG.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Services.h"
#include "engine/World.h"
#include "services/ServiceNames.h"
#include "services/ServicePanels.h"

namespace kestrava {
namespace {

constexpr float LoginDelaySeconds = 0.1f;

std::string_view TrueOrFalse(bool value) { return value ? "True" : "False"; }

// Another live "__GPG" than `self`'s own object, carrying an adapter that has not given way.
bool AnotherAdapterLives(const GPG& self) {
    for (const auto& object : self.GetWorld().Objects()) {
        if (object.get() == &self.GetGameObject() || object->IsDestroyed() ||
            object->name != ServiceNames::GameServicesObject) {
            continue;
        }
        // An adapter that has given way does not count, so two that are present at once cannot
        // both give way to each other.
        if (const GPG* other = object->GetComponent<GPG>(); other && !other->GaveWay()) {
            return true;
        }
    }
    return false;
}

}  // namespace

GPG::GPG() : LeaderboardId(ServiceNames::LeaderboardId) {}

GPG::~GPG() = default;

void GPG::Awake() {
    if (AnotherAdapterLives(*this)) {
        // Set as well as asking for the destruction, because the object lives on to the end of the
        // frame and Start or a message can still reach it.
        gaveWay_ = true;
        Log::Write("A second " + std::string(ServiceNames::GameServicesObject) +
                   " gives way to the one already there");
        GetWorld().Destroy(GetGameObject());
    }
}

void GPG::Start() {
    if (gaveWay_) {
        return;
    }
    // OnDestroy takes the panels away from the service only when this is set. Without it, an
    // adapter that gave way would clear the panels of the one that stays.
    started_ = true;
    GameServices& service = *GetServices().gameServices;
    service.Initialize(true);
    // The picture names and the achievements are copied into the panels here, so a later change to
    // these fields does not reach them. The service gets a bare pointer; panels_ keeps the
    // ownership.
    panels_ = std::make_unique<ServicePanels>(GetWorld(), PanelPicture, ButtonPicture, Achievements);
    service.SetScreens(panels_.get());
    GetGameObject().DontDestroyOnLoad();
    StartRoutine(WaitAndLogin());
}

Routine GPG::WaitAndLogin() {
    co_await Seconds(static_cast<double>(LoginDelaySeconds));
    GPGLogin();
}

void GPG::GPGLogin() {
    Log::Write("GPG Login ===========>");
    GameServices& service = *GetServices().gameServices;
    // The callback captures the service and not this adapter, so an answer that comes after the
    // adapter is gone touches none of its fields.
    service.SignIn([&service](bool success) {
        Log::Write("GPG Login status = " + std::string(TrueOrFalse(success)));
        if (!success) {
            return;
        }
        service.LoadAchievements([](bool, const std::vector<AchievementState>& achievements) {
            for (const AchievementState& achievement : achievements) {
                Log::Write("GOT achievement => " + achievement.id);
            }
        });
    });
}

void GPG::UnlockAchievement(const std::string& key) {
    if (gaveWay_) {
        return;
    }
    Log::Write("Submit Achievement ==================>");
    GetServices().gameServices->ReportProgress(key, 100.0, [](bool success) {
        Log::Write("GPG Achievement status = " + std::string(TrueOrFalse(success)));
    });
}

void GPG::PostScore(int score) {
    if (!gaveWay_) {
        GetServices().gameServices->ReportScore(LeaderboardId, score, {});
    }
}

void GPG::PostEndlessRun(int lockets) {
    if (!gaveWay_) {
        GetServices().gameServices->ReportEndlessRun(lockets, {});
    }
}

void GPG::ShowLeaderboardUI() {
    if (!gaveWay_) {
        GetServices().gameServices->ShowLeaderboard(LeaderboardId);
    }
}

void GPG::ShowAchievementsUI() {
    if (!gaveWay_) {
        GetServices().gameServices->ShowAchievements();
    }
}

void GPG::OnDestroy() {
    // The service must not show a panel through an adapter that is gone.
    if (started_) {
        GetServices().gameServices->SetScreens(nullptr);
    }
}

const MessageTable& GPG::Messages() const {
    static const MessageTable table(Component::Messages(),
                                    {
                                        Receive<&GPG::UnlockAchievement>(ServiceNames::UnlockAchievement),
                                        Receive<&GPG::PostScore>(ServiceNames::PostScore),
                                        Receive<&GPG::PostEndlessRun>(ServiceNames::PostEndlessRun),
                                        Receive<&GPG::ShowLeaderboardUI>(ServiceNames::ShowLeaderboardUI),
                                        Receive<&GPG::ShowAchievementsUI>(ServiceNames::ShowAchievementsUI),
                                    });
    return table;
}

// Uses the same delay as GPG, then calls the virtual Login, whose own body is empty.
Routine GameCenter::WaitAndLogin() {
    co_await Seconds(static_cast<double>(LoginDelaySeconds));
    Login();
}

const MessageTable& GameCenter::Messages() const {
    static const MessageTable table(
        Component::Messages(), {
                                   Receive<&GameCenter::UnlockAchievement>(ServiceNames::UnlockAchievement),
                                   Receive<&GameCenter::PostScore>(ServiceNames::PostScore),
                                   Receive<&GameCenter::ShowLeaderboardUI>(ServiceNames::ShowLeaderboardUI),
                                   Receive<&GameCenter::ShowAchievementsUI>(ServiceNames::ShowAchievementsUI),
                               });
    return table;
}

}  // namespace kestrava
