#pragma once

#include <string_view>

#include "engine/Component.h"

namespace kestrava {

// Hides its object a set time after each activation; the object stays in the scene to be shown
// again.
class AutoDisable : public Component {
public:
    KESTRAVA_COMPONENT(AutoDisable)

    // The name of the scheduled hiding operation.
    static constexpr std::string_view DestroyOperation = "Destroy";

    // Seconds of game time the object stays shown.
    float Timeout = 0.0f;

    // Schedules Destroy after Timeout seconds (a hiding or a new activation cancels the old one).
    void OnEnable() override;
    // Deactivates the own object (it is not destroyed).
    virtual void Destroy();

    const MessageTable& Messages() const override;
};

}  // namespace kestrava
