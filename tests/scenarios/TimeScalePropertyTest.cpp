#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "arena/Arena.h"
#include "camera/CameraManager.h"
#include "common/MatchStory.h"
#include "engine/GameObject.h"
#include "engine/World.h"
#include "engine/ui/Button.h"
#include "save/SceneNames.h"
#include "tiger/Tiger.h"

// Whatever the player does, the match never stands still for good: a seeded random player walks,
// strikes, dodges, taps anywhere, taps whatever control is on the screen, presses the back key and
// lets the video end any way, through normal matches with a new player's lessons and through
// endless runs, with and without a video to offer. The game may be frozen (paused, a lesson, an
// offer, a video, a game over), but within a bounded time of such play the time scale is above 0
// again: every freeze has a way out that the player's taps and swipes find. A pause panel whose
// continue only brings back another freeze is no way out, so a panel being up is not enough.
namespace kestrava::testing {
namespace {

// Frames of one run: a minute of real time, several exchanges and usually an offer or a game over.
constexpr int RunFrames = 60 * 60;
// Frames the game may stand still before it counts as stuck. A lesson holds it until its move and
// a panel until one of its controls is tapped: the random player makes those far sooner.
constexpr int StuckFrames = 60 * 30;
// The random sweep: seeds from 1001 on, 12 of them (with the kept seeds about a second in all,
// eight under the sanitizers) or as many as KESTRAVA_TIME_SCALE_SEEDS says.
constexpr int FirstSweptSeed = 1001;
constexpr int SweptSeeds = 12;

// Seeds whose random play once left the match frozen for good, kept so that it stays mended
// (later changes to the game may lead the same seed elsewhere; the sweep goes on looking):
//   8   endless: the pause button on the game-over panel paused the run, its restart set normal
//       speed under the pause panel, and the next pause and continue brought back the 0;
//   9   a first match: the back key paused the dodge lesson, a swipe under the pause panel ended
//       the lesson, and the back key's resume brought back the lesson's 0;
//   62  a first match: the same with the strike lesson, a swipe up under the pause panel and its
//       continue.
constexpr std::uint32_t SeedsThatFoundFaults[] = {8, 9, 62};

// What the random player does next.
enum class Move {
    HoldLeft,
    HoldRight,
    SwipeUp,
    SwipeLeft,
    SwipeRight,
    SwipeDown,
    TapAnywhere,
    TapControl,
    BackKey,
    VideoEnds,
    Wait,
    Count
};

const char* MoveName(Move move) {
    static const char* const names[] = {"hold left",   "hold right", "swipe up",     "swipe left",
                                        "swipe right", "swipe down", "tap anywhere", "tap a control",
                                        "back key",    "video ends", "wait"};
    return names[static_cast<int>(move)];
}

class TimeScaleProperty : public MatchStory, public ::testing::WithParamInterface<std::uint32_t> {
protected:
    // Sets the run up from the seed: the mode, the video, how keen the tiger is.
    void Begin(std::uint32_t seed) {
        random_.seed(seed);
        const bool endless = Draw(2) == 1;
        const bool video = Draw(3) != 0;
        services.rewardedVideo->SetReady("rewardedVideo", video);
        services.rewardedVideo->HoldResults(true);  // the video plays until the player ends it
        SaveHeroLevel(endless ? 3 : 0);
        Load(endless ? SceneNames::Endless : SceneNames::Game);
        tiger->AttackFrequency = Draw(2) == 0 ? 1.0f : tiger->AttackFrequency;
        if (Draw(2) == 0) {
            tiger->ForceStalemateInSeconds = 0.0f;
        }
        note_ = std::string(endless ? "endless" : "normal, lessons") + (video ? ", a video ready" : "") +
                (tiger->AttackFrequency >= 1.0f ? ", a leap at every decision" : "") + "; ";
    }

    // Plays frames, checking after each that the game is not stuck; false once it is, or once the
    // match has left its scene (a normal match ends on the achievements screen).
    bool Frames(int frames) {
        for (int i = 0; i < frames && played_ < RunFrames; ++i, ++played_) {
            Play([] { return false; }, 1);
            if (!SceneStillRuns()) {
                return false;
            }
            frozenFor_ = world.Clock().timeScale <= 0.0f ? frozenFor_ + 1 : 0;
            if (frozenFor_ >= StuckFrames) {
                stuck_ = true;
                return false;
            }
        }
        return played_ < RunFrames;
    }

    // A panel or a video that asks the player for an answer.
    bool SomethingAsks() const {
        return arena->PauseUI->ActiveSelf() || arena->AdPromptUI->ActiveSelf() ||
               arena->AdSaveUI->ActiveSelf() || director->EndlessGameOverObject->ActiveSelf() ||
               services.rewardedVideo->Playing() > 0;
    }

    // The next move: any move, though a player asked by a panel or a video answers it half the time
    // (a control, the back key, or the video's end).
    Move NextMove() {
        if (SomethingAsks() && Draw(2) == 0) {
            const Move answers[] = {Move::TapControl, Move::TapControl, Move::BackKey, Move::VideoEnds};
            return answers[Draw(services.rewardedVideo->Playing() > 0 ? 4 : 3)];
        }
        return static_cast<Move>(Draw(static_cast<int>(Move::Count)));
    }

    // One move of the random player; false when the run is over.
    bool MakeAMove() {
        const Move move = NextMove();
        Remember(MoveName(move));
        const Vec2 middle{960.0f, 540.0f};
        switch (move) {
            case Move::HoldLeft:
            case Move::HoldRight: {
                const int finger = runner.FingerDown({move == Move::HoldLeft ? 400.0f : 1500.0f, 540.0f});
                const bool on = Frames(5 + Draw(80));
                runner.FingerUp(finger);
                return on && Frames(1);
            }
            case Move::SwipeUp:
            case Move::SwipeLeft:
            case Move::SwipeRight:
            case Move::SwipeDown: {
                const Vec2 by = move == Move::SwipeUp     ? Vec2{0.0f, 200.0f}
                                : move == Move::SwipeDown ? Vec2{0.0f, -200.0f}
                                : move == Move::SwipeLeft ? Vec2{-140.0f, 0.0f}
                                                          : Vec2{140.0f, 0.0f};
                const int finger = runner.FingerDown(middle);
                const bool on = Frames(1);
                runner.FingerMove(finger, middle + by);
                const bool moved = on && Frames(1);
                runner.FingerUp(finger);
                return moved && Frames(1);
            }
            case Move::TapAnywhere:
                return TapHere({static_cast<float>(Draw(1920)), static_cast<float>(Draw(1080))});
            case Move::TapControl:
                return TapAControl();
            case Move::BackKey: {
                runner.PressKey(Key::Escape);
                const bool on = Frames(1);
                runner.ReleaseKey(Key::Escape);
                return on && Frames(1);
            }
            case Move::VideoEnds:
                services.rewardedVideo->Complete(static_cast<VideoResult>(Draw(3)));
                return Frames(1);
            case Move::Wait:
            case Move::Count:
                break;
        }
        return Frames(1 + Draw(60));
    }

    // A tap on one of the controls on the screen now, drawn at random; leaving the match is left
    // out, the run would end there.
    bool TapAControl() {
        std::vector<std::string> controls;
        for (const auto& object : world.Objects()) {
            const Button* button = object->GetComponent<Button>();
            if (button && button->IsInteractable() && object->name != "PauseExit" && MiddleOf(object->name)) {
                controls.push_back(object->name);
            }
        }
        if (controls.empty()) {
            return Frames(1);
        }
        const std::string& control =
            controls[static_cast<std::size_t>(Draw(static_cast<int>(controls.size())))];
        Remember(control);
        return TapHere(*MiddleOf(control));
    }

    bool TapHere(Vec2 at) {
        const int finger = runner.FingerDown(at);
        const bool on = Frames(1);
        runner.FingerUp(finger);
        return on && Frames(2);
    }

    int Draw(int below) { return std::uniform_int_distribution<int>(0, below - 1)(random_); }

    void Remember(std::string what) { moves_.emplace_back(played_, std::move(what)); }

    // How the run came to its freeze: the moves from a second before it began.
    std::string Story() const {
        const int frozenAt = played_ - frozenFor_;
        std::string story = note_ + "frozen from frame " + std::to_string(frozenAt) +
                            "; the moves from frame " + std::to_string(frozenAt - 60) + ":\n";
        int told = 0;
        for (const auto& [frame, what] : moves_) {
            if (frame >= frozenAt - 60 && told++ < 30) {
                story += "  " + std::to_string(frame) + ": " + what + "\n";
            }
        }
        return story;
    }

    // Plays a whole run from the seed and checks that it never got stuck.
    void RunTheSeed(std::uint32_t seed) {
        Begin(seed);
        while (MakeAMove()) {
        }
        EXPECT_FALSE(stuck_) << "seed " << seed << ": frozen for " << StuckFrames << " frames ("
                             << (arena->GamePaused ? "paused" : "not paused")
                             << (SomethingAsks() ? ", a panel or a video up" : ", nothing up") << ")\n"
                             << Story();
    }

    std::mt19937 random_;
    int played_ = 0;
    int frozenFor_ = 0;
    bool stuck_ = false;
    std::string note_;
    std::vector<std::pair<int, std::string>> moves_;  // the frame of each move, and the move
};

TEST_P(TimeScaleProperty, RandomPlayNeverLeavesTheMatchFrozenForGood) { RunTheSeed(GetParam()); }

std::vector<std::uint32_t> SweptSeedList() {
    int count = SweptSeeds;
    if (const char* asked = std::getenv("KESTRAVA_TIME_SCALE_SEEDS")) {
        count = std::max(1, std::atoi(asked));
    }
    std::vector<std::uint32_t> seeds;
    for (int seed = FirstSweptSeed; seed < FirstSweptSeed + count; ++seed) {
        seeds.push_back(static_cast<std::uint32_t>(seed));
    }
    return seeds;
}

INSTANTIATE_TEST_SUITE_P(FoundFaults, TimeScaleProperty, ::testing::ValuesIn(SeedsThatFoundFaults),
                         [](const auto& seed) { return "Seed" + std::to_string(seed.param); });
INSTANTIATE_TEST_SUITE_P(Sweep, TimeScaleProperty, ::testing::ValuesIn(SweptSeedList()),
                         [](const auto& seed) { return "Seed" + std::to_string(seed.param); });

}  // namespace
}  // namespace kestrava::testing
