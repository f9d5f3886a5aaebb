/*
 * Packs the plain shapes into one mesh and draws each as a slice of it. Build notes every shape's
 * name, first vertex and vertex count, then uploads once at the end. Draw searches those ranges by
 * name, so Build has to run first.
 */
#include "platform/desktop/render/BasicMeshes.h"

namespace kestrava {

void BasicMeshes::Build() {
    MeshBuilder m;
    const Color white = Color::White();
    std::size_t index = 0;
    auto add = [&](std::string_view name, auto&& build) {
        const std::size_t first = m.Count();
        build();
        // Nothing checks index against the five slots of ranges_, so another shape needs a larger
        // array.
        ranges_[index++] = {name, first, m.Count() - first};
    };
    add("Plane", [&] {
        m.Quad({-5.0f, 0.0f, -5.0f}, {-5.0f, 0.0f, 5.0f}, {5.0f, 0.0f, 5.0f}, {5.0f, 0.0f, -5.0f}, white);
    });
    add("Quad", [&] {
        m.Quad({-0.5f, -0.5f, 0.0f}, {-0.5f, 0.5f, 0.0f}, {0.5f, 0.5f, 0.0f}, {0.5f, -0.5f, 0.0f}, white);
    });
    add("Cube", [&] { m.Box(Vec3::Zero(), Vec3::One(), white); });
    add("Sphere", [&] { m.Sphere(Vec3::Zero(), Vec3::One() * 0.5f, 8, 12, white); });
    add("Cylinder", [&] { m.Cylinder({0.0f, -1.0f, 0.0f}, {0.0f, 1.0f, 0.0f}, 0.5f, 0.5f, 12, white); });
    mesh_.Upload(m.Vertices());
}

bool BasicMeshes::Draw(std::string_view name) const {
    for (const Range& range : ranges_) {
        if (range.name == name) {
            mesh_.Draw(range.first, range.count);
            return true;
        }
    }
    return false;
}

}  // namespace kestrava
