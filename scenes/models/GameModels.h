#pragma once

#include <memory>

namespace kestrava {

class ModelLibrary;

// Every model of the game: the one place where each screen's model builders are called.
void AddGameModels(ModelLibrary& library);
// The game's models, built once on first use and shared by every world of the run (the worlds
// hold them as World::Models()).
std::shared_ptr<const ModelLibrary> GameModels();

}  // namespace kestrava
