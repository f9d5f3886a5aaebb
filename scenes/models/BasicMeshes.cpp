/*
 * Builds five plain meshes through one helper, which makes a named model, lets the given lambda
 * fill its mesh and moves it into the library.
 */
#include "scenes/models/BasicMeshes.h"

#include <string>

#include "engine/ModelLibrary.h"
#include "scenes/models/ModelNames.h"

namespace kestrava {

void AddBasicMeshes(ModelLibrary& library) {
    const Color white = Color::White();
    auto add = [&](std::string_view name, auto&& build) {
        Model model{std::string(name)};
        build(model.Mesh());
        library.Add(std::move(model));
    };
    add(ModelNames::Plane, [&](MeshBuilder& m) {
        // The corner order decides the facing: the first edge (+z) crossed with the next (+x)
        // gives +y, up.
        m.Quad({-5.0f, 0.0f, -5.0f}, {-5.0f, 0.0f, 5.0f}, {5.0f, 0.0f, 5.0f}, {5.0f, 0.0f, -5.0f}, white);
    });
    add(ModelNames::Quad, [&](MeshBuilder& m) {
        m.Quad({-0.5f, -0.5f, 0.0f}, {-0.5f, 0.5f, 0.0f}, {0.5f, 0.5f, 0.0f}, {0.5f, -0.5f, 0.0f}, white);
    });
    add(ModelNames::Cube, [&](MeshBuilder& m) { m.Box(Vec3::Zero(), Vec3::One(), white); });
    // Sphere takes radii where Box takes full sizes, hence the half.
    add(ModelNames::Sphere,
        [&](MeshBuilder& m) { m.Sphere(Vec3::Zero(), Vec3::One() * 0.5f, 8, 12, white); });
    add(ModelNames::Cylinder, [&](MeshBuilder& m) {
        m.Cylinder({0.0f, -1.0f, 0.0f}, {0.0f, 1.0f, 0.0f}, 0.5f, 0.5f, 12, white);
    });
}

}  // namespace kestrava
