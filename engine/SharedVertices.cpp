/*
 * Indexes a vertex list in one pass, with a hash map from each vertex's bits to its place in the
 * output.
 */
#include "engine/SharedVertices.h"

#include <cstring>
#include <unordered_map>

namespace kestrava {

namespace {

// A vertex's bits, compared and hashed whole: two vertices that draw the same are equal.
struct Bits {
    std::uint32_t words[sizeof(MeshVertex) / sizeof(std::uint32_t)];
    // By bits, 0.0 and -0.0 differ, so equality agrees with the hash.
    bool operator==(const Bits& other) const { return std::memcmp(words, other.words, sizeof words) == 0; }
};
// Fails if the vertex size is not a whole number of words, when the copy would miss its last
// bytes.
static_assert(sizeof(Bits) == sizeof(MeshVertex));

struct HashBits {
    std::size_t operator()(const Bits& bits) const {
        std::uint64_t hash = 1469598103934665603ull;  // FNV-1a over the words
        for (const std::uint32_t word : bits.words) {
            hash = (hash ^ word) * 1099511628211ull;
        }
        return static_cast<std::size_t>(hash ^ (hash >> 32));
    }
};

}  // namespace

SharedVertices ShareEqualVertices(const std::vector<MeshVertex>& vertices) {
    SharedVertices shared;
    shared.indices.reserve(vertices.size());
    std::unordered_map<Bits, std::uint32_t, HashBits> found;
    found.reserve(vertices.size());
    for (const MeshVertex& vertex : vertices) {
        Bits bits;
        std::memcpy(bits.words, &vertex, sizeof bits.words);
        // An equal vertex already in the map keeps its first index: A, B, A gives vertices A, B
        // and indices 0, 1, 0.
        const auto [at, added] = found.emplace(bits, static_cast<std::uint32_t>(shared.vertices.size()));
        if (added) {
            shared.vertices.push_back(vertex);
        }
        shared.indices.push_back(at->second);
    }
    return shared;
}

}  // namespace kestrava
