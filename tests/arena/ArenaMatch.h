#pragma once

#include <cctype>
#include <optional>
#include <string>
#include <string_view>

#include "arena/Arena.h"
#include "common/BareArena.h"
#include "common/HeadlessWorld.h"
#include "engine/Platform.h"
#include "engine/World.h"
#include "save/Common.h"
#include "save/SaveKeys.h"

namespace kestrava::testing {

// A test name made from a story: "normal, watched" gives "NormalWatched".
inline std::string StoryName(std::string_view story) {
    std::string name;
    bool wordStart = true;
    for (char ch : story) {
        if (std::isalnum(static_cast<unsigned char>(ch))) {
            name += wordStart ? static_cast<char>(std::toupper(static_cast<unsigned char>(ch))) : ch;
            wordStart = false;
        } else {
            wordStart = ch == ' ';
        }
    }
    return name;
}

// Plays the runner's fingers and keys, and taps the primary pointer on the frames a test asks
// for: a tap on every frame, as fast fingers do, which one scripted finger cannot (it must lift
// for a frame between two touches).
class TappingHooks : public FrameHooks {
public:
    explicit TappingHooks(HeadlessRunner& runner) : runner_(runner) {}

    void TapNextFrame() { tap_ = true; }

    void PollInput(Input& input) override {
        runner_.PollInput(input);
        if (tap_) {
            input.SetPointer(false, {960.0f, 540.0f});
            input.SetPointer(true, {960.0f, 540.0f});
            tap_ = false;
        }
    }
    void Render(World& world) override { runner_.Render(world); }

private:
    HeadlessRunner& runner_;
    bool tap_ = false;
};

// A fresh start of the game with a bare match scene: the save in the test's own folder, the hero
// level as the test sets it before building, one frame run so that every component has started.
class ArenaMatch : public HeadlessWorld {
protected:
    ArenaMatch() {
        Common::Reset();
        Common::Attach(world);
        world.SetHooks(&hooks);
    }
    ~ArenaMatch() override {
        world.SetHooks(nullptr);
        Common::Reset();
    }

    // Saves the hero level the arena will read at its creation.
    void SaveHeroLevel(int level) {
        Common::Init();
        Common::SetUserDataValue("test", SaveKeys::HeroLevel, level);
        Common::SaveUserData();
    }

    // Builds the scene and runs its first frame.
    BareArena& Build(bool endless = false) {
        bare.emplace(world, endless);
        runner.RunFrames(1);
        return *bare;
    }

    Arena& arena() { return *bare->arena; }
    MessageJournal& journal() { return bare->journal; }
    const MessageJournal& journal() const { return bare->journal; }
    float TimeScale() const { return world.Clock().timeScale; }

    // One frame with a tap of the primary pointer.
    void TapFrame() {
        hooks.TapNextFrame();
        runner.RunFrames(1);
    }
    // Two frames: the back key goes down in the first and comes up in the second.
    void PressBackKey() {
        runner.PressKey(Key::Escape);
        runner.RunFrames(1);
        runner.ReleaseKey(Key::Escape);
        runner.RunFrames(1);
    }

    TappingHooks hooks{runner};
    std::optional<BareArena> bare;
};

}  // namespace kestrava::testing
