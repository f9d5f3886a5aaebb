#pragma once

#include <string_view>

#include "engine/Component.h"

namespace kestrava {

class AudioSource;

// A sound that outlives a scene change: on activation it plays its source, keeps its object
// through scene loads and removes the object DestroyTimeout seconds of game time later. (Only an
// object at the root of the scene is kept through a load; one below another object goes with it.)
class NonDestructiveSoundPlayer : public Component {
public:
    KESTRAVA_COMPONENT(NonDestructiveSoundPlayer)

    // The name of the scheduled removal.
    static constexpr std::string_view DestroyOperation = "Destroy";

    // Seconds of game time from activation until the object is removed.
    float DestroyTimeout = 5.0f;
    // The sound source on the own object, taken at each activation.
    AudioSource* A = nullptr;

    // Plays the source, schedules Destroy after DestroyTimeout and keeps the object through scene loads.
    void OnEnable() override;
    // Removes the own object from the game (at the end of the frame).
    virtual void Destroy();

    const MessageTable& Messages() const override;
};

}  // namespace kestrava
