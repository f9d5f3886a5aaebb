#include "scenes/Scenes.h"

#include <string>

#include "engine/AudioDevice.h"
#include "engine/World.h"
#include "save/SceneNames.h"
#include "scenes/AchievementsScene.h"
#include "scenes/InfoScene.h"
#include "scenes/LoadingScene.h"
#include "scenes/MatchScene.h"
#include "scenes/MenuScene.h"
#include "scenes/SplashScene.h"
#include "scenes/models/GameModels.h"
#include "scenes/pictures/GamePictures.h"
#include "scenes/sounds/GameSounds.h"

namespace kestrava {

void RegisterScenes(World& world) {
    // The scenes name their sounds; the game makes them and gives them to the world's sound output.
    RegisterGameSounds(world.Audio().Clips());
    // And their pictures and models, made once for every world.
    world.SetPictures(GamePictures());
    world.SetModels(GameModels());
    SceneManager& scenes = world.Scenes();
    scenes.Register(std::string(FirstScene), BuildSplashScene);
    scenes.Register(std::string(SceneNames::Loading), BuildLoadingScene);
    scenes.Register(std::string(SceneNames::Menu), BuildMenuScene);
    scenes.Register(std::string(SceneNames::Info), BuildInfoScene);
    scenes.Register(std::string(SceneNames::Game), BuildGameScene);
    scenes.Register(std::string(SceneNames::Endless), BuildEndlessScene);
    scenes.Register(std::string(SceneNames::Achievements), BuildAchievementsScene);
}

}  // namespace kestrava
