#pragma once

#include <string>

#include "engine/Component.h"
#include "engine/Math.h"

namespace kestrava {

// The full-size view of one achievement, shown alone when its unlocked box is tapped: it grows to
// its own size each time it appears, and keeps the picture and words used when it is shared.
class AchievementItem : public Component {
public:
    KESTRAVA_COMPONENT(AchievementItem)

    static constexpr std::string_view DefaultShareMessage = "I won this achievement!";

    std::string Id;                    // the achievement's id, its save key
    Vec3 OriginalScale = Vec3::One();  // the scale it grows to
    std::string ShareableTexture;      // the picture written to a file when it is shared
    std::string ShareMessage = std::string(DefaultShareMessage);
    Transform* T = nullptr;  // its own transform

    // Takes its own transform.
    void Awake() override;
    // Grows to OriginalScale over 1 s of game time (the default ease).
    void OnEnable() override;
};

}  // namespace kestrava
