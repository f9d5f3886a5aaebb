#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "common/HeadlessWorld.h"
#include "engine/Component.h"

namespace kestrava {
namespace {

// Writes what its routines do into a shared journal, tagged with the frame number.
class Journal : public Component {
public:
    KESTRAVA_COMPONENT(Journal)
    std::vector<std::string>* out = nullptr;

    void Note(const std::string& what) { out->push_back(std::to_string(Clock().frameCount) + " " + what); }

    Routine Wait(double seconds, std::string tag) {
        Note(tag + " start");
        co_await Seconds(seconds);
        Note(tag + " end");
    }
    Routine Frames(int count, std::string tag) {
        for (int i = 0; i < count; ++i) {
            co_await NextFrame{};
            Note(tag + " " + std::to_string(i));
        }
    }
    Routine Outer() {
        Note("outer before");
        co_await Wait(0.05, "inner");
        Note("outer after");
    }
    Routine StopsItself() {
        Note("stopping");
        StopAllRoutines();
        co_await NextFrame{};
        Note("must not run");
    }
    Routine Throws() {
        co_await NextFrame{};
        throw std::runtime_error("spear snapped");
    }
    Routine AtEndOfFrame() {
        co_await EndOfFrame{};
        Note("end of frame");
    }
    // A body that notes when it is freed, whichever way it ended.
    struct Freed {
        Journal* journal;
        std::string tag;
        ~Freed() { journal->Note(tag + " freed"); }
    };
    Routine Kept(std::string tag, int frames, bool endOfFrame) {
        const Freed freed{this, tag};
        co_await Seconds(0.5);
        for (int i = 0; i < frames; ++i) {
            if (endOfFrame) {
                co_await EndOfFrame{};
                Note(tag + " end of frame");
            } else {
                co_await NextFrame{};
            }
        }
        if (tag == "throws") {
            throw std::runtime_error("spear snapped");
        }
    }
    void Fire() { Note("fired"); }

    const MessageTable& Messages() const override {
        static const MessageTable table(Component::Messages(), {Receive<&Journal::Fire>("Fire")});
        return table;
    }
};

class Routines : public testing::HeadlessWorld {
protected:
    Journal& Make(const std::string& name) {
        auto& journal = world.CreateObject(name).AddComponent<Journal>();
        journal.out = &log;
        return journal;
    }
    std::vector<std::string> log;
};

TEST_F(Routines, TheFirstStepRunsAtOnceAndSecondsCountGameTime) {
    Journal& j = Make("Hero");
    j.StartRoutine(j.Wait(0.5, "w"));
    EXPECT_EQ(log, std::vector<std::string>{"0 w start"});
    runner.RunFrames(29);
    EXPECT_EQ(log.size(), 1u);
    runner.RunFrames(1);  // 30 frames of 1/60 s is exactly 0.5 s
    EXPECT_EQ(log.back(), "30 w end");
}

TEST_F(Routines, TimeScaleZeroStallsSecondsAndSlowMotionStretchesThem) {
    Journal& j = Make("Hero");
    world.Clock().timeScale = 0.0f;
    j.StartRoutine(j.Wait(0.01, "w"));
    runner.RunFrames(600);
    EXPECT_EQ(log.size(), 1u);
    // At 0.01 a wait of 0.01 s of game time takes one real second: 60 frames.
    world.Clock().timeScale = 0.01f;
    runner.RunFrames(59);
    EXPECT_EQ(log.size(), 1u);
    runner.RunFrames(1);
    EXPECT_EQ(log.back(), "660 w end");
}

TEST_F(Routines, AWaitOfZeroStillYieldsUntilTheNextFrame) {
    Journal& j = Make("Hero");
    runner.RunFrames(1);
    j.StartRoutine(j.Wait(0.0, "w"));
    EXPECT_EQ(log, std::vector<std::string>{"1 w start"});
    runner.RunFrames(1);
    EXPECT_EQ(log.back(), "2 w end");
}

TEST_F(Routines, LaterRoutinesNeverCancelEarlierOnesAndResumeOldestFirst) {
    Journal& j = Make("Hero");
    j.StartRoutine(j.Frames(2, "a"));
    j.StartRoutine(j.Frames(2, "b"));
    runner.RunFrames(2);
    EXPECT_EQ(log, (std::vector<std::string>{"1 a 0", "1 b 0", "2 a 1", "2 b 1"}));
}

TEST_F(Routines, EachWaitEndsOnItsOwnFrameWhicheverEndedBeforeIt) {
    // The frames between the ends of waits resume nothing; a wait that began during another's end,
    // or that outlasts one ending before it, still ends on its own frame.
    Journal& j = Make("Hero");
    j.StartRoutine(j.Wait(1.0, "long"));
    j.StartRoutine(j.Outer());  // its inner wait of 0.05 s begins in the first step
    j.StartRoutine(j.Wait(0.5, "short"));
    runner.RunFrames(20);
    j.StartRoutine(j.Frames(2, "late"));
    runner.RunFrames(45);
    EXPECT_EQ(log, (std::vector<std::string>{"0 long start", "0 outer before", "0 inner start",
                                             "0 short start", "3 inner end", "3 outer after", "21 late 0",
                                             "22 late 1", "30 short end", "60 long end"}));
}

TEST_F(Routines, StopAllAndDeactivationEndTheOwnersRoutinesOnly) {
    Journal& hero = Make("Hero");
    Journal& tiger = Make("Tiger");
    hero.StartRoutine(hero.Frames(5, "hero"));
    tiger.StartRoutine(tiger.Frames(5, "tiger"));
    runner.RunFrames(1);
    hero.StopAllRoutines();
    runner.RunFrames(1);
    EXPECT_EQ(log, (std::vector<std::string>{"1 hero 0", "1 tiger 0", "2 tiger 1"}));
    tiger.GetGameObject().SetActive(false);
    tiger.GetGameObject().SetActive(true);
    runner.RunFrames(3);
    EXPECT_EQ(log.size(), 3u);
    EXPECT_EQ(world.Routines().Count(), 0u);
}

TEST_F(Routines, TheStarterOwnsARoutineWhoseBodyBelongsToAnotherComponent) {
    // The hero starts the camera's routine: it lives and dies with the hero, not the camera.
    Journal& hero = Make("Hero");
    Journal& camera = Make("Camera");
    hero.StartRoutine(camera.Frames(3, "camera"));
    EXPECT_TRUE(world.Routines().HasRoutines(hero));
    EXPECT_FALSE(world.Routines().HasRoutines(camera));
    camera.StopAllRoutines();
    runner.RunFrames(1);
    EXPECT_EQ(log, std::vector<std::string>{"1 camera 0"});
    hero.GetGameObject().SetActive(false);
    runner.RunFrames(3);
    EXPECT_EQ(log, std::vector<std::string>{"1 camera 0"});
}

TEST_F(Routines, AnAwaitedRoutineRunsAsASubStepAndStopsWithItsParent) {
    Journal& j = Make("Hero");
    j.StartRoutine(j.Outer());
    EXPECT_EQ(log, (std::vector<std::string>{"0 outer before", "0 inner start"}));
    runner.RunFrames(3);
    EXPECT_EQ(log.back(), "3 outer after");
    log.clear();
    j.StartRoutine(j.Outer());
    runner.RunFrames(1);
    j.StopAllRoutines();
    runner.RunFrames(5);
    EXPECT_EQ(log, (std::vector<std::string>{"3 outer before", "3 inner start"}));
    EXPECT_EQ(world.Routines().Count(), 0u);
}

TEST_F(Routines, ARoutineThatStopsItsOwnerEndsAfterItsStep) {
    Journal& j = Make("Hero");
    j.StartRoutine(j.StopsItself());
    runner.RunFrames(2);
    EXPECT_EQ(log, std::vector<std::string>{"0 stopping"});
    EXPECT_EQ(world.Routines().Count(), 0u);
}

TEST_F(Routines, AnExceptionEndsTheRoutineWithALogLineAndTheFrameGoesOn) {
    Journal& j = Make("Hero");
    j.StartRoutine(j.Throws());
    j.StartRoutine(j.Frames(2, "other"));
    runner.RunFrames(2);
    EXPECT_TRUE(Log::Contains("spear snapped"));
    EXPECT_EQ(log.back(), "2 other 1");
}

TEST_F(Routines, InvokeCallsTheOperationByNameAfterTheDelay) {
    Journal& j = Make("Hero");
    j.Invoke("Fire", 0.1f);
    runner.RunFrames(5);
    EXPECT_TRUE(log.empty());
    runner.RunFrames(1);
    EXPECT_EQ(log, std::vector<std::string>{"6 fired"});
    j.Invoke("Nothing", 0.0f);
    runner.RunFrames(1);
    EXPECT_TRUE(Log::Contains("has no operation 'Nothing'"));
}

TEST_F(Routines, StartingOnAnInactiveObjectIsRefused) {
    Journal& j = Make("Hero");
    j.GetGameObject().SetActive(false);
    EXPECT_EQ(j.StartRoutine(j.Frames(1, "x")), 0u);
    EXPECT_TRUE(Log::Contains("inactive"));
    EXPECT_EQ(world.Routines().Count(), 0u);
}

TEST_F(Routines, EndOfFrameResumesAfterTheRender) {
    Journal& j = Make("Hero");
    runner.OnRender([&](World&) { log.push_back(std::to_string(world.Clock().frameCount) + " render"); });
    j.StartRoutine(j.AtEndOfFrame());
    runner.RunFrames(1);
    EXPECT_EQ(log, (std::vector<std::string>{"1 render", "1 end of frame"}));
}

// The frame looks through the routines only when one may have ended or waits for the end of the
// frame; after quiet frames every way of ending still frees the body by the end of that frame,
// and a wait for the end of the frame begun after many frames without one still ends in it.
TEST_F(Routines, AfterQuietFramesEveryEndFreesItsBodyAndEveryEndOfFrameWaitEnds) {
    Journal& j = Make("Hero");
    Journal& other = Make("Tiger");
    j.StartRoutine(j.Kept("done", 2, false));
    j.StartRoutine(j.Kept("at end", 2, true));
    j.StartRoutine(j.Kept("throws", 1, false));
    const RoutineId stopped = j.StartRoutine(j.Kept("stopped", 100, false));
    other.StartRoutine(other.Kept("owner stopped", 100, false));
    runner.RunFrames(29);  // nearly half a second: nothing ends, nothing waits for a frame's end
    EXPECT_TRUE(log.empty());
    runner.RunFrames(4);
    world.Routines().Stop(stopped);
    other.StopAllRoutines();
    EXPECT_EQ(log, (std::vector<std::string>{"30 at end end of frame", "31 throws freed",
                                             "31 at end end of frame", "31 at end freed", "32 done freed",
                                             "33 stopped freed", "33 owner stopped freed"}));
    EXPECT_TRUE(Log::Contains("spear snapped"));
    EXPECT_EQ(world.Routines().Count(), 0u);
}

}  // namespace
}  // namespace kestrava
