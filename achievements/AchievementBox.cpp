#include "achievements/AchievementBox.h"

#include "achievements/AchievementNames.h"
#include "engine/Log.h"
#include "engine/Transform.h"
#include "engine/ui/Image.h"
#include "save/Common.h"

namespace kestrava {

namespace Names = AchievementNames;

// Seconds of game time between the burst showing and the padlock going: the burst covers the change.
constexpr double UnlockRevealDelay = 0.1;

const MessageTable& AchievementBox::Messages() const {
    static const MessageTable table(Component::Messages(),
                                    {
                                        Receive<&AchievementBox::AnimateUnlock>(Names::AnimateUnlock),
                                        Receive<&AchievementBox::OnTap>(Names::OnTap),
                                    });
    return table;
}

void AchievementBox::Start() {
    if (!AchievementImage.empty() && Icon) {
        Icon->picture = AchievementImage;
    }
    CheckLock();
}

void AchievementBox::OnEnable() { CheckLock(); }

void AchievementBox::OnDisable() {
    // The burst is one of the box's own pieces. When the scene goes, the world destroys a box's
    // pieces before the box, so a burst no longer among them is gone and is not touched.
    for (const Transform* child : GetTransform().Children()) {
        if (&child->GetGameObject() == UnlockEffect) {
            UnlockEffect->SetActive(false);
            return;
        }
    }
}

void AchievementBox::CheckLock() {
    // The store holds whole numbers; a key that is missing reads as nothing and stays locked.
    if (Common::GetUserDataValue(Id) == 1) {
        Unlock();
        return;
    }
    IsLocked = true;
    for (GameObject* layer : {Fade, Lock}) {
        if (layer) {
            layer->SetActive(true);
        }
    }
}

void AchievementBox::Unlock() {
    for (GameObject* layer : {Fade, Lock}) {
        if (layer) {
            layer->SetActive(false);
        }
    }
    IsLocked = false;
}

Routine AchievementBox::AnimateUnlock() {
    if (UnlockEffect) {
        UnlockEffect->SetActive(true);
    }
    co_await Seconds(UnlockRevealDelay);
    Unlock();
}

void AchievementBox::OnTap() {
    Log::Write(std::string("IsLocked = ") + (IsLocked ? "True" : "False"));
    if (IsLocked) {
        if (OnTapCallbackOnLocked.empty()) {
            return;
        }
        SendToTarget(OnTapCallbackOnLocked, Id);
        if (IsLocked) {
            return;
        }
    }
    if (!OnTapCallback.empty()) {
        SendToTarget(OnTapCallback, ArgumentGameObject);
    }
}

void AchievementBox::SendToTarget(const std::string& message, const MessageArg& arg) const {
    if (!OnTapCallbackTarget) {
        Log::Write("Achievement box '" + Id + "' has no target for '" + message + "'; the tap does nothing");
        return;
    }
    OnTapCallbackTarget->SendMessage(message, arg, SendMessageOptions::RequireReceiver);
}

}  // namespace kestrava
