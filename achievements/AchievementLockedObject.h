#pragma once

#include "engine/Component.h"

namespace kestrava {

class CanvasGroup;
class Text;

// The notice a locked box's tap brings up: the hero level at which that achievement opens, fully
// visible for 2 s of game time, fading out over 1 s, then gone. A new tap starts it over.
class AchievementLockedObject : public Component {
public:
    KESTRAVA_COMPONENT(AchievementLockedObject)

    // Seconds fully visible, then seconds of the fade.
    static constexpr float VisibleSeconds = 2.0f;
    static constexpr float FadeSeconds = 1.0f;

    CanvasGroup* CG = nullptr;  // the group alpha of its own object
    Text* T = nullptr;          // shows the level

    // Takes the group alpha of its own object.
    void Awake() override;
    // Fully visible whenever it appears.
    void OnEnable() override;

    // Stops a fade under way, shows `requiredLevel` fully visible, and fades after 2 s.
    void Show(int requiredLevel);
    // The fade's step: group alpha `v`, 1 to 0.
    void UpdateAlpha(float v);
    // The fade is over: the notice goes.
    void TweenComplete();

    const MessageTable& Messages() const override;
};

}  // namespace kestrava
