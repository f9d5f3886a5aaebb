#pragma once

#include <vector>

#include "engine/Component.h"

namespace kestrava {

class GameObject;

// A fighter's health bar: a row of segments, as many shown as the health is worth. With ten
// segments and 100 health: 100 shows all ten, 79 shows eight, 16 two, anything from 1 to 9 one.
class HealthUI : public Component {
public:
    KESTRAVA_COMPONENT(HealthUI)

    // The bar's segments, from the first to the last.
    std::vector<GameObject*> Slots;
    // The health shown last (0 once empty).
    int Health = 0;
    // The health of a full bar.
    int MaxHealth = 100;

    // Shows a full bar.
    void Start() override;
    // Shows health `h`: segment i (from 0) is on while i ≤ slots × h / MaxHealth; none at 0 or below.
    virtual void UpdateHealth(int h);
};

}  // namespace kestrava
