#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/Component.h"

namespace kestrava {

class AudioSource;

// A sound player that plays one of several clips, picked at random each time, from the start. The
// hero, the tiger and the arena reach it by the messages "Play", "Stop" and "PlayPitch" sent to
// its object; the arena plays each tap of the stalemate contest at a rising pitch.
class RandomSoundPlayer : public Component {
public:
    KESTRAVA_COMPONENT(RandomSoundPlayer)

    // The messages it answers.
    static constexpr std::string_view PlayMessage = "Play";
    static constexpr std::string_view StopMessage = "Stop";
    static constexpr std::string_view PlayPitchMessage = "PlayPitch";

    // Names of the clips it picks from, among the game's sounds.
    std::vector<std::string> Clips;
    // The sound source on the own object, found when created.
    AudioSource* A = nullptr;

    // Finds the sound source.
    void Awake() override;
    // Stops the source and plays a clip picked at random from its beginning. With no clips it
    // only stops, and says so once.
    virtual void Play();
    // The same, at `pitch` (1 as recorded; 0.1..3).
    virtual void PlayPitch(float pitch);
    // Stops the source.
    virtual void Stop();

    const MessageTable& Messages() const override;

private:
    bool noClipsReported_ = false;
};

}  // namespace kestrava
