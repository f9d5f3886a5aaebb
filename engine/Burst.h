#pragma once

#include <vector>

#include "engine/Color.h"
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/MeshBuilder.h"

namespace kestrava {

// A brief burst of sparks or dust thrown out from its object each time the object is shown:
// short streaks facing the camera, pointed and bright at the head and clear at the tail, that
// slow down, drop and fade out over their life. It ages in game time, so a slow motion slows it
// with the fighters, and a pause holds it. Each showing throws a pattern of its own.
class Burst : public Component {
public:
    KESTRAVA_COMPONENT(Burst)

    // Pieces thrown at each showing.
    int count = 12;
    // A fresh piece's colour at its head (the alpha its strength); it keeps most of it for the
    // first half of its life and fades to clear by its end.
    Color color{1.0f, 0.85f, 0.5f, 1.0f};
    // The way the pieces fly, in the object's own space (+z its forward), and how widely about
    // it: 0 all along it, 1 anywhere in the half of space it points into.
    Vec3 direction = Vec3::Up();
    float spread = 0.8f;
    // A piece's speed as it is thrown, world units a second (each piece between 0.6 and 1 of it);
    // how quickly the air slows it (per second: 3 loses most of it in half a second) and how
    // fast it falls (units a second squared).
    float speed = 4.0f;
    float drag = 3.0f;
    float gravity = 5.0f;
    // Game seconds the longest-lived piece lasts; the others go out a little earlier.
    float life = 0.3f;
    // A piece's streak is the way it came over this many game seconds (0.07 for a spark, longer
    // for a smear of dust), and this wide at its head, in world units.
    float trailSeconds = 0.07f;
    float width = 0.05f;

    // A new showing: the pieces are thrown afresh from where the object is now, and fly on from
    // there whatever the object does after.
    void OnEnable() override;
    // Ages the pieces by the frame's game time.
    void Update() override;

    // Game seconds since the object was last shown.
    float Age() const { return age_; }
    // Whether every piece has gone out.
    bool Spent() const { return age_ >= life; }

    // The pieces as they are now, as triangles in world space facing a camera at `eye`, into
    // `out` (replacing its contents); nothing once spent.
    void Fill(Vec3 eye, std::vector<MeshVertex>& out) const;

private:
    float age_ = 0.0f;
    unsigned showing_ = 0;
    Vec3 from_;
    Vec3 way_ = Vec3::Up();
};

}  // namespace kestrava
