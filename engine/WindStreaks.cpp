#include "engine/WindStreaks.h"

#include <cmath>

#include "engine/GameObject.h"
#include "engine/Transform.h"

namespace kestrava {

void WindStreaks::Fill(double time, std::vector<MeshVertex>& out) const {
    out.clear();
    const Vec3 at = GetGameObject().GetTransform().Position();
    auto vertex = [&out, at](Vec3 p, Color c) {
        p = p + at;
        out.push_back({{p.x, p.y, p.z}, {0.0f, 1.0f, 0.0f}, {c.r, c.g, c.b, c.a}});
    };
    for (int i = 0; i < count; ++i) {
        // Each streak has its own lane, height and speed, and blows across the arena floor from
        // one side of the wall to the other, over and over.
        const float seed = static_cast<float>(i) * 12.9898f;
        const float lane = std::fmod(std::fabs(std::sin(seed) * 43758.5453f), 1.0f);
        const float lift = std::fmod(std::fabs(std::sin(seed * 1.7f) * 9871.13f), 1.0f);
        const float height = 0.15f + 1.8f * lift * lift;
        const float speed = 8.0f + 6.0f * lane;
        const float travel = std::fmod(static_cast<float>(time) * speed + 97.0f * lift, 16.0f) - 8.0f;
        const float z = -6.0f + 12.0f * lane;
        const float length = 1.5f + 2.0f * lane;
        const float fade = Clamp01(1.0f - std::fabs(travel) / 7.0f);
        const Color head = color.WithAlpha(color.a * fade);
        const Color tail = color.WithAlpha(0.0f);
        const float wave = 0.12f * std::sin(static_cast<float>(time) * 3.0f + seed);
        const Vec3 front{travel, height + wave, z};
        const Vec3 back{travel - length, height + wave + 0.1f, z};
        // A thin ribbon standing on its edge, and a flat one, so the streak reads from any shot.
        const Vec3 up{0.0f, 0.035f, 0.0f};
        const Vec3 side{0.0f, 0.0f, 0.035f};
        for (const Vec3 w : {up, side}) {
            vertex(back - w, tail);
            vertex(front - w, head);
            vertex(front + w, head);
            vertex(back - w, tail);
            vertex(front + w, head);
            vertex(back + w, tail);
        }
    }
}

}  // namespace kestrava
