#include "engine/Burst.h"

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

// How far a piece thrown at unit speed has gone after `t` seconds, the air slowing it by `drag`.
float Travelled(float t, float drag) { return drag > 0.0f ? (1.0f - std::exp(-drag * t)) / drag : t; }

}  // namespace

void Burst::OnEnable() {
    age_ = 0.0f;
    ++showing_;
    const Transform& t = GetGameObject().GetTransform();
    from_ = t.Position();
    way_ = Normalize(t.TransformDirection(direction));
    if (Length(way_) == 0.0f) {
        way_ = Vec3::Up();
    }
}

void Burst::Update() { age_ += Clock().deltaTime; }

void Burst::Fill(Vec3 eye, std::vector<MeshVertex>& out) const {
    out.clear();
    if (Spent() || count <= 0) {
        return;
    }
    auto vertex = [&out](Vec3 p, Color c) {
        out.push_back({{p.x, p.y, p.z}, {0.0f, 1.0f, 0.0f}, {c.r, c.g, c.b, c.a}});
    };
    // Two directions square to the way the pieces fly, to spread them about it.
    const Vec3 helper = std::fabs(way_.y) < 0.9f ? Vec3::Up() : Vec3::Right();
    const Vec3 across = Normalize(Cross(way_, helper));
    const Vec3 other = Cross(way_, across);
    const float s = Clamp(spread, 0.0f, 1.0f);
    for (int i = 0; i < count; ++i) {
        const std::uint32_t key = (showing_ * 1031u + static_cast<std::uint32_t>(i)) * 4u;
        const float pieceLife = life * (0.7f + 0.3f * Hash01(key + 3u));
        if (age_ >= pieceLife) {
            continue;
        }
        // Evenly over the cap of directions within the spread about the way.
        const float cosTilt = 1.0f - s * Hash01(key);
        const float sinTilt = std::sqrt(std::max(0.0f, 1.0f - cosTilt * cosTilt));
        const float turn = 2.0f * Pi * Hash01(key + 1u);
        const Vec3 dir = way_ * cosTilt + (across * std::cos(turn) + other * std::sin(turn)) * sinTilt;
        const float pieceSpeed = speed * (0.6f + 0.4f * Hash01(key + 2u));
        auto at = [&](float t) {
            return from_ + dir * (pieceSpeed * Travelled(t, drag)) - Vec3::Up() * (0.5f * gravity * t * t);
        };
        const Vec3 head = at(age_);
        const Vec3 tail = at(std::max(0.0f, age_ - trailSeconds));
        const float aged = age_ / pieceLife;
        const float fade = 1.0f - aged * aged;
        const Color bright = color.WithAlpha(color.a * fade);
        const Color clear = color.WithAlpha(0.0f);
        Vec3 ahead = Normalize(head - tail);
        if (Length(ahead) == 0.0f) {
            ahead = dir;
        }
        Vec3 side = Normalize(Cross(ahead, eye - head));
        if (Length(side) == 0.0f) {
            side = across;
        }
        const float half = 0.5f * width * (0.5f + 0.5f * fade);
        const Vec3 left = head - side * half;
        const Vec3 right = head + side * half;
        // A long thin wedge from the clear tail to the head, and a short point beyond the head.
        vertex(tail, clear);
        vertex(left, bright);
        vertex(right, bright);
        vertex(left, bright);
        vertex(head + ahead * half, bright);
        vertex(right, bright);
    }
}

}  // namespace kestrava
