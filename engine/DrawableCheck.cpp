#include "engine/DrawableCheck.h"

#include "engine/GameObject.h"
#include "engine/MeshRenderer.h"
#include "engine/PictureLibrary.h"
#include "engine/World.h"
#include "engine/ui/Image.h"

namespace kestrava {

std::vector<std::string> UnknownDrawables(const World& world) {
    std::vector<std::string> faults;
    const PictureLibrary& pictures = world.Pictures();
    auto picture = [&](const GameObject& object, std::string_view what, const std::string& name) {
        if (!name.empty() && !pictures.Has(name)) {
            faults.push_back(std::string(what) + " of '" + object.name + "' names the picture '" + name +
                             "', which is not among the game's pictures");
        }
    };
    for (const auto& owned : world.Objects()) {
        const GameObject& object = *owned;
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
    }
    return faults;
}

}  // namespace kestrava
