#pragma once

#include <cstdint>
#include <vector>

#include "engine/MeshBuilder.h"

namespace kestrava {

// A triangle list with its equal vertices kept once: `indices[i]` names the vertex that was i-th.
struct SharedVertices {
    std::vector<MeshVertex> vertices;
    std::vector<std::uint32_t> indices;
};

// Keeps each vertex once however many triangles meet at it, equal meaning the same bits in every
// field, and lists for every vertex as it came the one it became, in the order they came. A flat
// shaded box's 36 corners become 24, four to a face. A software rasteriser shades and fetches a
// vertex once for all the triangles of a draw that name it, so a mesh drawn by the indices costs
// it about a third less before a pixel is painted, and draws the same triangles.
SharedVertices ShareEqualVertices(const std::vector<MeshVertex>& vertices);

}  // namespace kestrava
