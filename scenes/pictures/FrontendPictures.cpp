#include "scenes/pictures/FrontendPictures.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <string>

#include "engine/Picture.h"
#include "engine/PictureLibrary.h"
#include "scenes/pictures/InfoPictures.h"
#include "scenes/pictures/SoftBrush.h"

namespace kestrava {

namespace P = FrontendPictures;

namespace {

// The front end's colours: the gold of the game's titles, the cream of its print, the dusk of
// the arena.
constexpr Color Gold{1.0f, 0.85f, 0.35f, 1.0f};
constexpr Color DeepGold{0.78f, 0.55f, 0.16f, 1.0f};
constexpr Color Cream{1.0f, 0.96f, 0.88f, 1.0f};
constexpr Color Night{0.06f, 0.05f, 0.1f, 1.0f};
constexpr Color Ember{0.35f, 0.09f, 0.05f, 1.0f};
constexpr Color TigerOrange{1.0f, 0.55f, 0.1f, 1.0f};
constexpr Color Stripe{0.1f, 0.06f, 0.04f, 1.0f};
constexpr Color Red{0.9f, 0.18f, 0.12f, 1.0f};

Picture SplashBackground() {
    SoftBrush b(64, 64);
    b.VerticalGradient({0.08f, 0.07f, 0.14f, 1.0f}, {0.02f, 0.02f, 0.04f, 1.0f});
    return b.ToPicture(std::string(P::SplashBackground));
}

Picture StudioLogo() {
    SoftBrush b(256, 256);
    const Vec2 c{128.0f, 128.0f};
    b.Disc(c, 118.0f, Night);
    b.Ring(c, 112.0f, 10.0f, Gold);
    // The kestrel's two wings sweep up from the spear's shaft.
    b.Triangle({128.0f, 150.0f}, {40.0f, 92.0f}, {70.0f, 150.0f}, DeepGold);
    b.Triangle({128.0f, 150.0f}, {216.0f, 92.0f}, {186.0f, 150.0f}, DeepGold);
    b.Triangle({128.0f, 160.0f}, {58.0f, 118.0f}, {84.0f, 168.0f}, Gold);
    b.Triangle({128.0f, 160.0f}, {198.0f, 118.0f}, {172.0f, 168.0f}, Gold);
    // The spear head and its shaft.
    b.Line({128.0f, 110.0f}, {128.0f, 222.0f}, 10.0f, Cream);
    b.Triangle({128.0f, 34.0f}, {106.0f, 112.0f}, {150.0f, 112.0f}, Cream);
    return b.ToPicture(std::string(P::StudioLogo));
}

Picture GameLogo() {
    SoftBrush b(256, 256);
    const Vec2 c{128.0f, 128.0f};
    b.Disc(c, 118.0f, TigerOrange);
    // The tiger's stripes, from the rim inwards.
    for (int i = 0; i < 6; ++i) {
        const float x = 38.0f + 36.0f * static_cast<float>(i);
        const float lean = i < 3 ? -14.0f : 14.0f;
        b.Line({x, 24.0f + (i == 0 || i == 5 ? 40.0f : 0.0f)}, {x + lean, 70.0f}, 12.0f, Stripe);
        b.Line({x, 232.0f - (i == 0 || i == 5 ? 40.0f : 0.0f)}, {x - lean, 186.0f}, 12.0f, Stripe);
    }
    b.Ring(c, 114.0f, 8.0f, Stripe);
    // The eye: amber with a slit.
    b.Ellipse(c, {70.0f, 40.0f}, Stripe);
    b.Ellipse(c, {62.0f, 33.0f}, {1.0f, 0.8f, 0.2f, 1.0f});
    b.Ellipse(c, {9.0f, 30.0f}, Stripe);
    b.Disc({110.0f, 116.0f}, 6.0f, Cream.WithAlpha(0.8f));
    // The spear across it.
    b.Line({36.0f, 214.0f}, {206.0f, 44.0f}, 8.0f, Cream);
    b.Triangle({224.0f, 26.0f}, {190.0f, 42.0f}, {208.0f, 60.0f}, Cream);
    return b.ToPicture(std::string(P::GameLogo));
}

// The arena's round wall and the stands behind it at dusk, the sun going down behind the far side.
Picture MenuBackground() {
    SoftBrush b(640, 360);
    b.VerticalGradient({0.12f, 0.07f, 0.22f, 1.0f}, {0.95f, 0.45f, 0.18f, 1.0f});
    b.Disc({420.0f, 170.0f}, 90.0f, {1.0f, 0.7f, 0.3f, 0.35f}, 60.0f);
    b.Disc({420.0f, 175.0f}, 44.0f, {1.0f, 0.82f, 0.45f, 1.0f});
    // The stands: rows of dark terraces, the far ones smaller.
    for (int row = 0; row < 4; ++row) {
        const float y = 180.0f + 14.0f * static_cast<float>(row);
        const float shade = 0.16f + 0.05f * static_cast<float>(row);
        b.Ellipse({320.0f, y + 60.0f}, {420.0f - 10.0f * static_cast<float>(row), 70.0f},
                  {shade, shade * 0.6f, shade * 0.5f, 1.0f});
    }
    // The sand of the ring, its wall and the crowd's torches.
    b.Ellipse({320.0f, 330.0f}, {380.0f, 90.0f}, {0.42f, 0.24f, 0.12f, 1.0f});
    b.Ellipse({320.0f, 336.0f}, {350.0f, 78.0f}, {0.86f, 0.66f, 0.4f, 1.0f});
    for (int i = 0; i < 9; ++i) {
        const float x = 40.0f + 70.0f * static_cast<float>(i);
        b.Disc({x, 232.0f + 6.0f * std::abs(4.0f - static_cast<float>(i))}, 12.0f, {1.0f, 0.7f, 0.2f, 0.3f},
               10.0f);
        b.Disc({x, 232.0f + 6.0f * std::abs(4.0f - static_cast<float>(i))}, 3.0f, {1.0f, 0.9f, 0.5f, 1.0f});
    }
    // The two fighters, small against the sand: the hero with the spear and the crouching tiger.
    b.Disc({250.0f, 268.0f}, 7.0f, Night);
    b.Line({250.0f, 276.0f}, {250.0f, 300.0f}, 9.0f, Night);
    b.Line({250.0f, 300.0f}, {243.0f, 318.0f}, 5.0f, Night);
    b.Line({250.0f, 300.0f}, {257.0f, 318.0f}, 5.0f, Night);
    b.Line({238.0f, 300.0f}, {272.0f, 258.0f}, 3.0f, Night);
    b.Ellipse({398.0f, 306.0f}, {30.0f, 11.0f}, Night);
    b.Disc({428.0f, 298.0f}, 10.0f, Night);
    b.Line({370.0f, 304.0f}, {352.0f, 292.0f}, 4.0f, Night);
    b.Vignette(0.5f);
    return b.ToPicture(std::string(P::MenuBackground));
}

Picture MenuButton() {
    SoftBrush b(256, 96);
    b.RoundRect({2.0f, 2.0f}, {254.0f, 94.0f}, 30.0f, Gold);
    b.RoundRect({7.0f, 7.0f}, {249.0f, 89.0f}, 25.0f, Ember);
    b.RoundRect({10.0f, 10.0f}, {246.0f, 46.0f}, 20.0f, Cream.WithAlpha(0.12f));
    return b.ToPicture(std::string(P::MenuButton));
}

Picture MenuPanel() {
    SoftBrush b(256, 192);
    b.RoundRect({2.0f, 2.0f}, {254.0f, 190.0f}, 28.0f, Gold.WithAlpha(0.9f));
    b.RoundRect({6.0f, 6.0f}, {250.0f, 186.0f}, 24.0f, {0.1f, 0.07f, 0.12f, 0.94f});
    return b.ToPicture(std::string(P::MenuPanel));
}

// A round icon button: a dark disc with a gold rim; `glyph` paints the sign on it.
template <typename Glyph>
Picture Icon(std::string_view name, Glyph&& glyph) {
    SoftBrush b(128, 128);
    b.Disc({64.0f, 64.0f}, 60.0f, Gold);
    b.Disc({64.0f, 64.0f}, 54.0f, Ember);
    glyph(b);
    return b.ToPicture(std::string(name));
}

void Speaker(SoftBrush& b) {
    b.RoundRect({30.0f, 50.0f}, {48.0f, 78.0f}, 3.0f, Cream);
    b.Triangle({40.0f, 64.0f}, {66.0f, 36.0f}, {66.0f, 92.0f}, Cream);
}

Picture SoundOn() {
    return Icon(P::SoundOn, [](SoftBrush& b) {
        Speaker(b);
        b.Arc({66.0f, 64.0f}, 14.0f, -45.0f, 45.0f, 6.0f, Cream);
        b.Arc({66.0f, 64.0f}, 28.0f, -50.0f, 50.0f, 6.0f, Cream);
    });
}

Picture SoundOff() {
    return Icon(P::SoundOff, [](SoftBrush& b) {
        Speaker(b);
        b.Line({76.0f, 50.0f}, {100.0f, 78.0f}, 8.0f, Red);
        b.Line({100.0f, 50.0f}, {76.0f, 78.0f}, 8.0f, Red);
    });
}

Picture InfoIcon() {
    return Icon(P::InfoIcon, [](SoftBrush& b) {
        b.Disc({64.0f, 36.0f}, 8.0f, Cream);
        b.Line({64.0f, 56.0f}, {64.0f, 94.0f}, 13.0f, Cream);
    });
}

Picture TrophyIcon() {
    return Icon(P::TrophyIcon, [](SoftBrush& b) {
        b.Arc({44.0f, 46.0f}, 10.0f, 90.0f, 270.0f, 5.0f, Gold);
        b.Arc({84.0f, 46.0f}, 10.0f, -90.0f, 90.0f, 5.0f, Gold);
        b.RoundRect({42.0f, 30.0f}, {86.0f, 50.0f}, 2.0f, Gold);
        b.Ellipse({64.0f, 52.0f}, {22.0f, 20.0f}, Gold);
        b.Line({64.0f, 70.0f}, {64.0f, 86.0f}, 8.0f, Gold);
        b.RoundRect({46.0f, 86.0f}, {82.0f, 96.0f}, 3.0f, Gold);
    });
}

Picture LeaderboardIcon() {
    return Icon(P::LeaderboardIcon, [](SoftBrush& b) {
        b.RoundRect({32.0f, 62.0f}, {52.0f, 94.0f}, 3.0f, Cream);
        b.RoundRect({54.0f, 40.0f}, {74.0f, 94.0f}, 3.0f, Gold);
        b.RoundRect({76.0f, 52.0f}, {96.0f, 94.0f}, 3.0f, Cream);
    });
}

// A chevron pointing right (or left), see-through so the page shows behind it.
Picture Chevron(std::string_view name, bool right) {
    SoftBrush b(128, 128);
    const float tip = right ? 86.0f : 42.0f;
    const float back = right ? 46.0f : 82.0f;
    b.Disc({64.0f, 64.0f}, 58.0f, Night.WithAlpha(0.45f));
    b.Line({back, 32.0f}, {tip, 64.0f}, 14.0f, Cream);
    b.Line({tip, 64.0f}, {back, 96.0f}, 14.0f, Cream);
    return b.ToPicture(std::string(name));
}

struct Painter {
    std::string_view name;
    Picture (*paint)();
};

// Every painter of the splash's and the menu's pictures, by the name it gives its picture.
constexpr Painter Painters[] = {
    {P::SplashBackground, SplashBackground},
    {P::StudioLogo, StudioLogo},
    {P::GameLogo, GameLogo},
    {P::MenuBackground, MenuBackground},
    {P::MenuButton, MenuButton},
    {P::MenuPanel, MenuPanel},
    {P::SoundOn, SoundOn},
    {P::SoundOff, SoundOff},
    {P::InfoIcon, InfoIcon},
    {P::TrophyIcon, TrophyIcon},
    {P::LeaderboardIcon, LeaderboardIcon},
    {P::ArrowNext, [] { return Chevron(P::ArrowNext, true); }},
    {P::ArrowPrev, [] { return Chevron(P::ArrowPrev, false); }},
};

}  // namespace

std::vector<Picture> PaintFrontendPictures() {
    std::vector<Picture> pictures;
    for (const Painter& painter : Painters) {
        pictures.push_back(painter.paint());
    }
    return pictures;
}

void AddFrontendPictures(PictureLibrary& library) {
    // Each is painted when a screen first shows it: the splash's three at start, the menu's when
    // it opens, the info screen's pages when the gallery is opened.
    for (const Painter& painter : Painters) {
        library.AddPainter(std::string(painter.name), painter.paint);
    }
    for (std::size_t page = 0; page < std::size(InfoPictures::Pages); ++page) {
        library.AddPainter(std::string(InfoPictures::Pages[page]), InfoPagePainter(page));
    }
}

}  // namespace kestrava
