#include "platform/desktop/render/ModelMeshes.h"

#include <string>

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
        mesh->Upload(model->Vertices());
        meshes_.emplace(model, std::move(mesh));
    }
}

const GpuMesh* ModelMeshes::Find(const Model& model) const {
    const auto found = meshes_.find(&model);
    return found == meshes_.end() ? nullptr : found->second.get();
}

}  // namespace kestrava
