/*
 * Goes through the world's objects once and looks up the picture and model names their components
 * hold, adding a sentence to one list for each name that is not found. Two local helpers do the
 * lookups and word the faults; the loop picks which fields go to which helper. The world is only
 * read, and an object can add several lines.
 */
#include "engine/DrawableCheck.h"

#include "engine/Figure.h"
#include "engine/GameObject.h"
#include "engine/MeshRenderer.h"
#include "engine/ModelLibrary.h"
#include "engine/PictureLibrary.h"
#include "engine/SkyDome.h"
#include "engine/World.h"
#include "engine/ui/Image.h"

namespace kestrava {

std::vector<std::string> UnknownDrawables(const World& world) {
    std::vector<std::string> faults;
    const PictureLibrary& pictures = world.Pictures();
    // An empty picture name is no fault: it stands for having no picture.
    auto picture = [&](const GameObject& object, std::string_view what, const std::string& name) {
        if (!name.empty() && !pictures.Has(name)) {
            faults.push_back(std::string(what) + " of '" + object.name + "' names the picture '" + name +
                             "', which is not among the game's pictures");
        }
    };
    const ModelLibrary& models = world.Models();
    // Unlike a picture, a model must be named: an empty name is looked up like the others.
    auto model = [&](const GameObject& object, std::string_view what, const std::string& name) {
        if (!models.Has(name)) {
            faults.push_back(std::string(what) + " of '" + object.name + "' names the model '" + name +
                             "', which is not among the game's models");
        }
    };
    for (const auto& owned : world.Objects()) {
        const GameObject& object = *owned;
        // Only destroyed objects are passed over; whether an object is active is not asked.
        if (object.IsDestroyed()) {
            continue;
        }
        if (const Image* image = object.GetComponent<Image>()) {
            picture(object, "The image", image->picture);
        }
        if (const MeshRenderer* renderer = object.GetComponent<MeshRenderer>();
            renderer && renderer->sharedMaterial) {
            picture(object, "The material", renderer->sharedMaterial->mainTexture);
        }
        if (const MeshRenderer* renderer = object.GetComponent<MeshRenderer>()) {
            model(object, "The mesh renderer", renderer->mesh);
        }
        if (const Figure* figure = object.GetComponent<Figure>()) {
            model(object, "The figure", figure->model);
            // Null for an unknown model, which the line above has already reported, so its tip
            // part is not reported as well.
            const Model* found = models.Find(figure->model);
            // A part index equal to the part count means not found: with 4 parts the valid indices
            // are 0 to 3, and 4 is a fault. An empty tip part is not checked.
            if (found && !figure->tipPart.empty() && found->FindPart(figure->tipPart) == found->PartCount()) {
                faults.push_back("The figure of '" + object.name + "' leads with the part '" +
                                 figure->tipPart + "', which the model '" + figure->model +
                                 "' does not have");
            }
        }
        if (const SkyDome* dome = object.GetComponent<SkyDome>()) {
            model(object, "The sky dome", dome->model);
        }
    }
    return faults;
}

}  // namespace kestrava
