/*
 * Plays a rewarded video as a countdown panel built from the game's own UI objects. Initialize
 * with a game identifier makes videos available, IsReady decides whether one may start, and Show
 * builds the panel and returns while it runs. The outcome comes later, through callbacks given to
 * the spot component, which also free the provider for the next video. Both sides meet in a shared
 * State that the callbacks hold only weakly, so either may go first.
 */
#include "platform/desktop/LocalRewardedVideo.h"

#include "engine/Color.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiEvents.h"
#include "platform/desktop/LocalRewardedVideoSpot.h"

namespace kestrava {

namespace {
// Above every canvas of the game.
constexpr int SpotSortOrder = 10000;
}  // namespace

// Shared by the provider and the spot it shows: the spot's end reaches the provider only while
// the provider is alive.
struct LocalRewardedVideo::State {
    // May be null, or replaced through AttachWorld; IsReady refuses while it is null, so Show can
    // use it without a test of its own.
    World* world = nullptr;
    Settings settings;
    std::string gameId;
    bool started = false;
    bool showing = false;
    double readyAt = 0.0;  // the world's real time from which the next video is ready
};

LocalRewardedVideo::LocalRewardedVideo(World* world, Settings settings) : state_(std::make_shared<State>()) {
    state_->world = world;
    state_->settings = settings;
}

// Without an identifier `started` stays false, and each later Show answers Failed.
void LocalRewardedVideo::Initialize(std::string_view gameId, bool) {
    if (gameId.empty()) {
        Log::Write("Rewarded video: no game identifier given; no videos this run");
        return;
    }
    state_->gameId = std::string(gameId);
    state_->started = true;
    Log::Write("Rewarded video: local spots for game " + state_->gameId);
}

// The placement makes no difference to the answer. Unscaled time is compared, so with a wait of 30
// seconds, a video that ended at 100 allows the next from 130 on.
bool LocalRewardedVideo::IsReady(std::string_view) {
    const State& s = *state_;
    return s.started && s.world && !s.showing && s.world->Clock().unscaledTime >= s.readyAt;
}

const std::string& LocalRewardedVideo::GameId() const { return state_->gameId; }

bool LocalRewardedVideo::Showing() const { return state_->showing; }

void LocalRewardedVideo::AttachWorld(World* world) { state_->world = world; }

// A refused request gets its callback before this returns; an accepted one gets it only when the
// spot ends.
void LocalRewardedVideo::Show(std::string_view placement, VideoCallback onResult) {
    if (!IsReady(placement)) {
        Log::Write("Rewarded video: nothing to show for " + std::string(placement));
        if (onResult) {
            onResult(VideoResult::Failed);
        }
        return;
    }
    World& world = *state_->world;
    // Set before anything is built, so IsReady turns down a second request while this spot exists.
    state_->showing = true;

    // A screen of its own above the game: a dark panel, the countdown and a skip control.
    GameObject& root = world.CreateObject(std::string(SpotObjectName));
    root.DontDestroyOnLoad();
    World::BuildScope scope(world);
    root.AddComponent<RectTransform>();
    root.AddComponent<Canvas>().sortOrder = SpotSortOrder;
    if (!world.FindComponent<UiEvents>()) {
        root.AddComponent<UiEvents>();  // the skip control needs taps
    }
    GameObject& panel = world.CreateObject("Panel", &root);
    panel.AddComponent<RectTransform>().FillParent();
    panel.AddComponent<Image>().color = {0.05f, 0.05f, 0.08f, 0.96f};

    GameObject& label = world.CreateObject("Countdown", &root);
    label.AddComponent<RectTransform>().sizeDelta = {1200.0f, 160.0f};
    Text& countdown = label.AddComponent<Text>();
    countdown.fontSize = 96;

    GameObject& skip = world.CreateObject("Skip", &root);
    RectTransform& skipRect = skip.AddComponent<RectTransform>();
    // Anchor and pivot name the same corner, so the offset below is the gap between the button's
    // corner and the screen's, 40 units on each axis.
    skipRect.SetAnchor({1.0f, 1.0f});
    skipRect.pivot = {1.0f, 1.0f};
    skipRect.sizeDelta = {240.0f, 110.0f};
    skipRect.SetAnchoredPosition({-40.0f, -40.0f});
    skip.AddComponent<Image>().color = {0.25f, 0.25f, 0.3f, 1.0f};
    Button& skipButton = skip.AddComponent<Button>();
    skipButton.operation = std::string(LocalRewardedVideoSpot::SkipMessage);
    // The root is the target because the spot component, added to it below, is what handles the
    // skip message.
    skipButton.target = &root;
    GameObject& skipLabel = world.CreateObject("SkipLabel", &skip);
    skipLabel.AddComponent<RectTransform>().FillParent();
    skipLabel.AddComponent<Text>().text = "Skip";

    LocalRewardedVideoSpot& spot = root.AddComponent<LocalRewardedVideoSpot>();
    spot.remaining = state_->settings.spotSeconds;
    spot.countdown = &countdown;
    // Capturing `this` or the shared pointer instead would leave the callbacks with a dangling
    // provider or keep its state alive after it.
    std::weak_ptr<State> provider = state_;
    // Only lifts the showing flag: no result is reported here and no wait begins.
    spot.onGone = [provider] {
        if (const std::shared_ptr<State> s = provider.lock()) {
            s->showing = false;
        }
    };
    // The flag and the next ready time are settled before the game's callback runs, so a callback
    // that asks for another video sees the new state. The result is delivered even when the
    // provider has gone.
    spot.onEnd = [provider, onResult = std::move(onResult)](VideoResult result) {
        if (const std::shared_ptr<State> s = provider.lock()) {
            s->showing = false;
            if (s->world) {
                s->readyAt =
                    s->world->Clock().unscaledTime + static_cast<double>(s->settings.readyAgainSeconds);
            }
        }
        Log::Write("Rewarded video: " + std::string(VideoResultName(result)));
        if (onResult) {
            onResult(result);
        }
    };
}

}  // namespace kestrava
