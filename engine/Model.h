#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "engine/AnimationPose.h"
#include "engine/Matrix4.h"
#include "engine/MeshBuilder.h"

namespace kestrava {

// A model the game built, kept on the CPU: vertex-coloured triangles in the model's space, made
// of named rigid parts (a torso, a spear, a leg), each a run of the vertices. The key poses of an
// animation clip place the parts; a part the clip does not key keeps its rest pose, carried
// along by the part it hangs from (a head rides on the torso's roll) when it has one. A model
// of one piece (the arena, a cube) has no parts and is drawn whole.
class Model {
public:
    // One rigid part and its run of vertices.
    struct Part {
        std::string name;
        Vec3 restPosition;
        Quat restRotation;
        Matrix4 rest;            // the rest pose as a matrix
        Matrix4 inverseRest;     // its inverse, for carrying children along
        std::size_t parent = 0;  // index of the part it hangs from, or the part's own index
        bool stands = false;     // a leg that keeps its foot on the ground
        std::size_t first = 0;   // its vertices
        std::size_t count = 0;
    };

    Model() = default;
    explicit Model(std::string modelName) : name(std::move(modelName)) {}

    // The model's name in the model library ("Hero").
    std::string name;

    // Starts a part: its name as the clips key it, its rest pose in model space, and the part it
    // hangs from ("" for none; it must have been added before). Geometry added to `Mesh()` until
    // the next part, in coordinates about the part's own origin, belongs to it.
    void BeginPart(std::string partName, Vec3 restPosition, Quat restRotation = Quat::Identity(),
                   std::string_view hangsFrom = {});
    // Marks the current part as a leg that stands on the ground: when its parent carries it below
    // its rest height (a crouch), it is squashed to keep its foot on the floor rather than sink.
    void StandsOnGround() { parts_.back().stands = true; }
    // Where the geometry goes.
    MeshBuilder& Mesh() { return builder_; }
    // Closes the last part; call once the geometry is complete.
    void Finish();

    // Each part's model-space matrix for `pose` (as Animator::SamplePose gives it), in part order.
    void PartMatrices(const std::vector<PartPose>& pose, std::vector<Matrix4>& out) const;
    std::size_t PartCount() const { return parts_.size(); }
    const Part& PartAt(std::size_t index) const { return parts_[index]; }
    // The index of part `partName`, or PartCount() when there is none.
    std::size_t FindPart(std::string_view partName) const;
    const std::vector<MeshVertex>& Vertices() const { return builder_.Vertices(); }

    // What is wrong with the model (no name, no triangles), or "".
    std::string Fault() const;

private:
    void ClosePart();

    std::vector<Part> parts_;
    MeshBuilder builder_;
};

}  // namespace kestrava
