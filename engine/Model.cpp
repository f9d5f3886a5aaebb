/*
 * Cuts one growing vertex list into rigid parts and turns an animation pose into one matrix per
 * part. BeginPart notes the builder's count as the part's start, and the next BeginPart or Finish
 * sets its length, so Finish has to follow the last geometry. PartMatrices then places the parts
 * in the order they were begun.
 */
#include "engine/Model.h"

#include <algorithm>
#include <utility>

namespace kestrava {

void Model::BeginPart(std::string partName, Vec3 restPosition, Quat restRotation,
                      std::string_view hangsFrom) {
    // Comes before the push below, because ClosePart measures whichever part is last: one that
    // starts at vertex 12 with 36 built gets a count of 24.
    ClosePart();
    Part part;
    part.name = std::move(partName);
    part.restPosition = restPosition;
    part.restRotation = restRotation;
    part.rest = Matrix4::TRS(restPosition, restRotation, Vec3::One());
    part.inverseRest = Matrix4::Rotation(Inverse(restRotation)) * Matrix4::Translation(-restPosition);
    // The index this part is about to take, which marks it as its own parent; FindPart returns the
    // same number when it finds nothing.
    part.parent = parts_.size();
    if (!hangsFrom.empty()) {
        part.parent = FindPart(hangsFrom);  // an unknown parent leaves the part standing alone
    }
    part.first = builder_.Count();
    parts_.push_back(std::move(part));
}

void Model::ClosePart() {
    if (!parts_.empty()) {
        parts_.back().count = builder_.Count() - parts_.back().first;
    }
}

void Model::Finish() { ClosePart(); }

std::size_t Model::FindPart(std::string_view partName) const {
    for (std::size_t i = 0; i < parts_.size(); ++i) {
        if (parts_[i].name == partName) {
            return i;
        }
    }
    return parts_.size();
}

std::string Model::Fault() const {
    if (name.empty()) {
        return "it has no name";
    }
    // Zero is tested apart because 0 % 3 is 0 and would pass as whole triangles.
    if (builder_.Count() == 0 || builder_.Count() % 3 != 0) {
        return "it has " + std::to_string(builder_.Count()) + " vertices, not whole triangles";
    }
    return "";
}

void Model::PartMatrices(const std::vector<PartPose>& pose, std::vector<Matrix4>& out) const {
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
        // A keyed part is placed in model space and does not follow its parent; channels left out
        // take the rest values. An entry with only a turn falls through to the branches below.
        if (keyed && (keyed->position || keyed->rotation || keyed->scale)) {
            out[i] =
                Matrix4::TRS(keyed->position.value_or(part.restPosition),
                             keyed->rotation.value_or(part.restRotation), keyed->scale.value_or(Vec3::One()));
        } else if (part.parent != i) {
            // Where the parent has moved from its rest pose, the part goes along.
            const Part& parent = parts_[part.parent];
            // FindPart sees only parts begun earlier, so the parent's matrix is already final
            // here, its turn included.
            out[i] = out[part.parent] * parent.inverseRest * part.rest;
            if (part.stands && part.restPosition.y > 0.0f) {
                const float height = out[i].MultiplyPoint(Vec3::Zero()).y;
                if (height < part.restPosition.y) {
                    // A leg resting at height 1.0 and carried down to 0.6 is scaled to 0.6 along
                    // its own y axis. The 0.2 floor also covers a height at or below zero, which
                    // would flatten or flip it.
                    const float squash = std::max(0.2f, height / part.restPosition.y);
                    out[i] = out[i] * Matrix4::Scaling({1.0f, squash, 1.0f});
                }
            }
        } else {
            out[i] = part.rest;
        }
        if (keyed && keyed->turn) {
            // An overlay's turn, about the part's own origin; the parts hanging from it go along.
            out[i] = out[i] * Matrix4::Rotation(*keyed->turn);
        }
    }
}

}  // namespace kestrava
