#pragma once

#include <string_view>

#include "engine/Component.h"

namespace kestrava {

// The bite picture the camera director shows when the tiger wins a stalemate: it hides itself
// 0.5 s of game time after each activation.
class BiteMark : public Component {
public:
    KESTRAVA_COMPONENT(BiteMark)

    // The name of the scheduled hiding operation.
    static constexpr std::string_view DestroyOperation = "Destroy";
    // Seconds of game time the mark is shown.
    static constexpr float ShownFor = 0.5f;

    // Schedules Destroy after 0.5 s.
    void OnEnable() override;
    // Deactivates the own object (it is not destroyed).
    virtual void Destroy();

    const MessageTable& Messages() const override;
};

}  // namespace kestrava
