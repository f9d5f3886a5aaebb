#include "arena/RewardedAdManager.h"

#include "arena/ArenaNames.h"
#include "engine/GameObject.h"
#include "engine/Services.h"

namespace kestrava {

void RewardedAdManager::Start() { GetServices().rewardedVideo->Initialize(GameId, false); }

bool RewardedAdManager::IsReady() {
    return GetServices().rewardedVideo->IsReady(ArenaNames::RewardedVideoPlacement);
}

void RewardedAdManager::Show(std::string success, std::string error) {
    successCallback = std::move(success);
    errorCallback = std::move(error);
    showing_ = true;
    std::weak_ptr<RewardedAdManager*> adapter = self_;
    GetServices().rewardedVideo->Show(ArenaNames::RewardedVideoPlacement, [adapter](VideoResult result) {
        const std::shared_ptr<RewardedAdManager*> alive = adapter.lock();
        if (!alive || !*alive) {
            return;  // the scene went while the video played
        }
        RewardedAdManager& self = **alive;
        self.showing_ = false;  // before the result is heard: its handler may resume the match
        // Only a video watched to the end earns the reward. A copy of the name: the handler may
        // show another video, which sets new names.
        const std::string name = result == VideoResult::Finished ? self.successCallback : self.errorCallback;
        self.GetGameObject().SendMessage(name, {}, SendMessageOptions::RequireReceiver);
    });
}

void RewardedAdManager::OnDestroy() { *self_ = nullptr; }

}  // namespace kestrava
