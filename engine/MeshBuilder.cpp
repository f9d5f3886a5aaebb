/*
 * Turns simple solids into a flat list of vertices, three to a triangle with no index list. Each
 * shape works out its corners and hands them to Quad or Triangle, which take the normal from the
 * corner order and append to the shared vertex list. Corner order is therefore what decides which
 * way a face points and how it is lit, so a shape's corners can't be reordered freely. Calls add
 * to what is already there, and one builder can gather several shapes into one mesh.
 */
#include "engine/MeshBuilder.h"

#include <cmath>
#include <numbers>

namespace kestrava {

namespace {

constexpr float TwoPi = 2.0f * std::numbers::pi_v<float>;

// Adding zero turns a zero's minus sign into plus: the same corner met from two faces, one with a
// -0 in its normal, is then the same vertex.
MeshVertex Vertex(Vec3 p, Vec3 n, Color c) {
    return {{p.x + 0.0f, p.y + 0.0f, p.z + 0.0f}, {n.x + 0.0f, n.y + 0.0f, n.z + 0.0f}, {c.r, c.g, c.b, c.a}};
}

// Two unit vectors at right angles to `axis` (and to each other).
void Basis(Vec3 axis, Vec3& u, Vec3& v) {
    // An axis close to vertical is nearly parallel to up, and their cross product would be too
    // short to normalise well, so right steps in. The axis must be a unit vector for the 0.9 test
    // to mean an angle.
    const Vec3 helper = std::fabs(axis.y) < 0.9f ? Vec3::Up() : Vec3::Right();
    u = Normalize(Cross(axis, helper));
    // Already of unit length, since u and the axis are unit vectors at right angles. In this order
    // u × v is −axis, and the windings in Cylinder count on that.
    v = Cross(u, axis);
}

}  // namespace

void MeshBuilder::Triangle(Vec3 a, Vec3 b, Vec3 c, Color color) { Triangle(a, b, c, color, color, color); }

void MeshBuilder::Triangle(Vec3 a, Vec3 b, Vec3 c, Color ca, Color cb, Color cc) {
    // Corners on one line give a zero cross product, so such a triangle is still added but with a
    // zero normal.
    const Vec3 n = Normalize(Cross(b - a, c - a));
    vertices_.push_back(Vertex(a, n, ca));
    vertices_.push_back(Vertex(b, n, cb));
    vertices_.push_back(Vertex(c, n, cc));
}

void MeshBuilder::Quad(Vec3 a, Vec3 b, Vec3 c, Vec3 d, Color color) {
    // Across the diagonals: the face's normal, whichever corner the rounding favours.
    const Vec3 n = Normalize(Cross(c - a, d - b));
    for (const Vec3 p : {a, b, c, a, c, d}) {
        vertices_.push_back(Vertex(p, n, color));
    }
}

void MeshBuilder::Box(Vec3 centre, Vec3 size, Color color, Quat rotation) {
    const Vec3 h = size * 0.5f;
    auto corner = [&](float sx, float sy, float sz) {
        return centre + rotation * Vec3{sx * h.x, sy * h.y, sz * h.z};
    };
    // The digits give the side on x, y and z: 0 is the low one and 1 the high one, before the
    // rotation.
    const Vec3 p000 = corner(-1, -1, -1), p100 = corner(1, -1, -1), p010 = corner(-1, 1, -1),
               p110 = corner(1, 1, -1);
    const Vec3 p001 = corner(-1, -1, 1), p101 = corner(1, -1, 1), p011 = corner(-1, 1, 1),
               p111 = corner(1, 1, 1);
    Quad(p001, p101, p111, p011, color);  // front (+z)
    Quad(p100, p000, p010, p110, color);  // back
    Quad(p101, p100, p110, p111, color);  // right
    Quad(p000, p001, p011, p010, color);  // left
    Quad(p011, p111, p110, p010, color);  // top
    Quad(p000, p100, p101, p001, color);  // bottom
}

void MeshBuilder::Cylinder(Vec3 from, Vec3 to, float radiusFrom, float radiusTo, int sides, Color color) {
    // The two ends must differ: a zero axis makes u and v zero too, and every ring collapses to a
    // point.
    const Vec3 axis = Normalize(to - from);
    Vec3 u, v;
    Basis(axis, u, v);
    for (int i = 0; i < sides; ++i) {
        const float a0 = TwoPi * static_cast<float>(i) / static_cast<float>(sides);
        const float a1 = TwoPi * static_cast<float>(i + 1) / static_cast<float>(sides);
        const Vec3 d0 = u * std::cos(a0) + v * std::sin(a0);
        const Vec3 d1 = u * std::cos(a1) + v * std::sin(a1);
        const Vec3 b0 = from + d0 * radiusFrom, b1 = from + d1 * radiusFrom;
        const Vec3 t0 = to + d0 * radiusTo, t1 = to + d1 * radiusTo;
        // A pointed end has no cap, and its side needs one triangle instead of two, because t0 and
        // t1 both fall on the tip.
        if (radiusTo > 0.0f) {
            Quad(b0, t0, t1, b1, color);
            Triangle(to, t1, t0, color);
        } else {
            Triangle(b0, to, b1, color);
        }
        if (radiusFrom > 0.0f) {
            // Angles run counter-clockwise seen from this end, so the cap faces away from the
            // body; the cap at the other end swaps its rim corners for the same reason.
            Triangle(from, b0, b1, color);
        }
    }
}

void MeshBuilder::Sphere(Vec3 centre, Vec3 radii, int rings, int sides, Color color) {
    auto point = [&](int ring, int side) {
        const float polar = std::numbers::pi_v<float> * static_cast<float>(ring) / static_cast<float>(rings);
        const float azimuth = TwoPi * static_cast<float>(side) / static_cast<float>(sides);
        return centre + Vec3{radii.x * std::sin(polar) * std::cos(azimuth), radii.y * std::cos(polar),
                             radii.z * std::sin(polar) * std::sin(azimuth)};
    };
    for (int r = 0; r < rings; ++r) {
        for (int s = 0; s < sides; ++s) {
            const Vec3 a = point(r, s), b = point(r, s + 1), c = point(r + 1, s + 1), d = point(r + 1, s);
            // Ring 0 is the top pole, where a and b coincide, and ring `rings` is the bottom one,
            // where c and d do; the triangle without area is left out at each. With 4 rings and 6
            // sides that leaves 36 triangles. At least 2 rings are needed, as 1 adds nothing.
            if (r > 0) {
                Triangle(a, b, d, color);
            }
            if (r < rings - 1) {
                Triangle(b, c, d, color);
            }
        }
    }
}

void MeshBuilder::Annulus(float height, float innerRadius, float outerRadius, int sides, Color inner,
                          Color outer) {
    for (int i = 0; i < sides; ++i) {
        const float a0 = TwoPi * static_cast<float>(i) / static_cast<float>(sides);
        const float a1 = TwoPi * static_cast<float>(i + 1) / static_cast<float>(sides);
        // Angle 0 points along +z and grows towards +x, the same sense as a positive turn about
        // up.
        const Vec3 d0{std::sin(a0), 0.0f, std::cos(a0)}, d1{std::sin(a1), 0.0f, std::cos(a1)};
        const Vec3 up{0.0f, height, 0.0f};
        const Vec3 i0 = up + d0 * innerRadius, i1 = up + d1 * innerRadius;
        const Vec3 o0 = up + d0 * outerRadius, o1 = up + d1 * outerRadius;
        // Seen from above, (i0, o0, o1) runs counter-clockwise, so the faces point up.
        Triangle(i0, o0, o1, inner, outer, outer);
        // With no hole i0 and i1 are both the centre, so the first triangle alone fills the slice.
        if (innerRadius > 0.0f) {
            Triangle(i0, o1, i1, inner, outer, inner);
        }
    }
}

}  // namespace kestrava
