#pragma once

#include <memory>
#include <string>

#include "engine/services/RewardedVideo.h"

namespace kestrava {

class World;

// The desktop's rewarded video: an honest local stand-in that needs no network and shows no
// advertisement. Once started with a game identifier it has a "video" ready; showing it puts up
// a short full-screen spot in the world's UI (a dark panel, a countdown of the seconds left and a
// skip control) that counts real time, so it plays while the game stands still at time scale 0.
// The spot reports Finished when the countdown ends and Skipped when the player skips it; a show
// that cannot happen (not started, nothing ready, another spot up, no world to show it in) reports
// Failed at once. After each show the next video is ready some seconds later.
//
// The spot stays up through a scene load, as a real video would. Should its object be taken away
// before it ends (the world closing), the show ends without a result: no one is left to hear it.
class LocalRewardedVideo final : public RewardedVideo {
public:
    struct Settings {
        // Length of the spot, in real seconds; typically 5.
        float spotSeconds = 5.0f;
        // Real seconds after a show ends before the next video is ready; typically 30.
        float readyAgainSeconds = 30.0f;
    };

    // The spot is shown in `world`; without one (null) every show fails.
    LocalRewardedVideo(World* world, Settings settings);

    // Starts the provider with the game's identifier (the scene's setting); an empty one is
    // refused with a log line and leaves it without videos. Test mode changes nothing here.
    void Initialize(std::string_view gameId, bool testMode) override;
    // Started, shown in a world, no spot up, and the wait after the last show over.
    bool IsReady(std::string_view placement) override;
    // Puts up the spot, or reports Failed at once when it cannot.
    void Show(std::string_view placement, VideoCallback onResult) override;

    // The identifier it was started with ("" before).
    const std::string& GameId() const;
    // Whether a spot is up.
    bool Showing() const;
    // The world the spot is shown in; null for none.
    void AttachWorld(World* world);

    // The spot's root object's name.
    static constexpr std::string_view SpotObjectName = "RewardedVideoSpot";

private:
    struct State;
    std::shared_ptr<State> state_;
};

}  // namespace kestrava
