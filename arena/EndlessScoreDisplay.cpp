#include "arena/EndlessScoreDisplay.h"

#include <string>

#include "arena/ArenaNames.h"
#include "engine/GameObject.h"
#include "engine/Tween.h"
#include "engine/ui/Text.h"

namespace kestrava {

namespace {
constexpr float FlareSeconds = 0.5f;
}  // namespace

void EndlessScoreDisplay::Start() { T2 = &Text2->GetTransform(); }

void EndlessScoreDisplay::UpdateScore(int score) {
    // A score may come before this display's first frame (a restart right after the scene
    // starts); the copy's transform is then taken here.
    if (!T2) {
        T2 = &Text2->GetTransform();
    }
    Text1->text = std::to_string(score);
    Text2->text = std::to_string(score);
    T2->localScale = Vec3::One();
    Text2->SetAlpha(1.0f);
    Tween::Value(GetGameObject(), 0.0f, 1.0f, FlareSeconds).OnUpdate(ArenaNames::UpdateTween);
}

void EndlessScoreDisplay::UpdateTween(float v) {
    Text2->SetAlpha(Lerp(1.0f, 0.0f, Clamp01(v)));
    T2->localScale = Vec3::One() * (1.0f + Clamp01(v));
}

const MessageTable& EndlessScoreDisplay::Messages() const {
    static const MessageTable table(Component::Messages(),
                                    {
                                        Receive<&EndlessScoreDisplay::UpdateScore>(ArenaNames::UpdateScore),
                                        Receive<&EndlessScoreDisplay::UpdateTween>(ArenaNames::UpdateTween),
                                    });
    return table;
}

}  // namespace kestrava
