#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "engine/AnimationPose.h"
#include "engine/Matrix4.h"
#include "platform/desktop/render/GpuMesh.h"
#include "platform/desktop/render/MeshBuilder.h"

namespace kestrava {

// A figure made of named rigid parts (a torso, a spear, a leg), each a piece of one mesh. The
// key poses of an animation clip place the parts in the model's space; a part the clip does
// not key keeps its rest pose, carried along by the part it hangs from (a head rides on the
// torso's roll) when it has one.
class FigureModel {
public:
    // Starts a part: its name as the clips key it, its rest pose in model space, and the part
    // it hangs from ("" for none; it must have been added before). Geometry added to `Mesh()`
    // until the next part, in coordinates about the part's own origin, belongs to it.
    void BeginPart(std::string name, Vec3 restPosition, Quat restRotation = Quat::Identity(),
                   std::string_view hangsFrom = {});
    // Marks the current part as a leg that stands on the ground: when its parent carries it below
    // its rest height (a crouch), it is squashed to keep its foot on the floor rather than sink.
    void StandsOnGround() { parts_.back().stands = true; }
    MeshBuilder& Mesh() { return builder_; }
    // Uploads the mesh; the figure can be drawn from then on.
    void Finish();

    // Each part's model-space matrix for `pose` (as Animator::SamplePose gives it), in part order.
    void PartMatrices(const std::vector<PartPose>& pose, std::vector<Matrix4>& out) const;
    // Draws part `index` with the mesh bound by the caller's shader.
    void DrawPart(std::size_t index) const;
    std::size_t PartCount() const { return parts_.size(); }
    // The index of part `name`, or PartCount() when there is none.
    std::size_t FindPart(std::string_view name) const;

private:
    struct Part {
        std::string name;
        Vec3 restPosition;
        Quat restRotation;
        Matrix4 rest;            // the rest pose as a matrix
        Matrix4 inverseRest;     // its inverse, for carrying children along
        std::size_t parent = 0;  // index of the part it hangs from, or the part's own index
        bool stands = false;     // a leg that keeps its foot on the ground
        std::size_t first = 0;   // its vertices in the mesh
        std::size_t count = 0;
    };

    void ClosePart();

    std::vector<Part> parts_;
    MeshBuilder builder_;
    GpuMesh mesh_;
};

}  // namespace kestrava
