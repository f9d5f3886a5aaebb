#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Math.h"

// Key poses of a clip, for the renderer: named parts of a model (the spear, a leg) each keyed in
// position, rotation and scale at times of the clip. A part may key only some channels; a
// channel it never keys is left to the model's rest pose.
namespace kestrava {

struct Vec3Key {
    float time = 0.0f;  // seconds into the clip
    Vec3 value;
};

struct QuatKey {
    float time = 0.0f;  // seconds into the clip
    Quat value;
};

// One part's keys, each channel sorted by time.
struct PartTrack {
    std::string part;
    std::vector<Vec3Key> position;  // local position
    std::vector<QuatKey> rotation;  // local rotation; interpolates along the shorter arc
    std::vector<Vec3Key> scale;     // local scale
};

// One part's pose at a moment; a channel the part does not key is empty.
struct PartPose {
    std::string_view part;  // refers to the track's name
    std::optional<Vec3> position;
    std::optional<Quat> rotation;
    std::optional<Vec3> scale;
    // A turn on top of the pose, about the part's own origin (an overlay's look or snarl).
    std::optional<Quat> turn;
};

// Samples every track at `time` seconds of a clip `length` seconds long, into `out` (one entry
// per track, in track order). A looping clip wraps the time and interpolates from its last key
// round to its first; a clip that does not loop holds its first key before it and its last key
// after it. Values between keys are interpolated linearly (rotations spherically).
void SamplePose(std::span<const PartTrack> tracks, double time, float length, bool loop,
                std::vector<PartPose>& out);

// The clip time a pose is drawn at: `time` wrapped into [0, length) for a loop, otherwise
// clamped to [0, length].
double PoseTime(double time, float length, bool loop);

}  // namespace kestrava
