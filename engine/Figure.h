#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/AnimationPose.h"
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Matrix4.h"

namespace kestrava {

class Model;

// Draws a model of parts on its object, posed by the object's Animator (a fighter) or at rest
// without one, with a soft round shadow on the ground beneath it.
class Figure : public Component {
public:
    KESTRAVA_COMPONENT(Figure)

    // The model's name among the game's models ("Hero").
    std::string model;
    // The shadow's radius on the ground in world units (0.45 for a person); 0 casts none.
    float shadowRadius = 0.0f;
    // The part whose point leads the figure's blows (the spear), and that point in the part's own
    // space: the weapon trail under the figure and the glows at its tip follow it. "" for none.
    std::string tipPart;
    Vec3 tipPoint;
};

// The world matrix of each part of `figure`'s model, posed as its object's animator has it now
// (in the model's part order); `pose` is scratch.
void PosedParts(const Figure& figure, const Model& model, std::vector<PartPose>& pose,
                std::vector<Matrix4>& out);
// Where the figure's tip is in the world now; none when its model has no such part.
std::optional<Vec3> PosedTip(const Figure& figure, const Model& model, std::vector<PartPose>& pose,
                             std::vector<Matrix4>& parts);

}  // namespace kestrava
