#include "platform/desktop/render/ModelMeshes.h"

#include <string>

#include "engine/MeshPieces.h"
#include "engine/ModelLibrary.h"

namespace kestrava {

bool ModelMeshes::Holds(const ModelLibrary& library) const {
    return library_ == &library && version_ == library.Version();
}

void ModelMeshes::Build(const ModelLibrary& library) {
    library_ = &library;
    version_ = library.Version();
    meshes_.clear();
    for (const std::string& name : library.Names()) {
        const Model* model = library.Find(name);
        auto mesh = std::make_unique<GpuMesh>();
        if (model->PartCount() == 0 && model->Vertices().size() > 2 * PieceVertices) {
            // A large unjointed model (the arena with its stands and hills) goes up in pieces
            // of nearby triangles, so that a camera draws only those it may see.
            std::vector<MeshVertex> vertices = model->Vertices();
            std::vector<MeshPiece> pieces = SplitIntoPieces(vertices, PieceVertices);
            mesh->Upload(vertices);
            mesh->SetPieces(std::move(pieces));
        } else {
            mesh->Upload(model->Vertices());
        }
        meshes_.emplace(model, std::move(mesh));
    }
}

const GpuMesh* ModelMeshes::Find(const Model& model) const {
    const auto found = meshes_.find(&model);
    return found == meshes_.end() ? nullptr : found->second.get();
}

}  // namespace kestrava
