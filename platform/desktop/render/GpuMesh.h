#pragma once

#include <cstddef>
#include <vector>

#include "engine/MeshBuilder.h"
#include "engine/MeshPieces.h"
#include "platform/desktop/render/Gl.h"

namespace kestrava {

// A vertex array of MeshVertex triangles on the GPU. Static meshes are uploaded once, each equal
// vertex once and the triangles as indices (ShareEqualVertices); a stream mesh (the spear's trail,
// the wind) is refilled every frame into the same buffer as a plain list.
class GpuMesh {
public:
    GpuMesh() = default;
    GpuMesh(const GpuMesh&) = delete;
    GpuMesh& operator=(const GpuMesh&) = delete;
    ~GpuMesh();

    // Replaces the contents; `stream` marks a buffer refilled every frame.
    void Upload(const std::vector<MeshVertex>& vertices, bool stream = false);
    // Draws vertices [first, first + count) as they were uploaded, as triangles; everything by
    // default.
    void Draw() const { Draw(0, count_); }
    void Draw(std::size_t first, std::size_t count) const;
    std::size_t Count() const { return count_; }
    // The runs of nearby triangles the mesh was uploaded in, when it was split into pieces.
    void SetPieces(std::vector<MeshPiece> pieces) { pieces_ = std::move(pieces); }
    const std::vector<MeshPiece>& Pieces() const { return pieces_; }

private:
    GLuint vao_ = 0;
    GLuint vbo_ = 0;
    GLuint indexBuffer_ = 0;  // a static mesh's indices; 0 for a stream mesh
    std::size_t count_ = 0;
    std::size_t capacity_ = 0;  // vertices the buffer holds room for
    std::vector<MeshPiece> pieces_;
};

}  // namespace kestrava
