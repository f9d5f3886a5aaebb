/*
 * Paints the HUD's pictures from formulas on the processor and packs them into one RGBA texture,
 * so no image files are read. Pictures lists each name with a painter that gives the colour at a
 * point; Build hands every picture a cell, runs the painters on worker threads into one shared
 * pixel buffer, waits for them all and uploads the result. Find then turns a name into texture
 * coordinates, so it is of use only after Build. Build and the destructor make OpenGL calls and
 * need the context current on their thread.
 */
#include "platform/desktop/render/PictureLibrary.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <future>
#include <numbers>
#include <vector>

namespace kestrava {

namespace {

constexpr int AtlasWidth = PictureLibrary::Width;
constexpr int AtlasHeight = PictureLibrary::Height;
// A pixel of a small cell, in cell units: edges are smoothed over about this much.
constexpr float Pixel = 1.0f / static_cast<float>(PictureLibrary::SmallCell);
// The pictures shown big, which get the large cells.
bool IsLarge(std::string_view name) {
    // Large cells all lie in a single row at the bottom of the atlas, so another name here needs
    // the width for one more; a picture without room gets no cell.
    return name == "ClawMark" || name == "BiteMark" || name == "Slash" || name == "Panel";
}

// A picture as a function of the point (x, y), both 0..1 across the cell, y up.
using Painter = std::function<Color(float x, float y)>;

// 1 inside a shape whose signed distance is `d` (negative inside), smoothed at the edge.
float Inside(float d, float soft = 1.5f * Pixel) { return Clamp01(0.5f - d / soft); }

// Signed distance from (x, y) to a rounded box centred in the cell. The half sizes reach to the
// outer edge, corners included, because the radius is taken off first and given back at the end.
float RoundedBox(float x, float y, float halfW, float halfH, float radius) {
    const float qx = std::fabs(x - 0.5f) - halfW + radius;
    const float qy = std::fabs(y - 0.5f) - halfH + radius;
    const float ox = std::max(qx, 0.0f), oy = std::max(qy, 0.0f);
    // The root measures points beyond the inner box, the min term points within it. At the centre
    // of a box of 0.46 × 0.42 with radius 0.12, q is (-0.34, -0.30), so the result is -0.30 - 0.12
    // = -0.42, the way to the nearest edge.
    return std::sqrt(ox * ox + oy * oy) + std::min(std::max(qx, qy), 0.0f) - radius;
}

// Distance from (x, y) to the line from a to b. It is never negative; callers subtract a radius to
// get a bar with round ends. The two ends must differ, or the division is by zero.
float Segment(float x, float y, float ax, float ay, float bx, float by) {
    const float px = x - ax, py = y - ay, dx = bx - ax, dy = by - ay;
    // How far along the line the nearest point lies, held to the ends: past b it stays 1, so the
    // distance is then to b itself.
    const float t = Clamp01((px * dx + py * dy) / (dx * dx + dy * dy));
    const float ex = px - dx * t, ey = py - dy * t;
    return std::sqrt(ex * ex + ey * ey);
}

// Lays one colour over another with alpha kept apart from the channels, hence the division by the
// joint alpha. White at alpha 0.5 over black at 0.5 gives alpha 0.75 and channels of 0.5 / 0.75,
// about 0.67.
Color Over(Color below, Color above) {
    const float a = above.a + below.a * (1.0f - above.a);
    // Nothing is visible here and the division below would be by zero. The upper colour is kept so
    // that filtering at a shape's edge does not mix in another one.
    if (a <= 0.0f) {
        return {above.r, above.g, above.b, 0.0f};
    }
    auto channel = [&](float b, float t) { return (t * above.a + b * below.a * (1.0f - above.a)) / a; };
    return {channel(below.r, above.r), channel(below.g, above.g), channel(below.b, above.b), a};
}

// Coverage scales the alpha alone; the colour stays even where the shape ends.
Color Paint(Color c, float coverage) { return c.WithAlpha(c.a * Clamp01(coverage)); }

// A pointing hand, finger up: white with a dark outline, so it reads on sand and sky alike.
Color Hand(float x, float y) {
    // The smallest of several distances is the distance to the shapes joined together, so the
    // parts merge with no seams and get one outline around them all.
    auto shape = [](float px, float py) {
        float d = RoundedBox(px, py + 0.18f, 0.2f, 0.17f, 0.1f);                // palm
        d = std::min(d, Segment(px, py, 0.45f, 0.45f, 0.45f, 0.86f) - 0.065f);  // index finger
        d = std::min(d, Segment(px, py, 0.27f, 0.35f, 0.2f, 0.5f) - 0.055f);    // thumb
        d = std::min(d, Segment(px, py, 0.56f, 0.42f, 0.56f, 0.56f) - 0.055f);  // folded fingers
        d = std::min(d, Segment(px, py, 0.66f, 0.38f, 0.66f, 0.5f) - 0.05f);
        return d;
    };
    const float d = shape(x, y);
    // Taking 0.025 off the distance grows the shape by that much; the white drawn over it leaves
    // the dark rim showing.
    Color out = Paint(Color{0.1f, 0.1f, 0.12f, 1.0f}, Inside(d - 0.025f));
    return Over(out, Paint(Color::White(), Inside(d)));
}

Color Arrow(float x, float y) {
    // Pointing right; the others are this turned.
    float d = Segment(x, y, 0.18f, 0.5f, 0.62f, 0.5f) - 0.07f;
    // A triangle as the overlap of its sides: the back at x = 0.5, the tip at x = 0.86. At the
    // back it reaches 0.36 × 0.9 = 0.324 above and below the middle.
    const float head = std::max(std::fabs(y - 0.5f) - (0.86f - x) * 0.9f, 0.5f - x);
    d = std::min(d, head);
    Color out = Paint(Color{0.1f, 0.1f, 0.12f, 0.8f}, Inside(d - 0.03f));
    return Over(out, Paint(Color::White(), Inside(d)));
}

// Cells are given out in list order, so White, being first, gets the first small cell; Find falls
// back on it. The painters run at the same time on several threads, so a new one must not write to
// anything shared.
std::vector<std::pair<const char*, Painter>> Pictures() {
    std::vector<std::pair<const char*, Painter>> pictures;
    pictures.emplace_back("White", [](float, float) { return Color::White(); });
    pictures.emplace_back("HealthSlot", [](float x, float y) {
        const float d = RoundedBox(x, y, 0.46f, 0.42f, 0.12f);
        const float shine = 0.75f + 0.25f * y;
        return Paint(Color{shine, shine, shine, 1.0f}, Inside(d));
    });
    pictures.emplace_back("Frame", [](float x, float y) {
        const float d = RoundedBox(x, y, 0.48f, 0.46f, 0.1f);
        Color out = Paint(Color{0.95f, 0.9f, 0.75f, 0.85f}, Inside(d));
        // Adding to the distance shrinks the shape, which leaves a light rim 0.03 wide around the
        // dark inside.
        return Over(out, Paint(Color{0.06f, 0.05f, 0.05f, 0.8f}, Inside(d + 0.03f)));
    });
    pictures.emplace_back("PowerFiller", [](float x, float y) {
        const Color low{1.0f, 0.85f, 0.2f, 1.0f}, high{1.0f, 0.35f, 0.1f, 1.0f};
        // A bright band around y = 0.7. It peaks at 1.15, so channels can pass 1 here; Build
        // clamps them when it makes bytes.
        const float shine = 0.8f + 0.35f * std::exp(-std::pow((y - 0.7f) * 5.0f, 2.0f));
        const Color c{Lerp(low.r, high.r, x) * shine, Lerp(low.g, high.g, x) * shine, Lerp(low.b, high.b, x),
                      1.0f};
        return Paint(c, Inside(RoundedBox(x, y, 0.49f, 0.4f, 0.08f)));
    });
    pictures.emplace_back("Glow", [](float x, float y) {
        const float r = std::hypot(x - 0.5f, y - 0.5f) * 2.0f;
        // Full at the centre and gone at the middle of each side, falling as a square: halfway out
        // the alpha is 0.25.
        return Paint(Color::White(), std::pow(Clamp01(1.0f - r), 2.0f));
    });
    pictures.emplace_back("Ring", [](float x, float y) {
        const float r = std::hypot(x - 0.5f, y - 0.5f);
        // A band 0.06 to each side of radius 0.42, so from 0.36 to 0.48.
        return Paint(Color::White(), Inside(std::fabs(r - 0.42f) - 0.06f));
    });
    pictures.emplace_back("Disc", [](float x, float y) {
        const float r = std::hypot(x - 0.5f, y - 0.5f);
        // Ends at 0.36, just where the ring begins, so the two fit together when drawn at the same
        // size.
        return Paint(Color::White(), Inside(r - 0.36f));
    });
    pictures.emplace_back("Hand", Hand);
    pictures.emplace_back("HurtOverlay", [](float x, float y) {
        const float r = std::hypot((x - 0.5f) * 1.2f, y - 0.5f) * 2.0f;
        // Clear in the middle up to r = 0.45. The stretched x makes the sides stronger than the
        // top: the alpha is about 0.83 at the middle of the left edge and 0.61 at the middle of
        // the top.
        return Color{0.75f, 0.0f, 0.0f, Clamp01((r - 0.45f) * 1.3f) * 0.85f};
    });
    pictures.emplace_back("ClawMark", [](float x, float y) {
        // Starts beyond any distance that matters inside the cell, so the first gash always
        // replaces it.
        float d = 1.0f;
        for (int i = 0; i < 3; ++i) {
            const float o = 0.2f * static_cast<float>(i - 1);
            // A gash bows a little and tapers towards both ends.
            const float ax = 0.25f + o, ay = 0.85f, bx = 0.6f + o, by = 0.12f;
            const float along = Clamp01(((x - ax) * (bx - ax) + (y - ay) * (by - ay)) /
                                        ((bx - ax) * (bx - ax) + (by - ay) * (by - ay)));
            // Half-width of the gash at this point: 0.039 halfway along and 0.004 at the ends.
            const float width = 0.035f * std::sin(along * Pi) + 0.004f;
            d = std::min(d, Segment(x, y, ax, ay, bx, by) - width);
        }
        Color out = Paint(Color{0.35f, 0.0f, 0.0f, 0.9f}, Inside(d - 0.015f, 0.02f));
        return Over(out, Paint(Color{0.85f, 0.05f, 0.05f, 1.0f}, Inside(d)));
    });
    pictures.emplace_back("BiteMark", [](float x, float y) {
        // Two jaws of punctures, long and narrow and pointing into the bite, on a bruised ring.
        float d = 1.0f;
        for (int jaw = 0; jaw < 2; ++jaw) {
            const float side = jaw == 0 ? 1.0f : -1.0f;
            for (int i = 0; i < 8; ++i) {
                // Spreads eight teeth evenly from 0.14π to 0.86π, which keeps the corners of the
                // mouth free.
                const float a = Pi * (0.14f + 0.72f * static_cast<float>(i) / 7.0f);
                const float cx = 0.5f + 0.36f * std::cos(a);
                // The lower jaw mirrors the upper one, and each is moved 0.02 towards the middle.
                const float cy = 0.5f + side * (0.26f * std::sin(a) - 0.02f);
                const bool fang = i == 1 || i == 6;
                const float length = fang ? 0.09f : 0.05f;
                // Along the tooth (towards the centre) and across it.
                const float ux = 0.5f - cx, uy = 0.5f - cy;
                // Cannot be zero: even the outermost teeth sit about 0.09 above or below the
                // centre.
                const float ul = std::hypot(ux, uy);
                const float along = ((x - cx) * ux + (y - cy) * uy) / ul;
                const float across = std::fabs((x - cx) * uy - (y - cy) * ux) / ul;
                // Half-width shrinking evenly to a point: a fang is 0.03 wide at its root and
                // 0.015 at 0.045, half its length.
                const float taper = (fang ? 0.03f : 0.022f) * Clamp01(1.0f - along / length);
                // The largest of the three limits cuts the tooth off at its sides, behind its root
                // and past its tip; the outer min adds it to the others.
                d = std::min(d, std::max(across - taper, std::max(-along, along - length)));
            }
        }
        // Equals 1 on an ellipse through the rows of teeth; the bruise fades to nothing at 0.75
        // and 1.25.
        const float ring = std::hypot((x - 0.5f) / 0.36f, (y - 0.5f) / 0.27f);
        Color out{0.55f, 0.05f, 0.08f, 0.35f * Clamp01(1.0f - std::fabs(ring - 1.0f) * 4.0f)};
        out = Over(out, Paint(Color{0.3f, 0.0f, 0.0f, 0.9f}, Inside(d - 0.012f, 0.02f)));
        return Over(out, Paint(Color{0.85f, 0.08f, 0.08f, 1.0f}, Inside(d)));
    });
    pictures.emplace_back("Slash", [](float x, float y) {
        // Along x, thickest in the middle, a white core in a golden glow.
        const float width = 0.09f * std::sin(Clamp01(x) * Pi);
        const float d = std::fabs(y - 0.5f);
        // The 0.001 keeps the divisor above zero where the width runs out at the two ends.
        Color out = Paint(Color{1.0f, 0.75f, 0.2f, 0.7f}, Clamp01(1.0f - d / (width * 2.5f + 0.001f)));
        return Over(out, Paint(Color::White(), Inside(d - width * 0.5f)));
    });
    pictures.emplace_back("FocusLines", [](float x, float y) {
        const float dx = x - 0.5f, dy = y - 0.5f;
        const float r = std::hypot(dx * 1.0f, dy) * 2.0f;
        const float angle = std::atan2(dy, dx);
        // The sixth power leaves only the peaks of the product, which makes thin rays of uneven
        // spacing. The factors of the angle are whole numbers, so the pattern joins up where atan2
        // jumps from π to -π.
        const float rays = std::pow(std::fabs(std::sin(angle * 23.0f) * std::sin(angle * 7.0f + 1.3f)), 6.0f);
        return Color{1.0f, 1.0f, 1.0f, Clamp01((r - 0.55f) * 2.0f) * rays * 0.8f};
    });
    pictures.emplace_back("Panel", [](float x, float y) {
        const float d = RoundedBox(x, y, 0.48f, 0.47f, 0.06f);
        Color out = Paint(Color{0.9f, 0.75f, 0.4f, 0.95f}, Inside(d));
        const float shade = 0.1f + 0.06f * y;
        return Over(out, Paint(Color{shade, shade * 0.9f, shade * 0.8f, 0.92f}, Inside(d + 0.012f)));
    });
    pictures.emplace_back("Button", [](float x, float y) {
        const float d = RoundedBox(x, y, 0.48f, 0.42f, 0.14f);
        const float shade = 0.75f + 0.25f * y;
        Color out = Paint(Color{0.25f, 0.15f, 0.05f, 1.0f}, Inside(d));
        return Over(out, Paint(Color{0.95f * shade, 0.7f * shade, 0.25f * shade, 1.0f}, Inside(d + 0.025f)));
    });
    pictures.emplace_back("Pause", [](float x, float y) {
        const float circle = std::hypot(x - 0.5f, y - 0.5f) - 0.44f;
        // Shifting x by 0.1 either way centres the bars at 0.4 and 0.6.
        float bars = std::min(RoundedBox(x + 0.1f, y, 0.06f, 0.2f, 0.02f),
                              RoundedBox(x - 0.1f, y, 0.06f, 0.2f, 0.02f));
        Color out = Paint(Color{0.05f, 0.05f, 0.05f, 0.55f}, Inside(circle));
        return Over(out, Paint(Color::White(), Inside(bars)));
    });
    pictures.emplace_back("Locket", [](float x, float y) {
        const float body = std::hypot((x - 0.5f) * 1.15f, y - 0.45f) - 0.3f;
        // A small ring whose lower edge, at 0.84 - 0.095 = 0.745, just overlaps the top of the
        // body at 0.75, so the two are joined.
        const float loop = std::fabs(std::hypot(x - 0.5f, y - 0.84f) - 0.07f) - 0.025f;
        Color out = Paint(Color{0.55f, 0.35f, 0.05f, 1.0f}, Inside(std::min(body, loop)));
        const float shine = 0.8f + 0.4f * Clamp01(y - 0.3f);
        out = Over(out, Paint(Color{1.0f * shine, 0.8f * shine, 0.3f, 1.0f}, Inside(body + 0.035f)));
        return Over(out,
                    Paint(Color{0.8f, 0.1f, 0.15f, 1.0f}, Inside(std::hypot(x - 0.5f, y - 0.45f) - 0.09f)));
    });
    pictures.emplace_back("ArrowRight", [](float x, float y) { return Arrow(x, y); });
    // Mirroring x turns the arrow round; ArrowUp swaps x and y, so that the arrow's length runs up
    // the cell.
    pictures.emplace_back("ArrowLeft", [](float x, float y) { return Arrow(1.0f - x, y); });
    pictures.emplace_back("ArrowUp", [](float x, float y) { return Arrow(y, x); });
    pictures.emplace_back("Zone", [](float x, float y) {
        // Distance to the nearest side: the alpha falls from 1 at the rim to 0.6 at a twelfth of
        // the cell inwards.
        const float edge = std::min({x, y, 1.0f - x, 1.0f - y});
        return Color{1.0f, 1.0f, 1.0f, 0.6f + 0.4f * Clamp01(1.0f - edge * 12.0f)};
    });
    return pictures;
}

}  // namespace

PictureLibrary::~PictureLibrary() {
    if (texture_ != 0) {
        glDeleteTextures(1, &texture_);
    }
}

void PictureLibrary::Build() {
    // Starts out clear, so cells that no picture takes are uploaded as transparent.
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(AtlasWidth) * AtlasHeight * 4, 0);
    const auto pictures = Pictures();
    // Each picture fills its own cell of the atlas, so they are painted side by side on worker
    // threads, all joined before the atlas is uploaded: the start of the game waits for the
    // slowest picture rather than for all of them.
    std::vector<std::future<void>> painting;
    // Declared after the pixels and the painters on purpose or not, the order counts: a future
    // from std::async waits in its destructor, so if something throws, the workers end before the
    // data they use is gone.
    painting.reserve(pictures.size());
    int large = 0;
    int small = 0;
    constexpr int SmallColumns = AtlasWidth / SmallCell;
    for (const auto& [name, painter] : pictures) {
        const bool big = IsLarge(name);
        const int cell = big ? LargeCell : SmallCell;
        // Large pictures go left to right along the bottom row, small ones fill rows above it.
        // With eight columns, small picture 9 would go to column 1 of the second row.
        const int cellX = big ? large * LargeCell : (small % SmallColumns) * SmallCell;
        const int cellY = big ? 0 : LargeCell + (small / SmallColumns) * SmallCell;
        (big ? large : small) += 1;
        if (cellX + cell > AtlasWidth || cellY + cell > AtlasHeight) {
            continue;  // no room: the picture draws as the plain block
        }
        // No lock is needed, since each task writes only the bytes of its own cell. The cell's
        // place is captured by value because the loop moves on while the task runs.
        painting.push_back(std::async(std::launch::async, [&pixels, &painter = painter, cellX, cellY, cell] {
            for (int y = 0; y < cell; ++y) {
                for (int x = 0; x < cell; ++x) {
                    // The outermost pixel stays clear so that filtering never borrows from the
                    // neighbouring picture.
                    const bool border = x == 0 || y == 0 || x == cell - 1 || y == cell - 1;
                    const Color c = border
                                        ? Color::Clear()
                                        : painter((static_cast<float>(x) + 0.5f) / static_cast<float>(cell),
                                                  (static_cast<float>(y) + 0.5f) / static_cast<float>(cell));
                    const std::size_t at = (static_cast<std::size_t>(cellY + y) * AtlasWidth +
                                            static_cast<std::size_t>(cellX + x)) *
                                           4;
                    auto byte = [](float v) {
                        // Rounds to the nearest step, so 0.5 becomes 128. Without the clamp a
                        // channel of 1.15 would come to 293 and wrap round to a dark value.
                        return static_cast<std::uint8_t>(std::lround(Clamp01(v) * 255.0f));
                    };
                    pixels[at] = byte(c.r);
                    pixels[at + 1] = byte(c.g);
                    pixels[at + 2] = byte(c.b);
                    pixels[at + 3] = byte(c.a);
                }
            }
        }));
        // One pixel skips the clear border and the half lands on the centre of the first painted
        // pixel, where linear filtering takes nothing from the border.
        const float inset = 1.5f;
        rects_[name] = {{(static_cast<float>(cellX) + inset) / AtlasWidth,
                         (static_cast<float>(cellY) + inset) / AtlasHeight},
                        {(static_cast<float>(cellX + cell) - inset) / AtlasWidth,
                         (static_cast<float>(cellY + cell) - inset) / AtlasHeight}};
    }
    // get also passes on an exception thrown in a painter, so a failed picture stops Build before
    // the upload.
    for (auto& picture : painting) {
        picture.get();
    }
    glGenTextures(1, &texture_);
    glBindTexture(GL_TEXTURE_2D, texture_);
    // The texture has no mipmaps, and with OpenGL's default minifying filter it would count as
    // incomplete.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, AtlasWidth, AtlasHeight, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 pixels.data());
}

AtlasRect PictureLibrary::Find(std::string_view name) const {
    if (const auto found = rects_.find(name); found != rects_.end()) {
        return found->second;
    }
    // An unknown name, or a picture that found no room, draws as the white block. Before Build
    // there is no such block either, and the result is a default AtlasRect.
    const auto white = rects_.find(std::string_view("White"));
    return white != rects_.end() ? white->second : AtlasRect{};
}

}  // namespace kestrava
