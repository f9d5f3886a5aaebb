#include "scenes/models/ArenaModel.h"

#include <cmath>
#include <cstdint>
#include <numbers>
#include <string>

#include "scenes/models/ModelNames.h"

namespace kestrava {

namespace {

// A small deterministic random source, so the crowd and the hills stand the same every run.
class Scatter {
public:
    float Next() {
        state_ = state_ * 6364136223846793005ull + 1442695040888963407ull;
        return static_cast<float>(state_ >> 40) / static_cast<float>(1ull << 24);
    }
    float Between(float a, float b) { return a + (b - a) * Next(); }

private:
    std::uint64_t state_ = 0x5eed1234abcdull;
};

Color Mix(Color a, Color b, float t) {
    return {Lerp(a.r, b.r, t), Lerp(a.g, b.g, t), Lerp(a.b, b.b, t), Lerp(a.a, b.a, t)};
}

Vec3 Around(float angle, float radius, float height) {
    return {std::sin(angle) * radius, height, std::cos(angle) * radius};
}

constexpr Color SandLight{0.93f, 0.80f, 0.58f, 1.0f};
constexpr Color SandDark{0.80f, 0.64f, 0.42f, 1.0f};
constexpr Color SandMark{0.66f, 0.48f, 0.30f, 1.0f};
constexpr Color Stone{0.62f, 0.58f, 0.54f, 1.0f};
constexpr Color StoneDark{0.45f, 0.42f, 0.40f, 1.0f};
constexpr Color Grass{0.36f, 0.52f, 0.26f, 1.0f};
constexpr Color Hill{0.42f, 0.55f, 0.36f, 1.0f};
constexpr Color Trunk{0.38f, 0.25f, 0.15f, 1.0f};
constexpr Color Flame{1.0f, 0.7f, 0.2f, 1.0f};

constexpr float FloorRadius = 7.0f;
constexpr float WallHeight = 1.0f;
constexpr int Tiers = 5;
constexpr float TierRise = 0.6f;
constexpr float OuterWallRadius = FloorRadius + 0.4f + static_cast<float>(Tiers);
constexpr float OuterWallTop = WallHeight + 4.2f;

// What the arena's cameras can see. They stay within ArenaCameraReach and under
// ArenaCameraCeiling (the match's shots keep under 3 units), so the outer wall behind the top
// tier hides everything outside it that is lower than its top, and the sky lower than
// LowestSkySeen degrees over the horizon: the software rasteriser pays for every pixel a
// triangle covers, seen or not, so none of that is built.
static_assert(ArenaCameraReach <= FloorRadius && ArenaCameraCeiling < OuterWallTop);
// atan((5.2 - 3.5) / (12.4 + 7)) is 5.0 degrees: the wall's top seen from across the arena.
constexpr float LowestSkySeen = 5.0f;

void Floor(MeshBuilder& m) {
    // A ring of grass under the sand's edge and the wall, but not under the sand itself, which
    // would hide it everywhere (and cost the painting of the whole floor twice): it fills the
    // hairline gaps where the round floor meets the flat faces of the wall's blocks. The grass
    // further out is behind the outer wall from every camera. Its shades are those of the grass
    // that once reached the hills (80 units out), at the ring's radii.
    constexpr float GrassReach = 80.0f;
    constexpr float GrassFrom = FloorRadius - 0.3f;
    constexpr float GrassTo = FloorRadius + 1.0f;  // under the first tier, behind the wall
    const Color grassFar = Mix(Grass, Hill, 0.5f);
    const Color grassNear = Mix(Grass, grassFar, GrassFrom / GrassReach);
    m.Annulus(-0.02f, GrassFrom, GrassTo, 24, grassNear,
              Mix(grassNear, grassFar, (GrassTo - GrassFrom) / (GrassReach - GrassFrom)));
    // Every ring of the floor has the same number of sides, so their edges meet without cracks.
    m.Annulus(0.0f, 0.0f, 0.7f, 64, SandMark, SandMark);  // the emblem at the centre
    m.Annulus(0.0f, 0.7f, 0.85f, 64, SandLight, SandLight);
    m.Annulus(0.0f, 0.85f, 2.85f, 64, SandLight, Mix(SandLight, SandDark, 0.3f));
    // The circle the fighters walk, three units out.
    m.Annulus(0.0f, 2.85f, 3.15f, 64, SandMark, SandMark);
    m.Annulus(0.0f, 3.15f, FloorRadius, 64, Mix(SandLight, SandDark, 0.35f), SandDark);
}

void Wall(MeshBuilder& m) {
    constexpr int Blocks = 40;
    for (int i = 0; i < Blocks; ++i) {
        const float angle = 2.0f * Pi * (static_cast<float>(i) + 0.5f) / static_cast<float>(Blocks);
        const Quat facing = Quat::AngleAxis(angle * 180.0f / Pi, Vec3::Up());
        const Color shade = (i % 2 == 0) ? Stone : Mix(Stone, StoneDark, 0.35f);
        m.Box(Around(angle, FloorRadius + 0.2f, WallHeight * 0.5f), {1.16f, WallHeight, 0.4f}, shade, facing);
        m.Box(Around(angle, FloorRadius + 0.2f, WallHeight + 0.05f), {1.2f, 0.1f, 0.5f}, StoneDark, facing);
    }
    // Torches on pillars, every eighth of the circle.
    for (int i = 0; i < 8; ++i) {
        const float angle = 2.0f * Pi * static_cast<float>(i) / 8.0f + Pi / 8.0f;
        const Vec3 base = Around(angle, FloorRadius + 0.2f, 0.0f);
        m.Box(base + Vec3{0.0f, 1.0f, 0.0f}, {0.5f, 2.0f, 0.5f}, StoneDark);
        m.Cylinder(base + Vec3{0.0f, 2.0f, 0.0f}, base + Vec3{0.0f, 2.2f, 0.0f}, 0.2f, 0.28f, 6, Trunk);
        m.Cylinder(base + Vec3{0.0f, 2.2f, 0.0f}, base + Vec3{0.0f, 2.6f, 0.0f}, 0.2f, 0.0f, 5, Flame);
    }
}

void Stands(MeshBuilder& m, Scatter& scatter) {
    const Color crowd[] = {{0.8f, 0.2f, 0.2f, 1.0f}, {0.2f, 0.4f, 0.8f, 1.0f},  {0.9f, 0.8f, 0.3f, 1.0f},
                           {0.3f, 0.6f, 0.3f, 1.0f}, {0.9f, 0.9f, 0.85f, 1.0f}, {0.55f, 0.3f, 0.55f, 1.0f}};
    for (int tier = 0; tier < Tiers; ++tier) {
        const float inner = FloorRadius + 0.4f + 1.0f * static_cast<float>(tier);
        const float height = WallHeight + TierRise * static_cast<float>(tier);
        const Color shade = Mix(Stone, StoneDark, 0.15f * static_cast<float>(tier % 2));
        m.Annulus(height, inner, inner + 1.0f, 48, shade, shade);
        // The riser in front of the next tier, facing the floor. Behind the top tier the outer
        // wall rises instead: a riser in the same place would fight it for the same pixels.
        for (int i = 0; i < 48 && tier + 1 < Tiers; ++i) {
            const float a0 = 2.0f * Pi * static_cast<float>(i) / 48.0f;
            const float a1 = 2.0f * Pi * static_cast<float>(i + 1) / 48.0f;
            const float r = inner + 1.0f;
            m.Quad(Around(a1, r, height), Around(a0, r, height), Around(a0, r, height + TierRise),
                   Around(a1, r, height + TierRise), StoneDark);
        }
        // Spectators: a body and a head each, sitting on the tier.
        for (int i = 0; i < 56; ++i) {
            if (scatter.Next() < 0.2f) {
                continue;  // an empty seat
            }
            const float angle = 2.0f * Pi * (static_cast<float>(i) + scatter.Between(0.0f, 0.6f)) / 56.0f;
            const float r = inner + 0.5f;
            const Color shirt = crowd[static_cast<int>(scatter.Next() * 5.99f)];
            const Quat facing = Quat::AngleAxis(angle * 180.0f / Pi, Vec3::Up());
            m.Box(Around(angle, r, height + 0.3f), {0.32f, 0.5f, 0.22f}, shirt, facing);
            m.Box(Around(angle, r, height + 0.66f), {0.18f, 0.2f, 0.18f},
                  Mix(SandLight, Trunk, scatter.Next()), facing);
        }
    }
    // The outer wall behind the top tier, facing in, with banners; below the top tier it would
    // be hidden by the stands.
    const float outer = OuterWallRadius;
    const float topTier = WallHeight + TierRise * static_cast<float>(Tiers - 1);
    for (int i = 0; i < 48; ++i) {
        const float a0 = 2.0f * Pi * static_cast<float>(i) / 48.0f;
        const float a1 = 2.0f * Pi * static_cast<float>(i + 1) / 48.0f;
        m.Quad(Around(a1, outer, topTier), Around(a0, outer, topTier), Around(a0, outer, OuterWallTop),
               Around(a1, outer, OuterWallTop), Stone);
    }
    const Color banners[] = {{0.75f, 0.12f, 0.12f, 1.0f}, {0.95f, 0.7f, 0.15f, 1.0f}};
    for (int i = 0; i < 12; ++i) {
        const float angle = 2.0f * Pi * static_cast<float>(i) / 12.0f;
        const Vec3 base = Around(angle, outer - 0.1f, 0.0f);
        m.Cylinder(base, base + Vec3{0.0f, 7.5f, 0.0f}, 0.06f, 0.05f, 5, Trunk);
        const Quat facing = Quat::AngleAxis(angle * 180.0f / Pi, Vec3::Up());
        m.Box(base + Vec3{0.0f, 6.6f, 0.0f} + facing * Vec3{0.35f, 0.0f, 0.0f}, {0.7f, 1.4f, 0.03f},
              banners[i % 2], facing);
    }
}

void Surroundings(MeshBuilder& m, Scatter& scatter) {
    // Hills round the arena, seen above the outer wall: each cone from its foot half a unit
    // under the ground, built only from the wall's top up, on the same slope.
    for (int i = 0; i < 18; ++i) {
        const float angle = 2.0f * Pi * static_cast<float>(i) / 18.0f + scatter.Between(-0.1f, 0.1f);
        const float r = scatter.Between(55.0f, 75.0f);
        const float height = scatter.Between(8.0f, 18.0f);
        // The colour's number comes before the foot's, as it always has: the hills stay put.
        const Color color = Mix(Hill, Grass, scatter.Next());
        const float foot = scatter.Between(14.0f, 22.0f);
        constexpr float Base = -0.5f;
        const float radius = foot * (height - OuterWallTop) / (height - Base);
        m.Cylinder(Around(angle, r, OuterWallTop), Around(angle, r, height), radius, 0.0f, 7, color);
    }
}

}  // namespace

Model BuildArena() {
    Model arena{std::string(ModelNames::Arena)};
    MeshBuilder& ground = arena.Mesh();
    Scatter scatter;
    Floor(ground);
    Wall(ground);
    Stands(ground, scatter);
    Surroundings(ground, scatter);
    return arena;
}

Model BuildSky() {
    // Deep blue overhead, pale at the horizon, a warm haze below it.
    Model dome{std::string(ModelNames::Sky)};
    MeshBuilder& sky = dome.Mesh();
    const Color zenith{0.25f, 0.48f, 0.85f, 1.0f};
    const Color horizon{0.80f, 0.86f, 0.90f, 1.0f};
    const Color below{0.72f, 0.74f, 0.66f, 1.0f};
    // Four rings down to the horizon. Drawn last at the far plane, every pixel the dome covers
    // costs a depth test, and no camera sees the sky lower than LowestSkySeen over the outer
    // wall: the lowest ring stops a degree above that. It is cut along its own faces, and each
    // face's shade depends only on the height across it, so what is left looks as it did.
    constexpr int Rings = 4;
    constexpr int Sides = 16;
    constexpr float LowestDrawn = (LowestSkySeen - 1.0f) * Pi / 180.0f;
    auto colorAt = [&](float y) { return y >= 0.0f ? Mix(horizon, zenith, std::sqrt(y)) : below; };
    auto point = [](float polar, float azimuth) {
        return Vec3{std::sin(polar) * std::sin(azimuth), std::cos(polar),
                    std::sin(polar) * std::cos(azimuth)};
    };
    for (int r = 0; r < Rings; ++r) {
        const float p0 = 0.5f * Pi * static_cast<float>(r) / Rings;
        const float p1 = 0.5f * Pi * static_cast<float>(r + 1) / Rings;
        // How far down its faces the ring is kept: all of it, or for the lowest down to where a
        // face's lower edge rises LowestDrawn over the horizon.
        float kept = 1.0f;
        if (r + 1 == Rings) {
            const float top = std::sin(p0), rise = std::cos(p0), bottom = std::sin(p1), fall = std::cos(p1);
            const float slope = std::tan(LowestDrawn);
            kept = (rise - slope * top) / ((rise - fall) + slope * (bottom - top));
        }
        for (int s = 0; s < Sides; ++s) {
            const float a0 = 2.0f * Pi * static_cast<float>(s) / Sides;
            const float a1 = 2.0f * Pi * static_cast<float>(s + 1) / Sides;
            const Vec3 a = point(p0, a0), b = point(p0, a1), c0 = point(p1, a1), d0 = point(p1, a0);
            const Vec3 c = b + (c0 - b) * kept, d = a + (d0 - a) * kept;
            const Color ca = colorAt(a.y), cb = colorAt(b.y);
            const Color cc = Mix(cb, colorAt(c0.y), kept), cd = Mix(ca, colorAt(d0.y), kept);
            sky.Triangle(a, b, c, ca, cb, cc);
            sky.Triangle(a, c, d, ca, cc, cd);
        }
    }
    return dome;
}

}  // namespace kestrava
