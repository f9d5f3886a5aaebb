#include "platform/desktop/render/GpuMesh.h"

#include <cstdint>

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
        glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, Offset(offsetof(MeshVertex, position)));
        glEnableVertexAttribArray(1);
        glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, stride, Offset(offsetof(MeshVertex, normal)));
        glEnableVertexAttribArray(2);
        glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, stride, Offset(offsetof(MeshVertex, color)));
    } else {
        glBindVertexArray(vao_);
        glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    }
    count_ = vertices.size();
    const auto bytes = static_cast<GLsizeiptr>(vertices.size() * sizeof(MeshVertex));
    if (stream && vertices.size() <= capacity_) {
        // Refill in place: a stream buffer keeps its storage, no reallocation per frame.
        glBufferSubData(GL_ARRAY_BUFFER, 0, bytes, vertices.data());
    } else {
        capacity_ = stream ? vertices.size() * 2 + 64 : vertices.size();
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(capacity_ * sizeof(MeshVertex)), nullptr,
                     stream ? GL_STREAM_DRAW : GL_STATIC_DRAW);
        glBufferSubData(GL_ARRAY_BUFFER, 0, bytes, vertices.data());
    }
    glBindVertexArray(0);
}

void GpuMesh::Draw(std::size_t first, std::size_t count) const {
    if (vao_ == 0 || count == 0) {
        return;
    }
    glBindVertexArray(vao_);
    glDrawArrays(GL_TRIANGLES, static_cast<GLint>(first), static_cast<GLsizei>(count));
}

}  // namespace kestrava
