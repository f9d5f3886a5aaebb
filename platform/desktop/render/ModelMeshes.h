#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <unordered_map>

#include "platform/desktop/render/GpuMesh.h"

namespace kestrava {

class Model;
class ModelLibrary;

// The game's models on the GPU: one vertex buffer per model of a ModelLibrary, made when the
// world hands over a library the meshes do not hold yet.
class ModelMeshes {
public:
    // Whether the meshes hold `library` as it is now (the same library, nothing added since).
    bool Holds(const ModelLibrary& library) const;
    // Uploads every model of `library`, replacing what was held.
    void Build(const ModelLibrary& library);
    // The model's mesh; null for a model of another library.
    const GpuMesh* Find(const Model& model) const;

    // The most vertices in one piece of a model uploaded in pieces.
    static constexpr std::size_t PieceVertices = 1536;

private:
    std::unordered_map<const Model*, std::unique_ptr<GpuMesh>> meshes_;
    const ModelLibrary* library_ = nullptr;
    std::uint64_t version_ = 0;
};

}  // namespace kestrava
