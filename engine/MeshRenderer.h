#pragma once

#include <memory>
#include <string>

#include "engine/Component.h"
#include "engine/Material.h"

namespace kestrava {

// Draws a mesh on its object with a material. The material is shared: the scene hands the same
// one to every renderer that should look alike, and a change to it shows on all of them.
class MeshRenderer : public Component {
public:
    KESTRAVA_COMPONENT(MeshRenderer)

    // The mesh's name among the game's meshes ("Plane").
    std::string mesh;
    // The material it paints with; null draws nothing.
    std::shared_ptr<Material> sharedMaterial;
};

}  // namespace kestrava
