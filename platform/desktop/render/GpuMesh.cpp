/*
 * Keeps a triangle list in GPU buffers and draws ranges of it. Upload either stores a static mesh,
 * with equal vertices shared through an index buffer, or refills a streamed one that is drawn
 * straight from its vertices. Whether indexBuffer_ exists tells Draw which of the two it has, and
 * a mesh may change kind from one upload to the next.
 */
#include "platform/desktop/render/GpuMesh.h"

#include <cstdint>

#include "engine/SharedVertices.h"

namespace kestrava {

namespace {

// A byte offset into the bound vertex buffer, as the attribute pointers want it.
// NOLINTNEXTLINE(performance-no-int-to-ptr): GL takes buffer offsets as pointers.
const void* Offset(std::size_t bytes) {
    return reinterpret_cast<const void*>(static_cast<std::uintptr_t>(bytes));
}

}  // namespace

GpuMesh::~GpuMesh() {
    if (vbo_ != 0) {
        glDeleteBuffers(1, &vbo_);
    }
    if (indexBuffer_ != 0) {
        glDeleteBuffers(1, &indexBuffer_);
    }
    if (vao_ != 0) {
        glDeleteVertexArrays(1, &vao_);
    }
}

void GpuMesh::Upload(const std::vector<MeshVertex>& vertices, bool stream) {
    if (vao_ == 0) {
        glGenVertexArrays(1, &vao_);
        glGenBuffers(1, &vbo_);
        glBindVertexArray(vao_);
        glBindBuffer(GL_ARRAY_BUFFER, vbo_);
        const auto stride = static_cast<GLsizei>(sizeof(MeshVertex));
        glEnableVertexAttribArray(0);
        // The vertex array records vbo_ with each attribute, so later uploads refill or resize
        // that same buffer and need not repeat the layout.
        glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, Offset(offsetof(MeshVertex, position)));
        glEnableVertexAttribArray(1);
        glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, stride, Offset(offsetof(MeshVertex, normal)));
        glEnableVertexAttribArray(2);
        glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, stride, Offset(offsetof(MeshVertex, color)));
    } else {
        glBindVertexArray(vao_);
        glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    }
    // The length of the list as given, not the number of vertices kept after sharing.
    count_ = vertices.size();
    if (!stream) {
        const SharedVertices shared = ShareEqualVertices(vertices);
        capacity_ = shared.vertices.size();
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(capacity_ * sizeof(MeshVertex)),
                     shared.vertices.data(), GL_STATIC_DRAW);
        if (indexBuffer_ == 0) {
            glGenBuffers(1, &indexBuffer_);
        }
        // Bound with the vertex array, which keeps it.
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer_);
        glBufferData(GL_ELEMENT_ARRAY_BUFFER,
                     static_cast<GLsizeiptr>(shared.indices.size() * sizeof(std::uint32_t)),
                     shared.indices.data(), GL_STATIC_DRAW);
        // Unbound so that an index buffer bound later for something else is not recorded in this
        // mesh's vertex array.
        glBindVertexArray(0);
        return;
    }
    if (indexBuffer_ != 0) {
        // Static until now: the list is drawn as it comes from here on.
        glDeleteBuffers(1, &indexBuffer_);
        indexBuffer_ = 0;
        // With no capacity left, a list that is not empty takes the allocating branch below, which
        // replaces the static storage.
        capacity_ = 0;
    }
    const auto bytes = static_cast<GLsizeiptr>(vertices.size() * sizeof(MeshVertex));
    if (vertices.size() <= capacity_) {
        // Refill in place: a stream buffer keeps its storage, no reallocation per frame.
        glBufferSubData(GL_ARRAY_BUFFER, 0, bytes, vertices.data());
    } else {
        // Room to grow: 100 vertices reserve 264, so the next reallocation waits for a list longer
        // than that.
        capacity_ = vertices.size() * 2 + 64;
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(capacity_ * sizeof(MeshVertex)), nullptr,
                     GL_STREAM_DRAW);
        glBufferSubData(GL_ARRAY_BUFFER, 0, bytes, vertices.data());
    }
    glBindVertexArray(0);
}

// The range counts indices for a static mesh and vertices for a streamed one. Indices take 4
// bytes, so a first of 6 starts at byte 24. The vertex array stays bound afterwards.
void GpuMesh::Draw(std::size_t first, std::size_t count) const {
    if (vao_ == 0 || count == 0) {
        return;
    }
    glBindVertexArray(vao_);
    if (indexBuffer_ != 0) {
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(count), GL_UNSIGNED_INT,
                       Offset(first * sizeof(std::uint32_t)));
    } else {
        glDrawArrays(GL_TRIANGLES, static_cast<GLint>(first), static_cast<GLsizei>(count));
    }
}

}  // namespace kestrava
