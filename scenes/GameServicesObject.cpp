#include "scenes/GameServicesObject.h"

#include <array>
#include <string>

#include "engine/GameObject.h"
#include "engine/World.h"
#include "frontend/SharePanel.h"
#include "scenes/pictures/PictureNames.h"
#include "services/GPG.h"
#include "services/ServiceNames.h"

namespace kestrava {
namespace {

// The six achievements in the order the hero's levels open them, with their ids on the game
// service, as the service's achievements panel lists them.
constexpr std::array<std::array<std::string_view, 2>, 6> Achievements{{
    {"CgkIkestrava_poster1", "The First Poster"},
    {"CgkIkestrava_knife", "The Hunter's Knife"},
    {"CgkIkestrava_spear", "The Golden Spear"},
    {"CgkIkestrava_tiger", "The Tiger's Respect"},
    {"CgkIkestrava_hero", "Hero of the Arena"},
    {"CgkIkestrava_lorry", "The Circus Lorry"},
}};

}  // namespace

GameObject& EnsureGameServicesObject(World& world) {
    if (GameObject* existing = world.FindIncludingInactive(ServiceNames::GameServicesObject)) {
        return *existing;
    }
    GameObject& object = world.CreateObject(std::string(ServiceNames::GameServicesObject));
    GPG& gpg = object.AddComponent<GPG>();
    gpg.LeaderboardId = std::string(ServiceNames::LeaderboardId);
    gpg.PanelPicture = std::string(PictureNames::Panel);
    gpg.ButtonPicture = std::string(PictureNames::Button);
    int level = 1;
    for (const auto& [id, title] : Achievements) {
        gpg.Achievements.push_back({std::string(id), std::string(title), level++});
    }
    object.AddComponent<GameCenter>().leaderboardId = std::string(ServiceNames::LeaderboardId);
    // The share panel of a share sheet with no system sheet lives as long.
    SharePanelHost& share = object.AddComponent<SharePanelHost>();
    share.PanelPicture = gpg.PanelPicture;
    share.ButtonPicture = gpg.ButtonPicture;
    // Kept from the start, not only from its first frame: a scene left at once keeps it too.
    object.DontDestroyOnLoad();
    return object;
}

}  // namespace kestrava
