/*
 * Poses a model's parts in the world: an animator on the figure's object, if there is one, fills
 * the pose, the model turns it into part matrices, and the object's transform places those.
 */
#include "engine/Figure.h"

#include "engine/Animator.h"
#include "engine/GameObject.h"
#include "engine/Model.h"
#include "engine/Transform.h"

namespace kestrava {

void PosedParts(const Figure& figure, const Model& model, std::vector<PartPose>& pose,
                std::vector<Matrix4>& out) {
    pose.clear();
    const GameObject& object = figure.GetGameObject();
    if (const Animator* animator = object.GetComponent<Animator>()) {
        animator->SamplePose(pose);
    }
    model.PartMatrices(pose, out);
    const Transform& t = object.GetTransform();
    const Matrix4 world = Matrix4::TRS(t.Position(), t.Rotation(), t.LossyScale());
    for (Matrix4& part : out) {
        // `world` stands on the left so that a point goes through the part's own matrix first.
        part = world * part;
    }
}

std::optional<Vec3> PosedTip(const Figure& figure, const Model& model, std::vector<PartPose>& pose,
                             std::vector<Matrix4>& parts) {
    const std::size_t tip = model.FindPart(figure.tipPart);
    // Tested before posing, so without a tip `pose` and `parts` keep what they held.
    if (figure.tipPart.empty() || tip >= model.PartCount()) {
        return std::nullopt;
    }
    PosedParts(figure, model, pose, parts);
    return parts[tip].MultiplyPoint(figure.tipPoint);
}

}  // namespace kestrava
