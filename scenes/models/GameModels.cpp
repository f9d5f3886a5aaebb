/*
 * Gathers the models of all the builders into one library and hands out the same read-only copy on
 * every request.
 */
#include "scenes/models/GameModels.h"

#include "engine/ModelLibrary.h"
#include "scenes/models/ArenaModel.h"
#include "scenes/models/BasicMeshes.h"
#include "scenes/models/FighterFigures.h"

namespace kestrava {

void AddGameModels(ModelLibrary& library) {
    library.Add(BuildHeroFigure());
    library.Add(BuildTigerFigure());
    library.Add(BuildArena());
    library.Add(BuildSky());
    AddBasicMeshes(library);
}

std::shared_ptr<const ModelLibrary> GameModels() {
    // The language runs this initialiser once, even if threads race; the const pointer keeps
    // callers from adding models later.
    static const std::shared_ptr<const ModelLibrary> models = [] {
        auto library = std::make_shared<ModelLibrary>();
        AddGameModels(*library);
        return library;
    }();
    return models;
}

}  // namespace kestrava
