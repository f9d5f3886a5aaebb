#include "scenes/pictures/InfoPictures.h"

#include <cmath>
#include <iterator>
#include <numbers>
#include <string>

#include "engine/Picture.h"
#include "scenes/pictures/SoftBrush.h"

namespace kestrava {

namespace I = InfoPictures;

namespace {

constexpr float W = static_cast<float>(I::PageWidth);
constexpr float H = static_cast<float>(I::PageHeight);

constexpr Color Gold{1.0f, 0.85f, 0.35f, 1.0f};
constexpr Color Cream{1.0f, 0.96f, 0.88f, 1.0f};
constexpr Color HeroGreen{0.35f, 0.9f, 0.4f, 1.0f};
constexpr Color TigerOrange{1.0f, 0.55f, 0.1f, 1.0f};
constexpr Color Stripe{0.1f, 0.06f, 0.04f, 1.0f};
constexpr Color Skin{0.85f, 0.64f, 0.47f, 1.0f};
constexpr Color Dark{0.08f, 0.06f, 0.1f, 1.0f};
constexpr Color Sand{0.86f, 0.66f, 0.4f, 1.0f};

// Dusk over the arena's sand: every page stands in the ring.
void Ring(SoftBrush& b) {
    b.VerticalGradient({0.14f, 0.09f, 0.24f, 1.0f}, {0.62f, 0.36f, 0.2f, 1.0f});
    b.Ellipse({W * 0.5f, H + 40.0f}, {W * 0.75f, 150.0f}, {0.42f, 0.24f, 0.12f, 1.0f});
    b.Ellipse({W * 0.5f, H + 46.0f}, {W * 0.7f, 138.0f}, Sand);
}

// The hero standing with its feet at `feet`, `tall` pixels high, the spear held at `spearDegrees`
// from the ground (90 straight up), pointing right unless `facingLeft`.
void Hero(SoftBrush& b, Vec2 feet, float tall, float spearDegrees, bool facingLeft = false) {
    const float u = tall / 100.0f;
    const float side = facingLeft ? -1.0f : 1.0f;
    const Vec2 hip{feet.x, feet.y - 45.0f * u};
    const Vec2 neck{feet.x, feet.y - 80.0f * u};
    b.Line({feet.x - 12.0f * u, feet.y}, hip, 9.0f * u, Dark);
    b.Line({feet.x + 12.0f * u, feet.y}, hip, 9.0f * u, Dark);
    b.Line(hip, neck, 20.0f * u, HeroGreen);
    b.Disc({neck.x, neck.y - 11.0f * u}, 10.0f * u, Skin);
    const Vec2 hand{neck.x + side * 16.0f * u, neck.y + 12.0f * u};
    b.Line({neck.x, neck.y + 4.0f * u}, hand, 7.0f * u, Skin);
    constexpr float ToRadians = std::numbers::pi_v<float> / 180.0f;
    const Vec2 along{side * std::cos(spearDegrees * ToRadians), -std::sin(spearDegrees * ToRadians)};
    const Vec2 butt = hand - along * (35.0f * u);
    const Vec2 tip = hand + along * (60.0f * u);
    b.Line(butt, tip, 4.0f * u, {0.55f, 0.36f, 0.2f, 1.0f});
    b.Arrow(tip - along * (2.0f * u), tip + along * (14.0f * u), 2.0f * u, 14.0f * u, Cream);
}

// The tiger on all fours, its body centred at `centre`, `length` pixels nose to tail's root,
// facing left unless `facingRight`; `leaping` stretches it out in the air.
void Tiger(SoftBrush& b, Vec2 centre, float length, bool facingRight = false, bool leaping = false) {
    const float u = length / 100.0f;
    const float side = facingRight ? 1.0f : -1.0f;
    const float legDrop = leaping ? 10.0f * u : 28.0f * u;
    for (float at : {-30.0f, -18.0f, 22.0f, 34.0f}) {
        const Vec2 top{centre.x + at * u, centre.y + 6.0f * u};
        const Vec2 foot{top.x + (leaping ? side * (at > 0 ? 18.0f : -18.0f) * u : 0.0f), centre.y + legDrop};
        b.Line(top, foot, 8.0f * u, TigerOrange);
    }
    b.Line({centre.x - side * 45.0f * u, centre.y - 4.0f * u},
           {centre.x - side * 68.0f * u, centre.y - (leaping ? 6.0f : 22.0f) * u}, 6.0f * u, TigerOrange);
    b.Ellipse(centre, {48.0f * u, 17.0f * u}, TigerOrange);
    for (int i = 0; i < 5; ++i) {
        const float x = centre.x + (-30.0f + 15.0f * static_cast<float>(i)) * u;
        b.Line({x, centre.y - 15.0f * u}, {x - side * 5.0f * u, centre.y - 2.0f * u}, 4.0f * u, Stripe);
    }
    const Vec2 head{centre.x + side * 50.0f * u, centre.y - 10.0f * u};
    b.Triangle({head.x - 10.0f * u, head.y - 8.0f * u}, {head.x - 4.0f * u, head.y - 20.0f * u},
               {head.x + 2.0f * u, head.y - 9.0f * u}, TigerOrange);
    b.Triangle({head.x + 10.0f * u, head.y - 8.0f * u}, {head.x + 4.0f * u, head.y - 20.0f * u},
               {head.x - 2.0f * u, head.y - 9.0f * u}, TigerOrange);
    b.Disc(head, 14.0f * u, TigerOrange);
    b.Disc({head.x + side * 6.0f * u, head.y - 3.0f * u}, 2.5f * u, Stripe);
    b.Line({head.x - 6.0f * u, head.y + 7.0f * u}, {head.x + 6.0f * u, head.y + 7.0f * u}, 2.0f * u, Cream);
}

// A fingertip on the glass, with the soft ring a touch leaves.
void Finger(SoftBrush& b, Vec2 at) {
    b.Disc(at, 26.0f, Cream.WithAlpha(0.25f), 10.0f);
    b.Disc(at, 13.0f, Cream.WithAlpha(0.9f));
}

Picture Walk() {
    SoftBrush b(I::PageWidth, I::PageHeight);
    b.VerticalGradient({0.13f, 0.1f, 0.2f, 1.0f}, {0.2f, 0.13f, 0.16f, 1.0f});
    // The two halves of the screen, each a walk one way round.
    b.RoundRect({12.0f, 12.0f}, {W * 0.5f - 6.0f, H - 12.0f}, 18.0f, {0.3f, 0.5f, 0.9f, 0.14f});
    b.RoundRect({W * 0.5f + 6.0f, 12.0f}, {W - 12.0f, H - 12.0f}, 18.0f, {0.9f, 0.5f, 0.3f, 0.14f});
    // The arena from above: the tiger in the middle, the hero on the circle.
    const Vec2 centre{W * 0.5f, H * 0.48f};
    b.Ellipse(centre, {175.0f, 120.0f}, {0.42f, 0.24f, 0.12f, 1.0f});
    b.Ellipse(centre, {165.0f, 112.0f}, Sand);
    Tiger(b, {centre.x, centre.y}, 70.0f, true);
    Hero(b, {centre.x, centre.y + 112.0f}, 56.0f, 60.0f);
    // Round the tiger both ways.
    b.Arc(centre, 118.0f, 100.0f, 150.0f, 6.0f, Cream);
    b.Arrow({centre.x - 118.0f * 0.866f, centre.y + 118.0f * 0.5f - 2.0f},
            {centre.x - 118.0f * 0.97f, centre.y + 118.0f * 0.2f}, 6.0f, 18.0f, Cream);
    b.Arc(centre, 118.0f, 30.0f, 80.0f, 6.0f, Cream);
    b.Arrow({centre.x + 118.0f * 0.866f, centre.y + 118.0f * 0.5f - 2.0f},
            {centre.x + 118.0f * 0.97f, centre.y + 118.0f * 0.2f}, 6.0f, 18.0f, Cream);
    Finger(b, {90.0f, H - 70.0f});
    Finger(b, {W - 90.0f, H - 70.0f});
    return b.ToPicture(std::string(I::Walk));
}

Picture Strike() {
    SoftBrush b(I::PageWidth, I::PageHeight);
    Ring(b);
    Tiger(b, {430.0f, 262.0f}, 130.0f);
    Hero(b, {200.0f, 320.0f}, 150.0f, 35.0f);
    // The swipe up.
    Finger(b, {560.0f, 300.0f});
    b.Arrow({560.0f, 280.0f}, {560.0f, 120.0f}, 10.0f, 34.0f, Cream);
    // The power meter, full and glowing: only a full meter gets past the tiger's dodge.
    b.RoundRect({24.0f, 318.0f}, {224.0f, 346.0f}, 14.0f, {1.0f, 0.85f, 0.35f, 0.35f});
    b.RoundRect({30.0f, 322.0f}, {218.0f, 342.0f}, 10.0f, Dark);
    b.RoundRect({34.0f, 326.0f}, {214.0f, 338.0f}, 6.0f, Gold);
    b.Disc({124.0f, 332.0f}, 70.0f, Gold.WithAlpha(0.18f), 50.0f);
    return b.ToPicture(std::string(I::Strike));
}

Picture Dodge() {
    SoftBrush b(I::PageWidth, I::PageHeight);
    Ring(b);
    // The leap's path, dotted, from the far side to the hero.
    for (int i = 0; i < 9; ++i) {
        const float t = static_cast<float>(i) / 8.0f;
        const Vec2 p{520.0f - 300.0f * t, 250.0f - 170.0f * std::sin(t * std::numbers::pi_v<float>)};
        b.Disc(p, 4.0f, Cream.WithAlpha(0.7f));
    }
    Tiger(b, {380.0f, 110.0f}, 130.0f, false, true);
    Hero(b, {180.0f, 330.0f}, 130.0f, 70.0f);
    // The sideways swipe that dodges it, either way.
    Finger(b, {180.0f, 60.0f});
    b.Arrow({150.0f, 60.0f}, {60.0f, 60.0f}, 9.0f, 28.0f, Cream);
    b.Arrow({210.0f, 60.0f}, {300.0f, 60.0f}, 9.0f, 28.0f, Cream);
    // The corners darken as the tiger crouches: the moment to swipe.
    b.Vignette(0.85f);
    return b.ToPicture(std::string(I::Dodge));
}

Picture Contest() {
    SoftBrush b(I::PageWidth, I::PageHeight);
    Ring(b);
    // Locked together: the tiger's paws on the hero's spear.
    Hero(b, {250.0f, 260.0f}, 120.0f, 20.0f);
    Tiger(b, {380.0f, 200.0f}, 110.0f, false, true);
    // The tap meter round the tapping finger, two thirds won.
    const Vec2 meter{W * 0.5f, 292.0f};
    b.Disc(meter, 56.0f, Dark.WithAlpha(0.6f));
    b.Ring(meter, 46.0f, 12.0f, Cream.WithAlpha(0.25f));
    b.Arc(meter, 46.0f, -90.0f, 150.0f, 12.0f, Gold);
    Finger(b, meter);
    for (int i = 0; i < 8; ++i) {
        const float a = static_cast<float>(i) * std::numbers::pi_v<float> / 4.0f;
        const Vec2 dir{std::cos(a), std::sin(a)};
        b.Line(meter + dir * 66.0f, meter + dir * 80.0f, 4.0f, Gold.WithAlpha(0.8f));
    }
    return b.ToPicture(std::string(I::Contest));
}

// A locket: a gold oval on its chain's loop, `size` pixels tall.
void Locket(SoftBrush& b, Vec2 centre, float size, float glow) {
    const float u = size / 100.0f;
    if (glow > 0.0f) {
        b.Disc(centre, 70.0f * u, Gold.WithAlpha(glow), 40.0f * u);
    }
    b.Ring({centre.x, centre.y - 50.0f * u}, 10.0f * u, 5.0f * u, Gold);
    b.Ellipse(centre, {32.0f * u, 40.0f * u}, {0.78f, 0.55f, 0.16f, 1.0f});
    b.Ellipse(centre, {26.0f * u, 34.0f * u}, Gold);
    b.Ellipse({centre.x - 8.0f * u, centre.y - 12.0f * u}, {7.0f * u, 10.0f * u}, Cream.WithAlpha(0.7f));
}

Picture Endless() {
    SoftBrush b(I::PageWidth, I::PageHeight);
    b.VerticalGradient({0.1f, 0.05f, 0.14f, 1.0f}, {0.3f, 0.1f, 0.12f, 1.0f});
    // The endless run: round and round, never a last wound dealt.
    b.Ring({W * 0.5f - 46.0f, 84.0f}, 40.0f, 12.0f, TigerOrange);
    b.Ring({W * 0.5f + 46.0f, 84.0f}, 40.0f, 12.0f, TigerOrange);
    // A locket for every wound.
    for (int i = 0; i < 5; ++i) {
        const float x = 110.0f + 105.0f * static_cast<float>(i);
        const bool middle = i == 2;
        Locket(b, {x, middle ? 238.0f : 250.0f}, middle ? 130.0f : 90.0f, middle ? 0.35f : 0.0f);
    }
    return b.ToPicture(std::string(I::Endless));
}

Picture Achievements() {
    SoftBrush b(I::PageWidth, I::PageHeight);
    b.VerticalGradient({0.12f, 0.09f, 0.18f, 1.0f}, {0.06f, 0.05f, 0.09f, 1.0f});
    // The experience bar, most of the way to the next level.
    b.RoundRect({80.0f, 30.0f}, {560.0f, 62.0f}, 16.0f, Gold);
    b.RoundRect({85.0f, 35.0f}, {555.0f, 57.0f}, 11.0f, Dark);
    b.RoundRect({88.0f, 38.0f}, {420.0f, 54.0f}, 8.0f, HeroGreen);
    // Six boxes: two opened, four still locked.
    for (int i = 0; i < 6; ++i) {
        const float x = 110.0f + 150.0f * static_cast<float>(i % 3);
        const float y = 96.0f + 128.0f * (i < 3 ? 0.0f : 1.0f);
        const bool open = i < 2;
        b.RoundRect({x, y}, {x + 120.0f, y + 110.0f}, 14.0f, open ? Gold : Color{0.3f, 0.28f, 0.32f, 1.0f});
        b.RoundRect({x + 5.0f, y + 5.0f}, {x + 115.0f, y + 105.0f}, 10.0f,
                    open ? Color{0.35f, 0.09f, 0.05f, 1.0f} : Color{0.14f, 0.13f, 0.16f, 1.0f});
        const Vec2 c{x + 60.0f, y + 55.0f};
        if (i == 0) {
            // The first achievement: the poster of the duel.
            b.RoundRect({c.x - 26.0f, c.y - 34.0f}, {c.x + 26.0f, c.y + 34.0f}, 3.0f, Cream);
            b.Disc({c.x, c.y - 8.0f}, 14.0f, TigerOrange);
            b.Line({c.x - 18.0f, c.y + 22.0f}, {c.x + 18.0f, c.y + 22.0f}, 4.0f, Stripe);
        } else if (i == 1) {
            // The second: the knife.
            b.Triangle({c.x - 6.0f, c.y + 6.0f}, {c.x + 6.0f, c.y + 6.0f}, {c.x + 2.0f, c.y - 38.0f}, Cream);
            b.Line({c.x - 16.0f, c.y + 8.0f}, {c.x + 16.0f, c.y + 8.0f}, 6.0f, Gold);
            b.Line({c.x, c.y + 10.0f}, {c.x, c.y + 32.0f}, 8.0f, {0.55f, 0.36f, 0.2f, 1.0f});
        } else {
            // A padlock.
            b.Arc({c.x, c.y - 8.0f}, 16.0f, 180.0f, 360.0f, 7.0f, Color{0.6f, 0.58f, 0.62f, 1.0f});
            b.RoundRect({c.x - 24.0f, c.y - 8.0f}, {c.x + 24.0f, c.y + 28.0f}, 5.0f,
                        Color{0.6f, 0.58f, 0.62f, 1.0f});
            b.Disc({c.x, c.y + 8.0f}, 5.0f, Dark);
        }
    }
    return b.ToPicture(std::string(I::Achievements));
}

// The pages' painters in the gallery's order.
constexpr Picture (*Painters[])() = {Walk, Strike, Dodge, Contest, Endless, Achievements};
static_assert(std::size(Painters) == std::size(I::Pages));

}  // namespace

Picture (*InfoPagePainter(std::size_t index))() { return Painters[index]; }

std::vector<Picture> PaintInfoPages() {
    std::vector<Picture> pages;
    for (const auto& paint : Painters) {
        pages.push_back(paint());
    }
    return pages;
}

}  // namespace kestrava
