/*
 * SamplePose turns tracks into one pose each: PoseTime brings the time into the clip, then
 * SampleChannel finds the keys around it in each keyed channel and blends them with Mix, whose
 * overloads let one template serve vectors and quaternions. The poses hold views of the track
 * names, so the tracks must outlive them.
 */
#include "engine/AnimationPose.h"

#include <algorithm>
#include <cmath>

namespace kestrava {
namespace {

Vec3 Mix(Vec3 a, Vec3 b, float u) { return Lerp(a, b, u); }
Quat Mix(Quat a, Quat b, float u) { return Slerp(a, b, u); }

// The channel's value at clip time `t` (already wrapped or clamped); `keys` is not empty.
template <typename Key>
auto SampleChannel(const std::vector<Key>& keys, double t, double length, bool loop) {
    using Value = decltype(keys.front().value);
    if (keys.size() == 1) {
        return keys.front().value;
    }
    // The first key strictly later than `t`, so a time exactly on a key takes that key as the
    // earlier one. The search needs the keys sorted by time.
    auto after = std::upper_bound(keys.begin(), keys.end(), t,
                                  [](double at, const Key& k) { return at < static_cast<double>(k.time); });
    double fromTime = 0.0;
    double toTime = 0.0;
    Value from;
    Value to;
    if (after == keys.begin()) {
        if (!loop) {
            return keys.front().value;
        }
        // Before the first key of a loop: coming round from the last key of the previous pass.
        from = keys.back().value;
        // One length back keeps the span positive: with length 2, keys at 0.5 and 1.5 and `t`
        // 0.25, it runs from -0.5 to 0.5 and the fraction is 0.75.
        fromTime = static_cast<double>(keys.back().time) - length;
        to = keys.front().value;
        toTime = static_cast<double>(keys.front().time);
    } else if (after == keys.end()) {
        if (!loop) {
            return keys.back().value;
        }
        // After the last key of a loop: going round to the first key of the next pass.
        from = keys.back().value;
        fromTime = static_cast<double>(keys.back().time);
        to = keys.front().value;
        toTime = static_cast<double>(keys.front().time) + length;
    } else {
        from = std::prev(after)->value;
        fromTime = static_cast<double>(std::prev(after)->time);
        to = after->value;
        toTime = static_cast<double>(after->time);
    }
    const double span = toTime - fromTime;
    // Guards the division below: a looping clip of length 0 with its keys all at 0 gets here with
    // a zero span.
    if (span <= 0.0) {
        return to;
    }
    return Mix(from, to, static_cast<float>((t - fromTime) / span));
}

}  // namespace

double PoseTime(double time, float length, bool loop) {
    const auto len = static_cast<double>(length);
    if (len <= 0.0) {
        return 0.0;
    }
    if (loop) {
        const double wrapped = std::fmod(time, len);
        // fmod keeps the sign of `time`: -0.5 in a clip of length 2 stays -0.5 and is moved up to
        // 1.5.
        return wrapped < 0.0 ? wrapped + len : wrapped;
    }
    return std::clamp(time, 0.0, len);
}

void SamplePose(std::span<const PartTrack> tracks, double time, float length, bool loop,
                std::vector<PartPose>& out) {
    out.clear();
    const double t = PoseTime(time, length, loop);
    const auto len = static_cast<double>(length);
    for (const PartTrack& track : tracks) {
        PartPose pose;
        pose.part = track.part;
        if (!track.position.empty()) {
            pose.position = SampleChannel(track.position, t, len, loop);
        }
        if (!track.rotation.empty()) {
            pose.rotation = SampleChannel(track.rotation, t, len, loop);
        }
        if (!track.scale.empty()) {
            pose.scale = SampleChannel(track.scale, t, len, loop);
        }
        out.push_back(pose);
    }
}

}  // namespace kestrava
