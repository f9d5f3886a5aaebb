/*
 * Collects a figure's parts into one mesh and works out where each part goes for a pose. BeginPart
 * closes the part before it by vertex count, and Finish closes the last one and uploads, so
 * geometry has to be added between those calls. PartMatrices then gives a matrix per part, and
 * DrawPart draws that part's slice.
 */
#include "platform/desktop/render/FigureModel.h"

#include <algorithm>
#include <utility>

namespace kestrava {

void FigureModel::BeginPart(std::string name, Vec3 restPosition, Quat restRotation,
                            std::string_view hangsFrom) {
    ClosePart();
    Part part;
    part.name = std::move(name);
    part.restPosition = restPosition;
    part.restRotation = restRotation;
    part.rest = Matrix4::TRS(restPosition, restRotation, Vec3::One());
    part.inverseRest = Matrix4::Rotation(Inverse(restRotation)) * Matrix4::Translation(-restPosition);
    // The index this part is about to get, which marks it as having no parent.
    part.parent = parts_.size();
    if (!hangsFrom.empty()) {
        part.parent = FindPart(hangsFrom);
        if (part.parent == parts_.size()) {
            part.parent = parts_.size();  // an unknown parent: the part stands alone
        }
    }
    part.first = builder_.Count();
    parts_.push_back(std::move(part));
}

void FigureModel::ClosePart() {
    if (!parts_.empty()) {
        parts_.back().count = builder_.Count() - parts_.back().first;
    }
}

void FigureModel::Finish() {
    ClosePart();
    mesh_.Upload(builder_.Vertices());
}

std::size_t FigureModel::FindPart(std::string_view name) const {
    for (std::size_t i = 0; i < parts_.size(); ++i) {
        if (parts_[i].name == name) {
            return i;
        }
    }
    return parts_.size();
}

void FigureModel::PartMatrices(const std::vector<PartPose>& pose, std::vector<Matrix4>& out) const {
    out.resize(parts_.size());
    for (std::size_t i = 0; i < parts_.size(); ++i) {
        const Part& part = parts_[i];
        const PartPose* keyed = nullptr;
        for (const PartPose& candidate : pose) {
            if (candidate.part == part.name) {
                keyed = &candidate;
                break;
            }
        }
        // A part with any keyed channel is placed directly in model space and ignores its parent;
        // unkeyed channels take the rest position, rest rotation or unit scale.
        if (keyed && (keyed->position || keyed->rotation || keyed->scale)) {
            out[i] =
                Matrix4::TRS(keyed->position.value_or(part.restPosition),
                             keyed->rotation.value_or(part.restRotation), keyed->scale.value_or(Vec3::One()));
        } else if (part.parent != i) {
            // Where the parent has moved from its rest pose, the part goes along.
            const Part& parent = parts_[part.parent];
            // The parent was begun earlier, so its lower index means its matrix is already
            // computed in this loop. With the parent at rest, the first two factors cancel and
            // leave part.rest.
            out[i] = out[part.parent] * parent.inverseRest * part.rest;
            if (part.stands && part.restPosition.y > 0.0f) {
                const float height = out[i].MultiplyPoint(Vec3::Zero()).y;
                if (height < part.restPosition.y) {
                    // A rest height of 1.0 carried down to 0.7 gives a y scale of 0.7. The minimum
                    // of 0.2 stops the part from flattening or flipping when its origin reaches
                    // the ground or goes below.
                    const float squash = std::max(0.2f, height / part.restPosition.y);
                    out[i] = out[i] * Matrix4::Scaling({1.0f, squash, 1.0f});
                }
            }
        } else {
            out[i] = part.rest;
        }
    }
}

void FigureModel::DrawPart(std::size_t index) const {
    if (index < parts_.size()) {
        mesh_.Draw(parts_[index].first, parts_[index].count);
    }
}

}  // namespace kestrava
