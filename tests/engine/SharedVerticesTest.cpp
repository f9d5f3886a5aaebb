#include "engine/SharedVertices.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

#include "engine/MeshBuilder.h"

namespace kestrava {
namespace {

bool SameBits(const MeshVertex& a, const MeshVertex& b) { return std::memcmp(&a, &b, sizeof a) == 0; }

// What a draw by the indices gives back must be the list as it came, vertex for vertex.
void ExpectTheSameList(const std::vector<MeshVertex>& list, const SharedVertices& shared) {
    ASSERT_EQ(shared.indices.size(), list.size());
    for (std::size_t i = 0; i < list.size(); ++i) {
        ASSERT_LT(shared.indices[i], shared.vertices.size()) << i;
        EXPECT_TRUE(SameBits(shared.vertices[shared.indices[i]], list[i])) << "vertex " << i;
    }
    for (std::size_t a = 0; a < shared.vertices.size(); ++a) {
        for (std::size_t b = a + 1; b < shared.vertices.size(); ++b) {
            EXPECT_FALSE(SameBits(shared.vertices[a], shared.vertices[b])) << a << " and " << b << " are kept twice";
        }
    }
}

TEST(SharedVertices, KeepsEachCornerOfAFaceOnceAndDrawsTheSameTriangles) {
    MeshBuilder boxes;
    boxes.Box({0.0f, 0.5f, 0.0f}, {1.0f, 1.0f, 1.0f}, Color::White());
    // The same box again, and one turned and of another colour: only the first is shared whole.
    boxes.Box({0.0f, 0.5f, 0.0f}, {1.0f, 1.0f, 1.0f}, Color::White());
    boxes.Box({0.0f, 0.5f, 0.0f}, {0.3f, 0.5f, 0.2f}, {1.0f, 0.0f, 0.0f, 1.0f},
              Quat::AngleAxis(37.0f, Vec3::Up()));
    const SharedVertices shared = ShareEqualVertices(boxes.Vertices());
    ExpectTheSameList(boxes.Vertices(), shared);
    // Four corners to a face, each face with its own normal: a turned box's two triangles of a
    // face share theirs too.
    EXPECT_EQ(shared.vertices.size(), 24u * 2);
    EXPECT_EQ(shared.indices[0], 0u);  // the vertices keep the order they first came in

    // A ring on the ground, a cone and a ball: whatever the shapes, the same list comes back.
    MeshBuilder shapes;
    shapes.Annulus(0.0f, 1.0f, 2.0f, 8, Color::White(), Color::Black());
    shapes.Cylinder({0.0f, 0.0f, 0.0f}, {0.3f, 1.0f, 0.1f}, 0.5f, 0.0f, 7, Color::White());
    shapes.Sphere({0.0f, 1.0f, 0.0f}, {0.4f, 0.3f, 0.4f}, 4, 6, Color::White());
    const SharedVertices round = ShareEqualVertices(shapes.Vertices());
    ExpectTheSameList(shapes.Vertices(), round);
    // The ring's 16 corners (and two again where it closes, a hair apart) instead of 48.
    MeshBuilder ring;
    ring.Annulus(0.0f, 1.0f, 2.0f, 8, Color::White(), Color::Black());
    EXPECT_LE(ShareEqualVertices(ring.Vertices()).vertices.size(), 18u);
}

TEST(SharedVertices, TellsApartWhatDrawsDifferently) {
    // A hair's difference in any field, and a zero of either sign, draw differently or may:
    // none of them is merged. Nothing at all gives nothing.
    MeshVertex base{{1.0f, 2.0f, 3.0f}, {0.0f, 1.0f, 0.0f}, {0.5f, 0.5f, 0.5f, 1.0f}};
    std::vector<MeshVertex> list{base};
    for (std::size_t field = 0; field < 10; ++field) {
        float fields[10];
        static_assert(sizeof fields == sizeof(MeshVertex));
        std::memcpy(fields, &base, sizeof fields);
        fields[field] = std::nextafter(fields[field], 10.0f);
        MeshVertex v;
        std::memcpy(&v, fields, sizeof v);
        list.push_back(v);
    }
    MeshVertex zero = base;
    zero.normal[0] = -0.0f;
    list.push_back(zero);
    list.push_back(base);
    const SharedVertices shared = ShareEqualVertices(list);
    ExpectTheSameList(list, shared);
    EXPECT_EQ(shared.vertices.size(), list.size() - 1);
    EXPECT_EQ(shared.indices.back(), 0u);
    EXPECT_TRUE(ShareEqualVertices({}).vertices.empty());
}

}  // namespace
}  // namespace kestrava
