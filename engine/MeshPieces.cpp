/*
 * Reorders a mesh's triangles so that neighbours sit together, and describes each run with its
 * vertex range and bounding box. Triangles are first reduced to small records, the large ones are
 * moved to the front, and the rest are halved again and again by position. Only then are the
 * vertices copied out in the new order and the caller's list replaced. Runs are divided by
 * triangle middles, not corners, so the boxes of neighbouring pieces can overlap.
 */
#include "engine/MeshPieces.h"

#include <algorithm>
#include <cmath>

namespace kestrava {

namespace {

Vec3 At(const MeshVertex& v) { return {v.position[0], v.position[1], v.position[2]}; }

Vec3 Least(Vec3 a, Vec3 b) { return {std::min(a.x, b.x), std::min(a.y, b.y), std::min(a.z, b.z)}; }
Vec3 Most(Vec3 a, Vec3 b) { return {std::max(a.x, b.x), std::max(a.y, b.y), std::max(a.z, b.z)}; }

float Along(Vec3 v, int axis) { return axis == 0 ? v.x : axis == 1 ? v.y : v.z; }

// Stands in for three vertices while sorting, so that only these records move. `first` keeps
// pointing into the input list wherever the record ends up.
struct Triangle {
    std::size_t first = 0;  // its first vertex in the mesh as it came
    Vec3 middle;
    Vec3 least;
    Vec3 most;
};

// Splits triangles [begin, end) at the middle along the longest side of their middles' box
// until each part fits a piece, leaving them in the order of the pieces.
void Split(std::vector<Triangle>& triangles, std::size_t begin, std::size_t end, std::size_t mostTriangles,
           std::vector<std::pair<std::size_t, std::size_t>>& ranges) {
    if (end - begin <= mostTriangles) {
        ranges.emplace_back(begin, end);
        return;
    }
    Vec3 least = triangles[begin].middle;
    Vec3 most = least;
    for (std::size_t i = begin; i < end; ++i) {
        least = Least(least, triangles[i].middle);
        most = Most(most, triangles[i].middle);
    }
    const Vec3 size = most - least;
    // Equal sides favour x, then y.
    const int axis = size.x >= size.y && size.x >= size.z ? 0 : size.y >= size.z ? 1 : 2;
    // Halves by count, not by distance, so crowded and sparse regions both divide evenly: 100
    // triangles with at most 30 a piece become 50 + 50, then four pieces of 25.
    const std::size_t half = begin + (end - begin) / 2;
    // A full sort isn't needed, only that nothing before `half` belongs after it. Equal positions
    // are told apart by `first`, which settles which half each triangle joins even when many
    // middles line up.
    std::nth_element(triangles.begin() + static_cast<std::ptrdiff_t>(begin),
                     triangles.begin() + static_cast<std::ptrdiff_t>(half),
                     triangles.begin() + static_cast<std::ptrdiff_t>(end), [axis](const Triangle& a, const Triangle& b) {
                         const float pa = Along(a.middle, axis);
                         const float pb = Along(b.middle, axis);
                         return pa < pb || (pa == pb && a.first < b.first);
                     });
    Split(triangles, begin, half, mostTriangles, ranges);
    Split(triangles, half, end, mostTriangles, ranges);
}

}  // namespace

std::vector<MeshPiece> SplitIntoPieces(std::vector<MeshVertex>& vertices, std::size_t mostVertices) {
    if (vertices.size() % 3 != 0) {
        return {};  // not whole triangles: left as it is, to be drawn whole
    }
    // Rounds down to whole triangles: 100 vertices allow 33 triangles, or 99 vertices. The floor
    // of 1 matters, because with 0 the loop over the large triangles would not advance and Split
    // would not end.
    const std::size_t mostTriangles = std::max<std::size_t>(mostVertices / 3, 1);
    std::vector<Triangle> triangles;
    triangles.reserve(vertices.size() / 3);
    Vec3 least{0.0f, 0.0f, 0.0f};
    Vec3 most{0.0f, 0.0f, 0.0f};
    for (std::size_t first = 0; first + 3 <= vertices.size(); first += 3) {
        const Vec3 a = At(vertices[first]), b = At(vertices[first + 1]), c = At(vertices[first + 2]);
        Triangle t{first, (a + b + c) / 3.0f, Least(a, Least(b, c)), Most(a, Most(b, c))};
        // The first triangle sets the box; starting from the zero vectors would pull the origin
        // into a mesh that lies far from it.
        least = first == 0 ? t.least : Least(least, t.least);
        most = first == 0 ? t.most : Most(most, t.most);
        triangles.push_back(t);
    }
    if (triangles.empty()) {
        return {};
    }
    // Large: wider than an eighth of the whole mesh.
    const float large = Length(most - least) / 8.0f;
    // Sizes are box diagonals: in a mesh 80 across, a triangle measuring 12 is large and one
    // measuring exactly 10 is not. The large ones keep their input order and are cut into runs by
    // count alone, without regard to place.
    const auto small = std::stable_partition(triangles.begin(), triangles.end(),
                                             [large](const Triangle& t) { return Length(t.most - t.least) > large; });
    std::vector<std::pair<std::size_t, std::size_t>> ranges;
    const auto largeCount = static_cast<std::size_t>(small - triangles.begin());
    for (std::size_t begin = 0; begin < largeCount; begin += mostTriangles) {
        ranges.emplace_back(begin, std::min(begin + mostTriangles, largeCount));
    }
    Split(triangles, largeCount, triangles.size(), mostTriangles, ranges);

    std::vector<MeshVertex> ordered;
    ordered.reserve(triangles.size() * 3);
    std::vector<MeshPiece> pieces;
    pieces.reserve(ranges.size());
    for (const auto& [begin, end] : ranges) {
        MeshPiece piece{ordered.size(), (end - begin) * 3, triangles[begin].least, triangles[begin].most};
        for (std::size_t i = begin; i < end; ++i) {
            const Triangle& t = triangles[i];
            piece.least = Least(piece.least, t.least);
            piece.most = Most(piece.most, t.most);
            // Reads the input through `first`, so `vertices` has to stay untouched until the last
            // piece is copied.
            ordered.insert(ordered.end(), vertices.begin() + static_cast<std::ptrdiff_t>(t.first),
                           vertices.begin() + static_cast<std::ptrdiff_t>(t.first + 3));
        }
        pieces.push_back(piece);
    }
    // From here on the pieces' `first` values are valid, as they index the new order and not the
    // old one.
    vertices = std::move(ordered);
    return pieces;
}

}  // namespace kestrava
