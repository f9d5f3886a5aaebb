#include "scenes/Scenes.h"

#include <string>

#include "engine/World.h"
#include "save/SceneNames.h"
#include "scenes/LoadingScene.h"
#include "scenes/MatchScene.h"

namespace kestrava {

void RegisterScenes(World& world) {
    SceneManager& scenes = world.Scenes();
    scenes.Register(std::string(SceneNames::Loading), BuildLoadingScene);
    scenes.Register(std::string(SceneNames::Game), BuildGameScene);
    scenes.Register(std::string(SceneNames::Endless), BuildEndlessScene);
}

}  // namespace kestrava
