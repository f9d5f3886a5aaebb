#pragma once

#include <cstddef>
#include <vector>

#include "engine/Math.h"
#include "engine/MeshBuilder.h"

namespace kestrava {

// A run of a mesh's triangles that lie near one another, with the box that holds them.
struct MeshPiece {
    std::size_t first = 0;  // its first vertex
    std::size_t count = 0;  // its vertices, three a triangle
    Vec3 least;
    Vec3 most;
};

// Orders the triangles of `vertices` so that those near one another come together, in pieces of
// at most `mostVertices` vertices, and returns the pieces in that order; each triangle keeps its
// corners and their order. A renderer can then leave out the pieces a camera cannot see. The
// triangles far larger than a piece (a ground reaching to the hills) go together into a first
// piece of their own, so that they do not make every piece they fall in as large as themselves.
std::vector<MeshPiece> SplitIntoPieces(std::vector<MeshVertex>& vertices, std::size_t mostVertices);

}  // namespace kestrava
