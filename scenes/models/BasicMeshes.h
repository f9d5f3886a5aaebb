#pragma once

namespace kestrava {

class ModelLibrary;

// The plain meshes a MeshRenderer can name, white, sized as engines usually make them:
// "Plane" (10 × 10 on the ground, facing up), "Quad" (1 × 1 upright, facing −z), "Cube" (1),
// "Sphere" (diameter 1) and "Cylinder" (diameter 1, height 2). The material's colour tints them.
void AddBasicMeshes(ModelLibrary& library);

}  // namespace kestrava
