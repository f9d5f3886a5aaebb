#pragma once

#include <vector>

#include "engine/Color.h"
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/MeshBuilder.h"

namespace kestrava {

// A gust of wind while its object is active: soft, sand-tinted wisps drifting along `direction`
// over the ground about the object. Each wisp is a thin ribbon facing the camera, pinched and
// clear at both ends and feathered at its edges, that ripples as it goes; it fades in as it
// comes onto the floor and out before it reaches the floor's rim, and a gust rises from nothing
// over its first seconds and dies away over its last. The wind runs on game time: a slow motion slows it, a
// pause holds it.
class WindStreaks : public Component {
public:
    KESTRAVA_COMPONENT(WindStreaks)

    // Wisps blowing at once.
    int count = 30;
    // A wisp's colour along its middle where it is thickest, the alpha its strength there: a
    // veil of blown sand catching the light, paler than the floor it crosses, never a bright line.
    Color color{1.0f, 0.96f, 0.88f, 0.45f};
    // The way the wind blows (level) and how fast, world units a second (each wisp between 0.75
    // and 1.25 of it).
    Vec3 direction = Vec3::Right();
    float speed = 4.0f;
    // A wisp's width at its thickest, world units.
    float width = 0.14f;
    // The radius of the floor the wisps blow over, about the object: they fade out towards its rim.
    float reach = 7.0f;
    // Game seconds a gust takes to rise to its full strength, and to die away before its end.
    float riseSeconds = 1.5f;
    // Game seconds a gust lasts once its object is switched on, so that it dies away by the time
    // it is switched off; 0 for a wind that blows until then at full strength.
    float lastsSeconds = 0.0f;

    // A wisp is drawn through this many pieces along its middle.
    static constexpr int Segments = 10;
    // A point along a wisp's middle: where it is, half the wisp's width there and its strength.
    struct WispPoint {
        Vec3 at;
        float halfWidth = 0.0f;
        float alpha = 0.0f;
    };

    // The gust begins.
    void OnEnable() override;

    // The middles of the wisps at `time` seconds of game time: Segments + 1 points for each wisp,
    // tail first, one wisp after another, into `out` (replacing its contents).
    void Wisps(double time, std::vector<WispPoint>& out) const;
    // The wisps at `time`, as triangles in world space facing a camera at `eye`, into `out`
    // (replacing its contents); a wisp too faint to see is left out.
    void Fill(double time, Vec3 eye, std::vector<MeshVertex>& out) const;

private:
    double since_ = 0.0;
    mutable std::vector<WispPoint> middles_;
};

}  // namespace kestrava
