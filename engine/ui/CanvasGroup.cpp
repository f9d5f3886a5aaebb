/*
 * Folds the enabled groups from an object up to its topmost ancestor into one value: a product of
 * clamped alphas, or an "and" of one switch. No result is kept, so each call walks the parent
 * chain again.
 */
#include "engine/ui/CanvasGroup.h"

namespace kestrava {
namespace {

// Calls `visit` with every enabled group on `object` and above it, nearest first.
template <typename F>
void ForEachGroup(const GameObject& object, F&& visit) {
    for (const Transform* t = &object.GetTransform(); t; t = t->Parent()) {
        for (const auto& component : t->GetGameObject().Components()) {
            // Components are tested one by one, so two enabled groups on the same object would
            // both count.
            if (const auto* group = dynamic_cast<const CanvasGroup*>(component.get());
                group && group->IsEnabled()) {
                visit(*group);
            }
        }
    }
}

}  // namespace

// NaN fails the first comparison and so ends as 0.
float CanvasGroup::Alpha() const { return alpha > 0.0f ? (alpha < 1.0f ? alpha : 1.0f) : 0.0f; }

float CanvasGroup::EffectiveAlpha(const GameObject& object) {
    float product = 1.0f;
    ForEachGroup(object, [&](const CanvasGroup& group) { product *= group.Alpha(); });
    return product;
}

bool CanvasGroup::Interactable(const GameObject& object) {
    bool result = true;
    ForEachGroup(object, [&](const CanvasGroup& group) { result = result && group.interactable; });
    return result;
}

bool CanvasGroup::BlocksRaycasts(const GameObject& object) {
    bool result = true;
    ForEachGroup(object, [&](const CanvasGroup& group) { result = result && group.blocksRaycasts; });
    return result;
}

}  // namespace kestrava
