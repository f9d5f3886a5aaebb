#include "achievements/AchievementItem.h"

#include "engine/GameObject.h"
#include "engine/Tween.h"

namespace kestrava {

// Seconds of game time the item takes to grow to its size.
constexpr float GrowSeconds = 1.0f;

void AchievementItem::Awake() { T = &GetTransform(); }

void AchievementItem::OnEnable() { Tween::Scale(GetGameObject(), OriginalScale, GrowSeconds); }

}  // namespace kestrava
