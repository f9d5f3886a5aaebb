/*
 * Gathers the painters of the separate picture sets into one library, built once and then handed
 * out read-only, and names the splash's pictures that can be painted ahead of its first frame.
 */
#include "scenes/pictures/GamePictures.h"

#include "engine/PictureLibrary.h"
#include "scenes/Scenes.h"
#include "scenes/pictures/AchievementPictures.h"
#include "scenes/pictures/FrontendPictures.h"
#include "scenes/pictures/MatchPictures.h"

namespace kestrava {

void AddGamePictures(PictureLibrary& library) {
    // One line per screen's painters.
    AddMatchPictures(library);
    AddAchievementPictures(library);
    AddFrontendPictures(library);
}

std::shared_ptr<const PictureLibrary> GamePictures() {
    // Built on the first call; concurrent first callers wait until the lambda has returned, and
    // all later calls share that one library.
    static const std::shared_ptr<const PictureLibrary> pictures = [] {
        auto library = std::make_shared<PictureLibrary>();
        AddGamePictures(*library);
        return library;
    }();
    return pictures;
}

std::vector<std::string> OpeningPictures(std::string_view scene) {
    if (scene == FirstScene) {
        return {std::string(FrontendPictures::SplashBackground), std::string(FrontendPictures::StudioLogo),
                std::string(FrontendPictures::GameLogo)};
    }
    return {};
}

}  // namespace kestrava
