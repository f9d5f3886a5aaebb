#pragma once

#include <string_view>

namespace kestrava {

class FingerScript;
class World;

// Keeps a bot playing a demo, called after every frame: on the menu it chooses the duel through
// the buttons, and every match and achievements screen gets a bot once it has started, as a
// player would join it. The bots play through `fingers`, the backend's scripted fingers.
struct BotSeat {
    // Frames a scene runs before its bot sits down.
    static constexpr int SceneStartFrames = 2;
    // The object of the bot that works the menu's buttons.
    static constexpr std::string_view MenuBotName = "MenuBot";

    void KeepPlaying(World& world, FingerScript& fingers);
    // Takes the fingers away from the bots still in `world`, before the fingers go: a bot must
    // not lift them on the way out.
    static void LetGo(World& world);

private:
    int framesWithoutBot_ = 0;
};

}  // namespace kestrava
