#include "engine/WindStreaks.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "engine/GameObject.h"
#include "engine/Hash01.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/World.h"

namespace kestrava {

namespace {

// Below this strength a wisp is not worth drawing.
constexpr float Faint = 0.004f;
// Units inside the floor's rim over which a wisp fades out.
constexpr float RimFade = 1.5f;

}  // namespace

void WindStreaks::OnEnable() { since_ = Clock().time; }

void WindStreaks::Wisps(double time, std::vector<WispPoint>& out) const {
    out.clear();
    const Vec3 centre = GetGameObject().GetTransform().Position();
    Vec3 along = Normalize(Vec3{direction.x, 0.0f, direction.z});
    if (Length(along) == 0.0f) {
        along = Vec3::Right();
    }
    const Vec3 across = Cross(Vec3::Up(), along);
    const auto blown = static_cast<float>(time - since_);
    // The gust rises from nothing and dies away at its end, eased in and out.
    const float left = lastsSeconds > 0.0f ? lastsSeconds - blown : riseSeconds;
    const float rise = riseSeconds > 0.0f ? Clamp01(std::min(blown, left) / riseSeconds) : 1.0f;
    const float gust = rise * rise * (3.0f - 2.0f * rise);
    for (int i = 0; i < count; ++i) {
        const std::uint32_t key = static_cast<std::uint32_t>(i) * 8u + 0x5EEDu;
        // Each wisp has its own lane, height, speed, length, strength and place in its run.
        const float lane = (2.0f * Hash01(key) - 1.0f) * 0.8f * reach;
        const float lift = Hash01(key + 1u);
        const float height = 0.15f + 2.2f * lift * lift;
        const float pace = speed * (0.75f + 0.5f * Hash01(key + 2u));
        const float length = 1.6f + 1.8f * Hash01(key + 3u);
        const float strength = 0.55f + 0.45f * Hash01(key + 4u);
        const float phase = Hash01(key + 5u);
        // The head runs from a wisp's length upwind of the floor to past its far side, over and
        // over; across the run the wisp fades in and out, so it never pops on or off.
        const float run = 2.0f * reach + length;
        const float into = std::fmod(blown * pace + phase * run, run);
        const float head = into - reach;
        const float swell = std::max(0.0f, std::sin(Pi * into / run));
        for (int j = 0; j <= Segments; ++j) {
            const float s = static_cast<float>(j) / Segments;
            const float x = head - length * (1.0f - s);
            // A slow bend along its path, and a ripple that runs along the wisp.
            const float bend = 0.3f * std::sin(0.35f * x + 6.2832f * phase);
            const float ripple = 0.08f * std::sin(1.7f * x - 2.3f * blown + 6.2832f * phase);
            const Vec3 at = centre + along * x + across * (lane + bend) + Vec3::Up() * (height + ripple);
            const Vec3 level{at.x - centre.x, 0.0f, at.z - centre.z};
            const float rim = Clamp01((reach - Length(level)) / RimFade);
            // Pinched and clear at both ends, thickest in the middle.
            const float profile = std::max(0.0f, std::sin(Pi * s));
            out.push_back({at, 0.5f * width * profile, color.a * strength * swell * gust * rim * profile});
        }
    }
}

void WindStreaks::Fill(double time, Vec3 eye, std::vector<MeshVertex>& out) const {
    out.clear();
    Wisps(time, middles_);
    auto vertex = [&out, this](Vec3 p, float alpha) {
        out.push_back({{p.x, p.y, p.z}, {0.0f, 1.0f, 0.0f}, {color.r, color.g, color.b, alpha}});
    };
    constexpr int Points = Segments + 1;
    for (std::size_t first = 0; first + Points <= middles_.size(); first += Points) {
        const WispPoint* w = &middles_[first];
        float strongest = 0.0f;
        for (int j = 0; j < Points; ++j) {
            strongest = std::max(strongest, w[j].alpha);
        }
        if (strongest < Faint) {
            continue;
        }
        // The middle is widened square to itself and to the eye at each point, so the wisp shows
        // its face to the camera; its edges are clear, so it has no hard line to alias.
        Vec3 left[Points];
        Vec3 right[Points];
        for (int j = 0; j < Points; ++j) {
            const Vec3 ahead = w[std::min(j + 1, Segments)].at - w[std::max(j - 1, 0)].at;
            Vec3 side = Normalize(Cross(ahead, eye - w[j].at));
            if (Length(side) == 0.0f) {
                side = Vec3::Up();
            }
            left[j] = w[j].at - side * w[j].halfWidth;
            right[j] = w[j].at + side * w[j].halfWidth;
        }
        for (int j = 0; j < Segments; ++j) {
            const WispPoint& a = w[j];
            const WispPoint& b = w[j + 1];
            const Vec3 aLeft = left[j], aRight = right[j], bLeft = left[j + 1], bRight = right[j + 1];
            vertex(aLeft, 0.0f);
            vertex(a.at, a.alpha);
            vertex(b.at, b.alpha);
            vertex(aLeft, 0.0f);
            vertex(b.at, b.alpha);
            vertex(bLeft, 0.0f);
            vertex(a.at, a.alpha);
            vertex(aRight, 0.0f);
            vertex(bRight, 0.0f);
            vertex(a.at, a.alpha);
            vertex(bRight, 0.0f);
            vertex(b.at, b.alpha);
        }
    }
}

}  // namespace kestrava
