#include "scenes/Scenes.h"

#include <algorithm>
#include <array>
#include <string>
#include <vector>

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

namespace {

struct SceneEntry {
    std::string_view name;
    void (*build)(World&);
};

// Every scene the game has, by name: what RegisterScenes registers and what a program may ask for.
constexpr std::array Entries{
    SceneEntry{FirstScene, BuildSplashScene},
    SceneEntry{SceneNames::Loading, BuildLoadingScene},
    SceneEntry{SceneNames::Menu, BuildMenuScene},
    SceneEntry{SceneNames::Info, BuildInfoScene},
    SceneEntry{SceneNames::Game, BuildGameScene},
    SceneEntry{SceneNames::Endless, BuildEndlessScene},
    SceneEntry{SceneNames::Achievements, BuildAchievementsScene},
};

}  // namespace

void RegisterScenes(World& world) {
    // The scenes name their sounds; the game makes them and gives them to the world's sound output.
    RegisterGameSounds(world.Audio().Clips());
    // And their pictures and models, made once for every world.
    world.SetPictures(GamePictures());
    world.SetModels(GameModels());
    SceneManager& scenes = world.Scenes();
    for (const SceneEntry& entry : Entries) {
        scenes.Register(std::string(entry.name), entry.build);
    }
}

std::vector<std::string> GameSceneNames() {
    std::vector<std::string> names;
    for (const SceneEntry& entry : Entries) {
        names.emplace_back(entry.name);
    }
    std::sort(names.begin(), names.end());
    return names;
}

bool IsSceneOfTheGame(std::string_view name) {
    return std::any_of(Entries.begin(), Entries.end(),
                       [&](const SceneEntry& entry) { return entry.name == name; });
}

}  // namespace kestrava
