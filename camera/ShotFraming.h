#pragma once

#include <string_view>
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"

namespace kestrava {

class Camera;
class CameraManager;
class GameObject;

// What a shot of the director is about: both fighters, or the one it shows.
enum class ShotSubjects { Both, Hero, Tiger };

// The subjects of the director's shot of that name (ShotNames); both for a name it does not know.
ShotSubjects SubjectsOf(std::string_view shot);

// Keeps the subjects of the director's shot in the picture on a screen narrower than the shots
// were composed for (a phone held upright). It sits on an object between the camera rig and the
// main camera, so the shots, the shake and the head bob all stay as they are, and every late
// update, once the rig has been placed, it turns its object about the rig's own vertical by as
// little as keeps the subjects' bodies inside the sides of the picture; where no turn can hold
// them both within `MostTurn`, it turns towards their middle and widens the cameras' view, up to
// `WidestWidthOfView`.
// On screens at least `ActsBelowAspect` wide it stands straight and asks nothing.
class ShotFraming : public Component {
public:
    KESTRAVA_COMPONENT(ShotFraming)
    // Only the picture: the turn and the width of the camera's view.
    bool OnlyFeedsThePicture() const override { return true; }

    // A fighter's body: its model and the box its body takes in the model's space.
    struct Body {
        const GameObject* model = nullptr;
        Vec3 min;
        Vec3 max;
    };
    Body Hero;
    Body Tiger;
    // The director whose last shot says what is framed.
    const CameraManager* Director = nullptr;
    // The cameras whose view widens: the main camera first (its lens and its picture's shape are
    // the ones measured), then the background camera, which must show the same view.
    std::vector<Camera*> Cameras;
    // Screen width over height below which the framing acts; typically 4:3.
    float ActsBelowAspect = 4.0f / 3.0f;
    // Degrees kept between a body and the side of the picture.
    float Margin = 2.0f;
    // The largest turn from the shot's own look, degrees either way.
    float MostTurn = 30.0f;
    // The widest the framing makes the view across, degrees (the vertical field of view follows
    // from the screen's shape).
    float WidestWidthOfView = 90.0f;

    // The turn last applied, degrees about the rig's vertical (positive to the right), and the
    // width of view last asked of the cameras (0 for none).
    float Turn = 0.0f;
    float WidthAsked = 0.0f;

    // Stands straight, then turns and widens for where the subjects are now.
    void LateUpdate() override;

private:
    // Widens the horizontal angles [lo, hi] (degrees from the view's axis) by the body's corners
    // seen from the eye; false when some of it is behind the eye.
    bool Extend(const Body& body, float nearClip, float& lo, float& hi) const;
    void AskWidth(float degrees);
};

}  // namespace kestrava
