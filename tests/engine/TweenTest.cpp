/*
 * Runs tweens for exact numbers of frames and checks what they report, when they finish and what
 * stops them. A tween belongs to an object and sends its update and completion messages by name,
 * to that object unless another target is given; the watcher component records the values with
 * their frame numbers. The expectations rest on a fixed step of 1/60 s, so 0.5 s means 30 frames,
 * and each test counts frames up to and across the edge it cares about. The later tests start,
 * stop and destroy things from inside callbacks, where the order of steps within a frame matters.
 */
#include "engine/Tween.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/HeadlessWorld.h"
#include "engine/Component.h"

namespace kestrava {
namespace {

using testing::HeadlessWorld;

// Receives a tween's messages and writes down what arrived, and in which frame.
class TweenWatcher : public Component {
public:
    KESTRAVA_COMPONENT(TweenWatcher)

    std::vector<float> values;
    std::vector<long long> updateFrames;
    int completions = 0;
    // Stays -1 until a completion arrives, so it cannot be mistaken for a real frame.
    long long completionFrame = -1;

    void Record(float v) {
        values.push_back(v);
        updateFrames.push_back(Clock().frameCount);
    }
    void Done() {
        ++completions;
        completionFrame = Clock().frameCount;
    }

    // The strings are the names the tests pass to OnUpdate and OnComplete; renaming one here
    // without the other leaves the message with no receiver.
    const MessageTable& Messages() const override {
        static const MessageTable table(Component::Messages(), {
                                                                   Receive<&TweenWatcher::Record>("Record"),
                                                                   Receive<&TweenWatcher::Done>("Done"),
                                                               });
        return table;
    }
};

class TweenTest : public HeadlessWorld {
protected:
    // Members are initialised in declaration order, so the object must stay above the watcher that
    // is added to it.
    GameObject& object = world.CreateObject("Panel");
    TweenWatcher& watcher = object.AddComponent<TweenWatcher>();
};

TEST_F(TweenTest, HalfASecondValueTweenReportsRisingValuesAndEndsExactlyOnItsTarget) {
    Tween::Value(object, 0.0f, 1.0f, 0.5f).OnUpdate("Record").OnComplete("Done");
    EXPECT_TRUE(Tween::IsRunning(object));
    // One frame short of the 30 that 0.5 s takes, to catch a tween that ends early.
    runner.RunFrames(29);
    EXPECT_EQ(watcher.completions, 0);
    runner.RunFrames(1);
    // 30 frames of 1/60 s: one update each, rising, the last exactly the target.
    ASSERT_EQ(watcher.values.size(), 30u);
    for (std::size_t i = 1; i < watcher.values.size(); ++i) {
        EXPECT_GT(watcher.values[i], watcher.values[i - 1]) << "at update " << i;
    }
    EXPECT_EQ(watcher.values.back(), 1.0f);
    EXPECT_EQ(watcher.completions, 1);
    // The completion comes in the same frame as the last update, not one later.
    EXPECT_EQ(watcher.completionFrame, watcher.updateFrames.back());
    EXPECT_FALSE(Tween::IsRunning(object));
    // As many frames again, to show that a finished tween neither repeats nor reports.
    runner.RunFrames(30);
    EXPECT_EQ(watcher.values.size(), 30u);
    EXPECT_EQ(watcher.completions, 1);
    EXPECT_TRUE(Log::Lines().empty());
}

TEST_F(TweenTest, DefaultTweenLastsOneSecondWithAnExponentialEaseOut) {
    Tween::Value(object, 10.0f, 20.0f).OnUpdate("Record").OnComplete("Done");
    runner.RunFrames(59);
    EXPECT_EQ(watcher.completions, 0);
    // Half-way through the time the exponential ease-out has covered almost all of the way.
    EXPECT_NEAR(watcher.values[29], 10.0f + 10.0f * Easing::Evaluate(Ease::EaseOutExpo, 0.5f), 1e-4f);
    // Index 29 is the 30th update, at 0.5 s. The curve gives 1 - 2^-5 = 0.96875 there, so the
    // value is about 19.69. The check before this one uses the engine's own curve function; this
    // fixed bound would also catch a wrong curve.
    EXPECT_GT(watcher.values[29], 19.6f);
    runner.RunFrames(1);
    EXPECT_EQ(watcher.completions, 1);
    EXPECT_EQ(watcher.values.size(), 60u);
    EXPECT_EQ(watcher.values.back(), 20.0f);
}

TEST_F(TweenTest, ValueCanRunDownwardsAndFollowsTheNamedCurve) {
    Tween::Value(object, 1.0f, 0.0f, 1.0f).SetEase("easeInQuad").OnUpdate("Record");
    runner.RunFrames(60);
    ASSERT_EQ(watcher.values.size(), 60u);
    // The 30th of 60 steps is at half the time, so the value is 0.75.
    EXPECT_NEAR(watcher.values[29], 1.0f - 0.25f, 1e-4f);  // (1/2)² of the way down
    EXPECT_EQ(watcher.values.back(), 0.0f);
}

TEST_F(TweenTest, ATweenStartedInAnUpdateFirstStepsInTheNextFrameAndEndsWithARoutineOfTheSameLength) {
    // Starts a tween and a routine wait of the same length in the same Update: 0.1 s, which is
    // six frames exactly, though 0.1f is a hair longer than 0.1.
    class Starter : public Component {
    public:
        KESTRAVA_COMPONENT(Starter)
        long long startFrame = -1;
        long long waitEndFrame = -1;
        void Update() override {
            // The start frame doubles as a flag: once set, later updates start nothing more.
            if (startFrame < 0) {
                startFrame = Clock().frameCount;
                // The starter sits on the fixture's object, so these messages reach the fixture's
                // watcher.
                Tween::Value(GetGameObject(), 0.0f, 1.0f, 0.1f).OnUpdate("Record").OnComplete("Done");
                StartRoutine(Wait());
            }
        }
        Routine Wait() {
            co_await Seconds(0.1f);
            waitEndFrame = Clock().frameCount;
        }
    };
    Starter& starter = object.AddComponent<Starter>();
    runner.RunFrames(40);
    // Guards the read of the first element, which is undefined on an empty vector.
    ASSERT_FALSE(watcher.updateFrames.empty());
    EXPECT_EQ(watcher.updateFrames.front(), starter.startFrame + 1);
    // The six steps fall on start + 1 to start + 6. Comparing the summed time strictly against
    // 0.1f could push the end to a seventh frame, and the tween and the routine would part if they
    // rounded differently.
    EXPECT_EQ(watcher.completionFrame, starter.startFrame + 6);
    EXPECT_EQ(starter.waitEndFrame, starter.startFrame + 6);
}

TEST_F(TweenTest, DelayHoldsTheTweenBackThenItRunsItsFullLength) {
    // The lock notice: fully visible for 2 s, then a 1 s fade.
    Tween::Value(object, 1.0f, 0.0f, 1.0f).SetDelay(2.0f).OnUpdate("Record").OnComplete("Done");
    // The 2 s delay takes 120 frames. One frame before its end the tween counts as running but has
    // sent no update.
    runner.RunFrames(119);
    EXPECT_TRUE(watcher.values.empty());
    EXPECT_TRUE(Tween::IsRunning(object));
    runner.RunFrames(1);
    ASSERT_EQ(watcher.values.size(), 1u);
    EXPECT_EQ(watcher.values[0], 1.0f);  // the delay ends exactly on this frame: the fade begins
    // The frame that ended the delay used up none of the fade, so the fade still needs 60 frames:
    // completion falls on frame 180, not 179.
    runner.RunFrames(59);
    EXPECT_EQ(watcher.completions, 0);
    runner.RunFrames(1);
    EXPECT_EQ(watcher.completions, 1);
    EXPECT_EQ(watcher.values.back(), 0.0f);
}

TEST_F(TweenTest, TimeScaleZeroStallsATweenAndASlowScaleStretchesIt) {
    Tween::Value(object, 0.0f, 1.0f, 0.5f).OnUpdate("Record").OnComplete("Done");
    runner.RunFrames(10);
    // Kept for an exact comparison: with no time passing, each further update must report this
    // same value.
    const float reached = watcher.values.back();
    world.Clock().timeScale = 0.0f;
    runner.RunFrames(600);
    EXPECT_EQ(watcher.completions, 0);
    EXPECT_EQ(watcher.values.back(), reached);  // it still reports, standing still
    EXPECT_TRUE(Tween::IsRunning(object));

    // The stalemate's slow motion: 20 frames are left of the tween at full speed, which take
    // 20 / 0.003 frames at 0.003.
    world.Clock().timeScale = 0.003f;
    // 20 / 0.003 is about 6667 frames. After 6600 the tween has advanced 19.8 of its 20 remaining
    // steps, and after 120 more it would be at 20.16, so the two checks bracket the end with room
    // for rounding.
    runner.RunFrames(6600);
    EXPECT_EQ(watcher.completions, 0);
    runner.RunFrames(120);
    EXPECT_EQ(watcher.completions, 1);
    EXPECT_EQ(watcher.values.back(), 1.0f);
}

TEST_F(TweenTest, StopAllStopsEveryTweenOfTheObjectWhereItIsWithoutCompletion) {
    GameObject& other = world.CreateObject("Other");
    other.AddComponent<TweenWatcher>();
    object.GetTransform().localScale = Vec3::Zero();
    Tween::Scale(object, Vec3::One(), 1.0f).OnComplete("Done");
    // Its delay lasts 30 frames and StopAll comes after 10, so this covers a tween stopped while
    // still waiting. It must leave no values at all.
    Tween::Value(object, 0.0f, 1.0f, 1.0f).SetDelay(0.5f).OnUpdate("Record").OnComplete("Done");
    Tween::Value(other, 0.0f, 1.0f, 0.5f).OnComplete("Done");
    runner.RunFrames(10);
    // A copy taken in mid-growth: stopping must leave the scale here, neither jumping to the
    // target nor going back to zero.
    const Vec3 scale = object.GetTransform().localScale;
    EXPECT_GT(scale.x, 0.0f);
    Tween::StopAll(object);
    EXPECT_FALSE(Tween::IsRunning(object));
    EXPECT_TRUE(Tween::IsRunning(other));
    runner.RunFrames(120);
    EXPECT_EQ(object.GetTransform().localScale, scale);
    EXPECT_EQ(watcher.completions, 0);
    EXPECT_TRUE(watcher.values.empty());
    // The tween on the other object shares nothing with the stopped ones and runs to its end,
    // which also brings the world's count to zero.
    EXPECT_EQ(other.GetComponent<TweenWatcher>()->completions, 1);
    EXPECT_EQ(Tween::Count(world), 0u);
}

TEST_F(TweenTest, LocalMoveFollowsAMovingParentAndAWorldMoveDoesNot) {
    GameObject& parent = world.CreateObject("Container");
    GameObject& local = world.CreateObject("LocalMover", &parent);
    GameObject& global = world.CreateObject("WorldMover", &parent);
    Tween::MoveLocal(local, {0, 200, 0}, 1.0f);
    Tween::Move(global, {0, 200, 0}, 1.0f);
    runner.RunFrames(30);
    // The local tween keeps writing (0, y, 0) under the parent and is carried along to x = 1000.
    // The world tween has to cancel the shift, so its local x becomes -1000.
    parent.GetTransform().localPosition = {1000, 0, 0};  // the parent moves away mid-way
    runner.RunFrames(30);
    EXPECT_EQ(local.GetTransform().localPosition, (Vec3{0, 200, 0}));
    EXPECT_EQ(local.GetTransform().Position(), (Vec3{1000, 200, 0}));
    EXPECT_EQ(global.GetTransform().Position(), (Vec3{0, 200, 0}));
    EXPECT_EQ(global.GetTransform().localPosition, (Vec3{-1000, 200, 0}));
}

TEST_F(TweenTest, MoveStartsFromWhereTheObjectIsWhenItsDelayEnds) {
    Tween::MoveLocal(object, {100, 0, 0}, 1.0f).SetDelay(1.0f).SetEase("linear");
    runner.RunFrames(30);
    object.GetTransform().localPosition = {50, 0, 0};  // placed elsewhere while the tween waits
    runner.RunFrames(60);
    // Of the 90 frames run, 60 are delay and 30 are movement, half of the way from 50 to 100. Had
    // the start been taken when the tween was made, x would be 50 here.
    EXPECT_NEAR(object.GetTransform().localPosition.x, 75.0f, 1e-3f);
}

TEST_F(TweenTest, ScaleTweenWithEaseOutBackOvershootsThenSettlesOnItsTarget) {
    // The locket pops up: from nothing to full size over 0.5 s with a little bounce.
    object.GetTransform().localScale = Vec3::Zero();
    Tween::Scale(object, Vec3::One(), 0.5f).SetEase("easeOutBack").OnComplete("Done");
    float largest = 0.0f;
    // Sampled every frame because the overshoot lies between start and end; the final scale alone
    // would look the same with any curve.
    for (int frame = 0; frame < 30; ++frame) {
        runner.RunFrames(1);
        const Vec3 s = object.GetTransform().localScale;
        EXPECT_EQ(s.x, s.y);
        EXPECT_EQ(s.y, s.z);
        largest = std::max(largest, s.x);
    }
    // The usual back curve peaks at about 1.1, so 1.05 leaves room for a peak that falls between
    // two frames.
    EXPECT_GT(largest, 1.05f);
    EXPECT_EQ(object.GetTransform().localScale, Vec3::One());
    EXPECT_EQ(watcher.completions, 1);
}

TEST_F(TweenTest, TwoTweensOnOnePropertyBothRunAndTheNewerWritesLast) {
    Tween::MoveLocal(object, {100, 0, 0}, 1.0f).SetEase("linear").OnComplete("Done");
    runner.RunFrames(12);
    // Starts after frame 12 and lasts 30 frames, so it ends on frame 42 while the older tween
    // still has 18 to go.
    Tween::MoveLocal(object, {0, 100, 0}, 0.5f).OnComplete("Done");
    runner.RunFrames(30);
    // While both ran the newer one wrote last: the object stands on its target.
    EXPECT_EQ(watcher.completions, 1);
    EXPECT_EQ(object.GetTransform().localPosition, (Vec3{0, 100, 0}));
    // The next frame the older one alone moves it, back onto its own path.
    runner.RunFrames(1);
    // The older tween did not lose time while overwritten: this is its 43rd of 60 steps. It writes
    // the whole position, so y drops from 100 to 0 at once.
    EXPECT_NEAR(object.GetTransform().localPosition.x, 100.0f * 43.0f / 60.0f, 1e-3f);
    EXPECT_EQ(object.GetTransform().localPosition.y, 0.0f);
    runner.RunFrames(17);
    EXPECT_EQ(watcher.completions, 2);
    EXPECT_EQ(object.GetTransform().localPosition, (Vec3{100, 0, 0}));
}

TEST_F(TweenTest, TweensWaitWhileTheirObjectIsInactive) {
    Tween::Value(object, 0.0f, 1.0f, 0.5f).OnUpdate("Record").OnComplete("Done");
    runner.RunFrames(10);
    object.SetActive(false);
    runner.RunFrames(100);
    // Unlike a time scale of zero, where updates keep arriving with the same value, an inactive
    // object gets none. The remaining 20 steps follow once it is active again.
    EXPECT_EQ(watcher.values.size(), 10u);
    EXPECT_EQ(watcher.completions, 0);
    EXPECT_TRUE(Tween::IsRunning(object));
    object.SetActive(true);
    runner.RunFrames(20);
    EXPECT_EQ(watcher.values.size(), 30u);
    EXPECT_EQ(watcher.completions, 1);
}

TEST_F(TweenTest, CallbacksGoToTheTargetsTheyAreGiven) {
    GameObject& screen = world.CreateObject("Screen");
    TweenWatcher& screenWatcher = screen.AddComponent<TweenWatcher>();
    GameObject& flow = world.CreateObject("Flow");
    TweenWatcher& flowWatcher = flow.AddComponent<TweenWatcher>();
    Tween::Value(object, 0.0f, 2.0f, 0.1f)
        .OnUpdate("Record")
        .OnUpdateTarget(screen)
        .OnComplete("Done")
        .OnCompleteTarget(flow);
    runner.RunFrames(6);
    // The tween's own object has a watcher that answers the same names, so its empty record shows
    // that a given target replaces the default one instead of adding to it.
    EXPECT_TRUE(watcher.values.empty());
    EXPECT_EQ(watcher.completions, 0);
    EXPECT_EQ(screenWatcher.values.size(), 6u);
    EXPECT_EQ(screenWatcher.values.back(), 2.0f);
    EXPECT_EQ(flowWatcher.completions, 1);
}

// Chains tweens from its callbacks, as the locket does, and can be told to destroy an object from
// inside its third update: its own at the end of the frame, or another one at once.
class Chainer : public Component {
public:
    KESTRAVA_COMPONENT(Chainer)
    bool destroySelf = false;
    GameObject* destroyNow = nullptr;
    int scaleDone = 0;
    int moveDone = 0;
    std::vector<float> flight;

    // Starts the next tween from inside the completion of the last, so a tween is added while the
    // tweens are being stepped.
    void ScaleDone() {
        ++scaleDone;
        Tween::Value(GetGameObject(), 0.0f, 1.0f, 0.5f)
            .SetEase("easeInQuad")
            .OnUpdate("UpdateMoveAndScale")
            .OnComplete("MoveDone");
    }
    // The value is stored before the checks so that the count includes this call. Testing for
    // exactly 3 makes the request once, even if more updates follow.
    void UpdateMoveAndScale(float v) {
        flight.push_back(v);
        if (flight.size() == 3 && destroySelf) {
            GetWorld().Destroy(GetGameObject());
        }
        if (flight.size() == 3 && destroyNow) {
            GetWorld().DestroyImmediate(*destroyNow);
        }
    }
    void MoveDone() {
        ++moveDone;
        // Makes the object inactive from its own tween's completion message; the finished tween
        // must still be removed, as the count of zero in the test shows.
        GetGameObject().SetActive(false);
    }

    const MessageTable& Messages() const override {
        static const MessageTable table(Component::Messages(),
                                        {
                                            Receive<&Chainer::ScaleDone>("ScaleDone"),
                                            Receive<&Chainer::UpdateMoveAndScale>("UpdateMoveAndScale"),
                                            Receive<&Chainer::MoveDone>("MoveDone"),
                                        });
        return table;
    }
};

TEST_F(TweenTest, ACompletionCallbackMayStartTheNextTween) {
    GameObject& locket = world.CreateObject("Locket");
    Chainer& chainer = locket.AddComponent<Chainer>();
    locket.GetTransform().localScale = Vec3::Zero();
    Tween::Scale(locket, Vec3::One(), 0.5f).SetEase("easeOutBack").OnComplete("ScaleDone");
    runner.RunFrames(30);
    EXPECT_EQ(chainer.scaleDone, 1);
    EXPECT_TRUE(chainer.flight.empty());  // the next tween steps from the next frame
    EXPECT_TRUE(Tween::IsRunning(locket));
    // The first tween ended on frame 30, so the second takes frames 31 to 60 and gives exactly 30
    // updates.
    runner.RunFrames(30);
    ASSERT_EQ(chainer.flight.size(), 30u);
    EXPECT_EQ(chainer.flight.back(), 1.0f);
    EXPECT_EQ(chainer.moveDone, 1);
    EXPECT_FALSE(locket.ActiveSelf());
    EXPECT_EQ(Tween::Count(world), 0u);
}

TEST_F(TweenTest, ACallbackThatDestroysTheTweensObjectEndsItsTweensSafely) {
    for (const bool fromAnotherObject : {false, true}) {
        SCOPED_TRACE(fromAnotherObject ? "destroyed at once by another object" : "destroyed by itself");
        GameObject& locket = world.CreateObject("Locket");
        Chainer& chainer = locket.AddComponent<Chainer>();
        GameObject& director = world.CreateObject("Director");
        Chainer& directing = director.AddComponent<Chainer>();
        TweenHandle flight = Tween::Value(locket, 0.0f, 1.0f, 0.5f).OnUpdate("UpdateMoveAndScale");
        if (fromAnotherObject) {
            directing.destroyNow = &locket;
            // Sends the locket's updates to the director, whose component then destroys the locket
            // while the locket's own tween is being stepped.
            flight.OnUpdateTarget(director);
        } else {
            chainer.destroySelf = true;
        }
        // A second tween of the locket, stepped after the one whose callback destroys it, and a
        // tween of another object whose completion would go to the locket.
        Tween::MoveLocal(locket, {1, 1, 1}, 0.5f).OnComplete("MoveDone");
        Tween::Value(object, 0.0f, 1.0f, 0.5f).OnComplete("MoveDone").OnCompleteTarget(locket);
        // The third update triggers the destruction. After this the references to the locket and
        // its component are dangling, so the checks look it up by name and read only the
        // director's component.
        runner.RunFrames(3);
        EXPECT_EQ(world.FindIncludingInactive("Locket"), nullptr);
        // Both of the locket's tweens are gone; the one left belongs to the fixture's object and
        // has lost only its completion target.
        EXPECT_EQ(Tween::Count(world), 1u);
        runner.RunFrames(60);
        EXPECT_EQ(Tween::Count(world), 0u);
        // The last tween ends with its target destroyed: the message goes to nobody else, and the
        // empty log at the end shows that this is not reported as a missing receiver.
        EXPECT_EQ(directing.moveDone, 0);
        // Removes this pass's director so that the second pass starts with no leftovers.
        world.DestroyImmediate(director);
    }
    // The streamed part is evaluated only when the check fails, so front() is not called on an
    // empty log.
    EXPECT_TRUE(Log::Lines().empty()) << Log::Lines().front();
}

TEST_F(TweenTest, TweensOfADestroyedObjectAreDroppedWithoutCompletion) {
    GameObject& doomed = world.CreateObject("Doomed", &object);
    // The completion target is the parent, which survives. A completion could therefore still be
    // delivered, and its absence shows that destroying the tween's owner is enough to drop it.
    Tween::Value(doomed, 0.0f, 1.0f, 0.5f).OnComplete("Done").OnCompleteTarget(object);
    runner.RunFrames(5);
    world.Destroy(doomed);
    runner.RunFrames(60);
    EXPECT_EQ(watcher.completions, 0);
    EXPECT_EQ(Tween::Count(world), 0u);
}

TEST_F(TweenTest, AHandleStopsItsOwnTweenAndOutlivesIt) {
    TweenHandle first = Tween::Value(object, 0.0f, 1.0f, 0.5f).OnComplete("Done");
    TweenHandle second = Tween::Value(object, 0.0f, 1.0f, 0.2f).OnComplete("Done");
    runner.RunFrames(2);
    // Both tweens are on one object, so this tells a handle's stop from StopAll: the second must
    // go on and give the single completion.
    first.Stop();
    EXPECT_FALSE(first.IsRunning());
    EXPECT_TRUE(second.IsRunning());
    runner.RunFrames(60);
    EXPECT_EQ(watcher.completions, 1);
    EXPECT_FALSE(second.IsRunning());
    second.SetDelay(1.0f).OnComplete("Done");  // a finished tween's handle does nothing
    // Long enough for a 1 s delay and the 0.2 s tween to run again, had the finished handle
    // revived it.
    runner.RunFrames(120);
    EXPECT_EQ(watcher.completions, 1);
}

TEST_F(TweenTest, BadSettingsAreRefusedWithALogLineAndTheTweenStillEnds) {
    Tween::Value(object, 0.0f, 1.0f, -2.0f).SetEase("easeOutBounce").OnUpdate("Record").OnComplete("Done");
    runner.RunFrames(1);
    EXPECT_TRUE(Log::Contains("duration -2.000000 is not a time in seconds"));
    EXPECT_TRUE(Log::Contains("'easeOutBounce' is not known"));
    // The refused duration makes the tween end on its first step: one update, already at the
    // target, and a completion in the same frame. Nothing waits forever for a message because of a
    // bad setting.
    EXPECT_EQ(watcher.values, std::vector<float>{1.0f});
    EXPECT_EQ(watcher.completions, 1);
}

TEST_F(TweenTest, AMissingUpdateReceiverIsReportedOnceNotEveryFrame) {
    // The watcher has no receiver under this name, so each of the 30 updates fails to be
    // delivered.
    Tween::Value(object, 0.0f, 1.0f, 0.5f).OnUpdate("UpdateDisapear");
    runner.RunFrames(30);
    int reports = 0;
    for (const std::string& line : Log::Lines()) {
        // Counts matching lines instead of just looking for one, since a report on every frame
        // would also contain the text.
        reports += line.find("'UpdateDisapear' has no receiver on 'Panel'") != std::string::npos ? 1 : 0;
    }
    EXPECT_EQ(reports, 1);
}

}  // namespace
}  // namespace kestrava
