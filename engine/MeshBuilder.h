#pragma once

#include <cstddef>
#include <vector>

#include "engine/Color.h"
#include "engine/Math.h"

namespace kestrava {

// One vertex of a lit, vertex-coloured mesh.
struct MeshVertex {
    float position[3];
    float normal[3];
    float color[4];
};

// Builds low-poly geometry from primitives on the CPU, flat shaded (every face its own normal),
// in the coordinates of whatever part it is for. Everything is added as triangles.
class MeshBuilder {
public:
    // A box of `size` centred on `centre`, turned by `rotation`.
    void Box(Vec3 centre, Vec3 size, Color color, Quat rotation = Quat::Identity());
    // A cylinder (or a cone when one radius is 0) from `from` to `to` with `sides` faces.
    void Cylinder(Vec3 from, Vec3 to, float radiusFrom, float radiusTo, int sides, Color color);
    // A low sphere (`rings` × `sides` faces) of radii `radii` about `centre`.
    void Sphere(Vec3 centre, Vec3 radii, int rings, int sides, Color color);
    // A flat disc ring on the ground plane y = `height`, between two radii, facing up; the
    // colour may differ inside and out.
    void Annulus(float height, float innerRadius, float outerRadius, int sides, Color inner, Color outer);
    // One triangle, its normal from its winding (counter-clockwise seen from the front).
    void Triangle(Vec3 a, Vec3 b, Vec3 c, Color color);
    // The same with a colour per corner.
    void Triangle(Vec3 a, Vec3 b, Vec3 c, Color ca, Color cb, Color cc);
    // Two triangles (a, b, c) and (a, c, d) of one face: both take the face's normal, so that the
    // corners they share are the same vertices (see ShareEqualVertices).
    void Quad(Vec3 a, Vec3 b, Vec3 c, Vec3 d, Color color);

    const std::vector<MeshVertex>& Vertices() const { return vertices_; }
    std::size_t Count() const { return vertices_.size(); }

private:
    std::vector<MeshVertex> vertices_;
};

}  // namespace kestrava
