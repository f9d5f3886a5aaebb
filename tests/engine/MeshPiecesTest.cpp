#include "engine/MeshPieces.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <map>
#include <tuple>

#include "engine/MeshBuilder.h"

namespace kestrava {
namespace {

using Corner = std::tuple<float, float, float>;
using Corners = std::array<Corner, 3>;

// Each triangle by its three corners in their order, counted.
std::map<Corners, int> TrianglesOf(const std::vector<MeshVertex>& vertices) {
    std::map<Corners, int> triangles;
    for (std::size_t i = 0; i + 2 < vertices.size(); i += 3) {
        Corners c;
        for (std::size_t k = 0; k < 3; ++k) {
            const float* p = vertices[i + k].position;
            c[k] = {p[0], p[1], p[2]};
        }
        ++triangles[c];
    }
    return triangles;
}

// Two crowds of boxes far apart, and a ground wide enough to reach both.
std::vector<MeshVertex> TwoCrowdsOnAGround() {
    MeshBuilder m;
    m.Annulus(0.0f, 0.0f, 100.0f, 12, Color::White(), Color::White());
    for (int i = 0; i < 60; ++i) {
        const float x = static_cast<float>(i % 10) * 0.5f;
        const float z = static_cast<float>(i / 10) * 0.5f;
        m.Box({40.0f + x, 0.5f, z}, {0.3f, 0.5f, 0.3f}, Color::White());
        m.Box({-40.0f - x, 0.5f, z}, {0.3f, 0.5f, 0.3f}, Color::White());
    }
    return m.Vertices();
}

TEST(MeshPieces, KeepEveryTriangleOnceInPiecesOfNearbyTriangles) {
    std::vector<MeshVertex> vertices = TwoCrowdsOnAGround();
    const std::map<Corners, int> before = TrianglesOf(vertices);
    const std::size_t count = vertices.size();
    const std::vector<MeshPiece> pieces = SplitIntoPieces(vertices, 300);

    ASSERT_EQ(vertices.size(), count);
    EXPECT_EQ(TrianglesOf(vertices), before);  // the same triangles, each wound as it was
    ASSERT_FALSE(pieces.empty());
    std::size_t next = 0;
    for (const MeshPiece& piece : pieces) {
        EXPECT_EQ(piece.first, next);  // the pieces follow one another through the whole mesh
        EXPECT_LE(piece.count, 300u);
        EXPECT_EQ(piece.count % 3, 0u);
        next = piece.first + piece.count;
        for (std::size_t i = piece.first; i < next; ++i) {
            const float* p = vertices[i].position;
            EXPECT_TRUE(p[0] >= piece.least.x && p[0] <= piece.most.x && p[1] >= piece.least.y &&
                        p[1] <= piece.most.y && p[2] >= piece.least.z && p[2] <= piece.most.z);
        }
    }
    EXPECT_EQ(next, count);
    // The ground's wide triangles come first, on their own; after them no piece holds boxes of
    // both crowds.
    EXPECT_GT(pieces.front().most.x - pieces.front().least.x, 100.0f);
    for (std::size_t i = 1; i < pieces.size(); ++i) {
        EXPECT_TRUE(pieces[i].least.x > 0.0f || pieces[i].most.x < 0.0f) << "piece " << i;
    }
}

TEST(MeshPieces, LeaveAMeshOfBrokenTrianglesAsItIs) {
    MeshBuilder m;
    m.Box({0.0f, 0.0f, 0.0f}, {1.0f, 1.0f, 1.0f}, Color::White());
    std::vector<MeshVertex> vertices = m.Vertices();
    vertices.pop_back();
    const std::vector<MeshVertex> before = vertices;
    EXPECT_TRUE(SplitIntoPieces(vertices, 6).empty());
    EXPECT_EQ(vertices.size(), before.size());
}

}  // namespace
}  // namespace kestrava
