/*
 * Shows a number for a set time and then fades itself out. Show starts one tween, whose steps and
 * end come back to this object as the messages UpdateAlpha and TweenComplete; the end switches the
 * object off, so a sender activates it again before the next Show.
 */
#include "achievements/AchievementLockedObject.h"

#include <string>

#include "achievements/AchievementNames.h"
#include "engine/GameObject.h"
#include "engine/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"

namespace kestrava {

namespace Names = AchievementNames;

const MessageTable& AchievementLockedObject::Messages() const {
    static const MessageTable table(
        Component::Messages(), {
                                   Receive<&AchievementLockedObject::Show>(Names::Show),
                                   Receive<&AchievementLockedObject::UpdateAlpha>(Names::UpdateAlpha),
                                   Receive<&AchievementLockedObject::TweenComplete>(Names::TweenComplete),
                               });
    return table;
}

void AchievementLockedObject::Awake() { CG = GetComponent<CanvasGroup>(); }

void AchievementLockedObject::OnEnable() { UpdateAlpha(1.0f); }

void AchievementLockedObject::Show(int requiredLevel) {
    // A tween left from an earlier tap would go on lowering the alpha, and its end would hide the
    // notice while the new number shows.
    Tween::StopAll(GetGameObject());
    UpdateAlpha(1.0f);
    if (T) {
        T->text = std::to_string(requiredLevel);
    }
    Tween::Value(GetGameObject(), 1.0f, 0.0f, FadeSeconds)
        .SetDelay(VisibleSeconds)
        .OnUpdate(std::string(Names::UpdateAlpha))
        .OnComplete(std::string(Names::TweenComplete));
}

void AchievementLockedObject::UpdateAlpha(float v) {
    if (CG) {
        CG->alpha = v;
    }
}

void AchievementLockedObject::TweenComplete() { GetGameObject().SetActive(false); }

}  // namespace kestrava
