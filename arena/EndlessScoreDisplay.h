#pragma once

#include "engine/Component.h"

namespace kestrava {

class Text;
class Transform;

// The endless HUD's score: a steady label, and a copy behind it that flares up to double size
// and fades out over half a second of game time whenever the score changes.
class EndlessScoreDisplay : public Component {
public:
    KESTRAVA_COMPONENT(EndlessScoreDisplay)

    Text* Text1 = nullptr;    // the score
    Text* Text2 = nullptr;    // the flaring copy
    Transform* T2 = nullptr;  // internal: the copy's transform

    // Remembers the copy's transform.
    void Start() override;
    // Shows `score` on both labels and flares the copy.
    virtual void UpdateScore(int score);
    // One step of the flare, v from 0 to 1.
    virtual void UpdateTween(float v);

    const MessageTable& Messages() const override;
};

}  // namespace kestrava
