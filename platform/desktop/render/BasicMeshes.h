#pragma once

#include <cstddef>
#include <string_view>

#include "platform/desktop/render/GpuMesh.h"

namespace kestrava {

// The plain meshes a MeshRenderer can name, white, sized as engines usually make them:
// "Plane" (10 × 10 on the ground, facing up), "Quad" (1 × 1 upright, facing −z), "Cube" (1),
// "Sphere" (diameter 1) and "Cylinder" (diameter 1, height 2). The material's colour tints them.
class BasicMeshes {
public:
    void Build();
    // Draws the mesh called `name`; false (drawing nothing) for a name it does not know.
    bool Draw(std::string_view name) const;

private:
    struct Range {
        std::string_view name;
        std::size_t first = 0;
        std::size_t count = 0;
    };
    GpuMesh mesh_;
    Range ranges_[5];
};

}  // namespace kestrava
