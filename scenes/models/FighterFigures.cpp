/*
 * Builds the two fighters from boxes, spheres and cylinders, split into named parts that hang from
 * one another. BeginPart places a part in the figure's space and names its parent, which has been
 * begun before it; the shapes that follow belong to that part and are measured from its origin.
 * One MeshBuilder reference serves the whole figure, so moving a shape across a BeginPart call
 * moves it to another part. Finish comes once the last part is filled.
 */
#include "scenes/models/FighterFigures.h"

#include "scenes/models/ModelNames.h"

namespace kestrava {

namespace {

constexpr Color Skin{0.86f, 0.64f, 0.48f, 1.0f};
constexpr Color Tunic{0.16f, 0.32f, 0.72f, 1.0f};
constexpr Color TunicDark{0.10f, 0.18f, 0.42f, 1.0f};
constexpr Color Leather{0.42f, 0.26f, 0.14f, 1.0f};
constexpr Color Hair{0.20f, 0.12f, 0.07f, 1.0f};
constexpr Color Wood{0.55f, 0.36f, 0.18f, 1.0f};
constexpr Color Steel{0.85f, 0.87f, 0.92f, 1.0f};
constexpr Color Gold{0.95f, 0.75f, 0.25f, 1.0f};

constexpr Color Fur{0.93f, 0.52f, 0.12f, 1.0f};
// Also the hero's eyes, so a new shade here changes both figures.
constexpr Color Stripe{0.10f, 0.07f, 0.05f, 1.0f};
constexpr Color Cream{0.97f, 0.92f, 0.80f, 1.0f};
constexpr Color Eye{0.95f, 0.85f, 0.20f, 1.0f};
constexpr Color Nose{0.30f, 0.15f, 0.15f, 1.0f};
constexpr Color Fang{0.98f, 0.96f, 0.90f, 1.0f};
constexpr Color Mouth{0.45f, 0.08f, 0.10f, 1.0f};

}  // namespace

Model BuildHeroFigure() {
    Model figure{std::string(ModelNames::Hero)};
    // The torso's origin is the waist, 1.1 above the ground.
    figure.BeginPart("torso", {0.0f, 1.1f, 0.0f});
    MeshBuilder& m = figure.Mesh();
    m.Box({0.0f, 0.2f, 0.0f}, {0.44f, 0.46f, 0.26f}, Tunic);         // chest
    // Details are sunk a little into the surface they lie on, so that no two faces share a plane
    // and flicker: the chest's front is at 0.13 and this band runs from 0.125 to 0.145.
    m.Box({0.0f, 0.36f, 0.135f}, {0.30f, 0.12f, 0.02f}, TunicDark);  // collar band
    m.Box({0.0f, -0.06f, 0.0f}, {0.40f, 0.10f, 0.25f}, Leather);     // belt
    m.Box({0.0f, -0.06f, 0.13f}, {0.08f, 0.07f, 0.02f}, Gold);       // buckle
    m.Box({0.0f, -0.22f, 0.0f}, {0.42f, 0.24f, 0.27f}, TunicDark);   // kilt
    m.Box({0.0f, 0.42f, 0.0f}, {0.12f, 0.08f, 0.12f}, Skin);         // neck

    figure.BeginPart("head", {0.0f, 1.65f, 0.0f}, Quat::Identity(), "torso");
    m.Sphere({0.0f, 0.0f, 0.0f}, {0.12f, 0.14f, 0.13f}, 5, 8, Skin);
    // Set higher and further back than the skull, so it covers the crown and leaves the face free:
    // its front reaches 0.11, the skin's 0.13.
    m.Sphere({0.0f, 0.05f, -0.02f}, {0.13f, 0.11f, 0.13f}, 4, 8, Hair);  // hair
    m.Box({0.0f, 0.13f, 0.0f}, {0.04f, 0.08f, 0.22f}, Gold);             // crest
    m.Box({-0.045f, 0.01f, 0.12f}, {0.025f, 0.025f, 0.01f}, Stripe);     // eyes
    m.Box({0.045f, 0.01f, 0.12f}, {0.025f, 0.025f, 0.01f}, Stripe);

    // Arms hang from the shoulders; the spear arm is raised forward to the grip.
    for (int side = -1; side <= 1; side += 2) {
        // The hero faces +z, so +x is his right.
        const float x = 0.3f * static_cast<float>(side);
        const bool right = side > 0;
        // The left arm's roll of -8 degrees swings the glove, 0.52 below the shoulder, about 0.07
        // outwards, clear of the kilt.
        figure.BeginPart(right ? "armR" : "armL", {x, 1.35f, 0.0f},
                         Quat::Euler(right ? -45.0f : 0.0f, 0.0f, right ? 0.0f : -8.0f), "torso");
        m.Sphere({0.0f, 0.0f, 0.0f}, {0.08f, 0.07f, 0.08f}, 3, 6, Tunic);  // shoulder
        m.Cylinder({0.0f, 0.0f, 0.0f}, {0.0f, -0.28f, 0.0f}, 0.06f, 0.055f, 6, Tunic);
        m.Cylinder({0.0f, -0.28f, 0.0f}, {0.0f, -0.48f, 0.0f}, 0.05f, 0.045f, 6, Skin);
        m.Box({0.0f, -0.52f, 0.0f}, {0.08f, 0.09f, 0.08f}, Leather);  // glove
    }

    // Legs from the hip (0.45 above their origin) to the foot.
    for (int side = -1; side <= 1; side += 2) {
        figure.BeginPart(side > 0 ? "legR" : "legL", {0.12f * static_cast<float>(side), 0.5f, 0.0f},
                         Quat::Identity(), "torso");
        // The thigh starts at 0.5 + 0.42 = 0.92 above the ground, inside the kilt that reaches
        // down to 0.76, so no gap opens at the hip.
        m.Cylinder({0.0f, 0.42f, 0.0f}, {0.0f, -0.05f, 0.0f}, 0.085f, 0.07f, 6, Skin);
        m.Cylinder({0.0f, -0.05f, 0.0f}, {0.0f, -0.40f, 0.0f}, 0.075f, 0.065f, 6, Leather);  // boot
        // The sole ends at 0.5 - 0.45 - 0.04 = 0.01, just above the ground; a change to the leg's
        // origin or length must keep that sum.
        m.Box({0.0f, -0.45f, 0.04f}, {0.12f, 0.08f, 0.22f}, Leather);
    }

    // The spear: gripped at its origin, the shaft running 0.9 below and 1.1 above the hand.
    figure.BeginPart(std::string(HeroSpearPart), {0.35f, 1.2f, 0.2f}, Quat::Euler(10.0f, 0.0f, 0.0f),
                     "torso");
    m.Cylinder({0.0f, -0.9f, 0.0f}, {0.0f, 1.1f, 0.0f}, 0.028f, 0.024f, 6, Wood);
    // Bridges the gap between the shaft's end at 1.1 and the blade's start at 1.12.
    m.Cylinder({0.0f, 1.06f, 0.0f}, {0.0f, 1.14f, 0.0f}, 0.04f, 0.04f, 6, Gold);  // collar
    // Four sides and an end radius of 0 make a pointed, flat-faced blade.
    m.Cylinder({0.0f, 1.12f, 0.0f}, {0.0f, 1.42f, 0.0f}, 0.06f, 0.0f, 4, Steel);  // blade
    m.Cylinder({0.0f, -0.96f, 0.0f}, {0.0f, -0.9f, 0.0f}, 0.035f, 0.035f, 6, Steel);

    figure.Finish();
    return figure;
}

Model BuildTigerFigure() {
    Model figure{std::string(ModelNames::Tiger)};
    // The body's origin is its middle, 0.8 above the ground; it faces +z.
    figure.BeginPart("body", {0.0f, 0.8f, 0.0f});
    MeshBuilder& m = figure.Mesh();
    m.Box({0.0f, 0.0f, 0.0f}, {0.52f, 0.46f, 1.5f}, Fur);
    m.Box({0.0f, -0.2f, 0.0f}, {0.44f, 0.1f, 1.3f}, Cream);  // belly
    m.Box({0.0f, 0.05f, 0.7f}, {0.56f, 0.5f, 0.3f}, Fur);    // shoulders
    for (int i = 0; i < 6; ++i) {
        // Six stripes from -0.6 to 0.5. The last one's front edge is at 0.53, just short of the
        // shoulders, which begin at 0.55 and stand higher than the back: a stripe further on would
        // vanish inside them.
        const float z = -0.6f + 0.22f * static_cast<float>(i);
        const Quat tilt = Quat::Euler(0.0f, 0.0f, 0.0f);
        m.Box({0.0f, 0.235f, z}, {0.5f, 0.02f, 0.06f}, Stripe, tilt);  // across the back
        m.Box({0.265f, 0.07f, z + 0.04f}, {0.02f, 0.26f, 0.06f}, Stripe, Quat::Euler(18.0f, 0.0f, 0.0f));
        m.Box({-0.265f, 0.07f, z + 0.04f}, {0.02f, 0.26f, 0.06f}, Stripe, Quat::Euler(18.0f, 0.0f, 0.0f));
    }

    figure.BeginPart("head", {0.0f, 1.0f, 0.9f}, Quat::Identity(), "body");
    m.Box({0.0f, 0.0f, 0.05f}, {0.42f, 0.36f, 0.36f}, Fur);
    m.Box({0.0f, -0.07f, 0.27f}, {0.24f, 0.18f, 0.16f}, Cream);  // muzzle
    m.Box({0.0f, -0.01f, 0.36f}, {0.08f, 0.06f, 0.03f}, Nose);
    m.Box({-0.11f, 0.07f, 0.235f}, {0.07f, 0.04f, 0.01f}, Eye);
    m.Box({0.11f, 0.07f, 0.235f}, {0.07f, 0.04f, 0.01f}, Eye);
    // The pupils are as tall as the eyes but narrower, and their front at 0.246 lies before the
    // eyes' 0.24, so they stay visible as slits.
    m.Box({-0.11f, 0.07f, 0.241f}, {0.02f, 0.04f, 0.01f}, Stripe);
    m.Box({0.11f, 0.07f, 0.241f}, {0.02f, 0.04f, 0.01f}, Stripe);
    m.Box({0.0f, 0.17f, 0.1f}, {0.3f, 0.025f, 0.05f}, Stripe);  // brow stripes
    m.Box({0.0f, 0.17f, -0.02f}, {0.22f, 0.025f, 0.05f}, Stripe);
    m.Box({-0.215f, 0.0f, 0.08f}, {0.02f, 0.2f, 0.05f}, Stripe);
    m.Box({0.215f, 0.0f, 0.08f}, {0.02f, 0.2f, 0.05f}, Stripe);
    m.Cylinder({-0.14f, 0.17f, -0.02f}, {-0.16f, 0.3f, -0.03f}, 0.07f, 0.0f, 4, Fur);  // ears
    m.Cylinder({0.14f, 0.17f, -0.02f}, {0.16f, 0.3f, -0.03f}, 0.07f, 0.0f, 4, Fur);
    m.Box({-0.07f, 0.17f, 0.25f}, {0.1f, 0.02f, 0.02f}, Cream);  // whiskers
    m.Box({0.07f, 0.17f, 0.25f}, {0.1f, 0.02f, 0.02f}, Cream);
    // Fangs, hidden in the closed jaw: a snarl bares them.
    m.Cylinder({-0.055f, -0.14f, 0.265f}, {-0.055f, -0.19f, 0.265f}, 0.018f, 0.0f, 4, Fang);
    m.Cylinder({0.055f, -0.14f, 0.265f}, {0.055f, -0.19f, 0.265f}, 0.018f, 0.0f, 4, Fang);

    // The jaw hangs from the back of the muzzle and drops when the tiger snarls. Closed, its dark
    // mouth lies inside the muzzle and only the cream chin shows.
    figure.BeginPart(std::string(TigerJawPart), {0.0f, 0.85f, 1.05f}, Quat::Identity(), "head");
    // The jaw's origin is (0, -0.15, 0.15) from the head's. The closed chin therefore spans -0.195
    // to -0.16 in the head's space: it starts at the muzzle's underside and encloses the fangs'
    // tips at -0.19. Moving the jaw, muzzle or fangs alone would let the fangs show in a closed
    // mouth.
    m.Box({0.0f, -0.0275f, 0.07f}, {0.2f, 0.035f, 0.14f}, Cream);
    m.Box({0.0f, -0.0025f, 0.07f}, {0.19f, 0.015f, 0.13f}, Mouth);

    figure.BeginPart("tail", {0.0f, 0.9f, -0.9f}, Quat::Identity(), "body");
    m.Cylinder({0.0f, 0.0f, 0.1f}, {0.0f, -0.15f, -0.4f}, 0.06f, 0.05f, 6, Fur);
    // Each piece of the tail starts at the point and radius where the one before it ended, so the
    // joints show no step.
    m.Cylinder({0.0f, -0.15f, -0.4f}, {0.0f, -0.2f, -0.75f}, 0.05f, 0.045f, 6, Fur);
    m.Cylinder({0.0f, -0.2f, -0.75f}, {0.0f, -0.18f, -0.95f}, 0.045f, 0.02f, 6, Stripe);
    m.Cylinder({0.0f, -0.09f, -0.26f}, {0.0f, -0.11f, -0.31f}, 0.062f, 0.062f, 6, Stripe);

    const struct {
        const char* name;
        Vec3 at;
    } legs[] = {{"legFL", {-0.25f, 0.4f, 0.6f}},
                {"legFR", {0.25f, 0.4f, 0.6f}},
                {"legBL", {-0.25f, 0.4f, -0.6f}},
                {"legBR", {0.25f, 0.4f, -0.6f}}};
    for (const auto& leg : legs) {
        figure.BeginPart(leg.name, leg.at, Quat::Identity(), "body");
        // Takes no part name, so it has to stay between this leg's BeginPart and the next one.
        figure.StandsOnGround();
        // The top, at 0.7 above the ground, is buried in the body, whose underside is at 0.57, and
        // hides the joint.
        m.Cylinder({0.0f, 0.3f, 0.0f}, {0.0f, -0.3f, 0.0f}, 0.1f, 0.075f, 6, Fur);
        // A band must be wider than the tapering leg to show: here the leg is about 0.087 thick in
        // radius, the band 0.09.
        m.Cylinder({0.0f, -0.02f, 0.0f}, {0.0f, -0.07f, 0.0f}, 0.09f, 0.085f, 6, Stripe);
        // The underside is at 0.4 - 0.35 - 0.05 = 0, exactly on the ground in the rest pose.
        m.Box({0.0f, -0.35f, 0.04f}, {0.15f, 0.1f, 0.2f}, Cream);  // paw
    }

    figure.Finish();
    return figure;
}

}  // namespace kestrava
