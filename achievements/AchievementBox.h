#pragma once

#include <string>

#include "engine/Component.h"

namespace kestrava {

class Image;

// One tile of the achievements grid: it knows its achievement's id (the save key), shows itself
// locked (darkened, with a padlock) or unlocked from the save store, plays the unlock, and passes
// taps on to the screen by named message.
class AchievementBox : public Component {
public:
    KESTRAVA_COMPONENT(AchievementBox)

    GameObject* UnlockEffect = nullptr;         // the burst shown while unlocking
    Image* Icon = nullptr;                      // the tile's picture
    GameObject* Fade = nullptr;                 // the darkening shown while locked
    GameObject* Lock = nullptr;                 // the padlock shown while locked
    std::string AchievementImage;               // picture put into Icon at start, when set
    std::string Id;                             // the achievement's id, its save key ("knife")
    std::string OnTapCallback;                  // sent on a tap while unlocked (may be empty)
    std::string OnTapCallbackOnLocked;          // sent on a tap while locked (may be empty)
    GameObject* OnTapCallbackTarget = nullptr;  // receives both (the screen)
    GameObject* ArgumentGameObject = nullptr;   // the unlocked tap's argument: the matching item
    bool IsLocked = true;

    // Puts AchievementImage into the icon, then reads the lock from the save store.
    void Start() override;
    // Reads the lock again each time the grid shows the box.
    void OnEnable() override;
    // A box hidden in mid-unlock leaves no burst behind (its burst is its child).
    void OnDisable() override;

    // Unlocked when the save value under Id is 1; anything else (0, absent) keeps it locked.
    void CheckLock();
    // The padlock and the darkening go.
    void Unlock();
    // The burst shows, and 0.1 s of game time later the box unlocks.
    Routine AnimateUnlock();
    // Logs the lock state; a locked box sends OnTapCallbackOnLocked with its id and stops there
    // unless that unlocked it; an unlocked one sends OnTapCallback with its item.
    void OnTap();

    const MessageTable& Messages() const override;

private:
    void SendToTarget(const std::string& message, const MessageArg& arg) const;
};

}  // namespace kestrava
