/*
 * Steps a world frame by frame and checks when components get their lifecycle hooks, when scene
 * loads and destruction take effect, and how the clock scales time. Witness components append
 * their tag and the hook's name to one shared journal, which the lifecycle tests compare with the
 * sequence they expect. Tests clear the journal just before the step they measure, so earlier
 * hooks do not count. The clock and scene tests at the end call Frame on a World of their own and
 * read its state instead.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "common/HeadlessWorld.h"
#include "engine/Component.h"

namespace kestrava {
namespace {

// Outlives each test, so whatever one test leaves here is still present until the next clear.
// Entries from different components interleave in call order, which is what lets a test check
// order across objects.
std::vector<std::string> journal;

// Writes each lifecycle hook it gets into the journal.
class Witness : public Component {
public:
    KESTRAVA_COMPONENT(Witness)
    std::string tag = "w";
    int fieldSetByBuilder = 0;
    // Starts at -1 to tell two failures apart: -1 means Awake never ran, 0 means it ran before the
    // builder set the other field.
    int fieldSeenInAwake = -1;

    void Awake() override {
        fieldSeenInAwake = fieldSetByBuilder;
        journal.push_back(tag + ".Awake");
    }
    void OnEnable() override { journal.push_back(tag + ".OnEnable"); }
    void Start() override { journal.push_back(tag + ".Start"); }
    void Update() override {
        journal.push_back(tag + ".Update");
        // The flag drops before the routine starts, so later updates do not start a second one.
        if (updateStartsRoutine) {
            updateStartsRoutine = false;
            StartRoutine(Step());
        }
    }
    void LateUpdate() override { journal.push_back(tag + ".LateUpdate"); }
    void OnDisable() override { journal.push_back(tag + ".OnDisable"); }
    void OnDestroy() override { journal.push_back(tag + ".OnDestroy"); }

    // Started in one frame's Update, it logs nothing until the next frame, where it writes both
    // entries: one after that frame's updates, the other after rendering.
    Routine Step() {
        co_await NextFrame{};
        journal.push_back(tag + ".routine");
        co_await EndOfFrame{};
        journal.push_back(tag + ".endOfFrame");
    }
    bool updateStartsRoutine = false;
};

// Marks in the journal the moment its phase is stepped, so the phase's place among the component
// hooks can be read off.
class PhaseWitness : public FrameSystem {
public:
    explicit PhaseWitness(std::string name) : name_(std::move(name)) {}
    void Step(World&) override { journal.push_back(name_); }

private:
    std::string name_;
};

class Lifecycle : public testing::HeadlessWorld {
protected:
    Lifecycle() { journal.clear(); }
};

TEST_F(Lifecycle, ABuiltSceneWakesAfterItsFieldsAreSetAndStartsBeforeTheFirstUpdate) {
    world.Scenes().Register("Arena", [](World& w) {
        auto& a = w.CreateObject("A").AddComponent<Witness>();
        // Set after AddComponent, yet the journal shows "a.Awake" rather than "w.Awake", because
        // waking waits until the builder has returned.
        a.tag = "a";
        a.fieldSetByBuilder = 42;
        auto& b = w.CreateObject("B").AddComponent<Witness>();
        b.tag = "b";
        EXPECT_TRUE(journal.empty());  // nothing wakes while the builder runs
    });
    world.LoadSceneNow("Arena");
    // Loading wakes the objects before it returns, each getting Awake and OnEnable as a pair
    // before the next object's turn. Start is left to the first frame, where every Start comes
    // before any Update.
    EXPECT_EQ(journal, (std::vector<std::string>{"a.Awake", "a.OnEnable", "b.Awake", "b.OnEnable"}));
    EXPECT_EQ(world.Find("A")->GetComponent<Witness>()->fieldSeenInAwake, 42);
    journal.clear();
    runner.RunFrames(1);
    EXPECT_EQ(journal, (std::vector<std::string>{"a.Start", "b.Start", "a.Update", "b.Update", "a.LateUpdate",
                                                 "b.LateUpdate"}));
}

TEST_F(Lifecycle, TheFrameRunsItsStepsInOrder) {
    world.InstallSystem(FramePhase::Animation, std::make_unique<PhaseWitness>("animation"));
    world.InstallSystem(FramePhase::Tweens, std::make_unique<PhaseWitness>("tweens"));
    runner.OnRender([](World&) { journal.push_back("render"); });
    world.Scenes().Register("Next", [](World&) { journal.push_back("load Next"); });
    auto& w = world.CreateObject("A").AddComponent<Witness>();
    w.updateStartsRoutine = true;
    // This frame uses up Start and launches the routine, which then waits for the next frame.
    // Clearing afterwards leaves one ordinary frame to compare.
    runner.RunFrames(1);
    journal.clear();
    // Only a request: the frame still runs to its end, routine included, and then the old scene's
    // objects are disabled and destroyed before the new builder runs.
    world.Scenes().LoadScene("Next");
    runner.RunFrames(1);
    EXPECT_EQ(journal, (std::vector<std::string>{"w.Update", "w.routine", "animation", "tweens",
                                                 "w.LateUpdate", "render", "w.endOfFrame", "w.OnDisable",
                                                 "w.OnDestroy", "load Next"}));
}

TEST_F(Lifecycle, ActivationTogglesOnEnableAndOnDisableDownTheHierarchy) {
    GameObject& parent = world.CreateObject("Parent");
    auto& p = parent.AddComponent<Witness>();
    p.tag = "p";
    GameObject& child = world.CreateObject("Child", &parent);
    auto& c = child.AddComponent<Witness>();
    c.tag = "c";
    journal.clear();
    parent.SetActive(false);
    EXPECT_FALSE(child.ActiveInHierarchy());
    EXPECT_TRUE(child.ActiveSelf());
    // The child is already inactive through its parent, so this changes only its own flag and
    // calls no hook. That flag then keeps it silent when the parent comes back, which is why the
    // journal has no "c.OnEnable" until the child itself is switched on.
    child.SetActive(false);
    parent.SetActive(true);
    EXPECT_EQ(journal, (std::vector<std::string>{"p.OnDisable", "c.OnDisable", "p.OnEnable"}));
    journal.clear();
    child.SetActive(true);
    EXPECT_EQ(journal, std::vector<std::string>{"c.OnEnable"});
}

TEST_F(Lifecycle, AComponentOnAnInactiveObjectWakesWhenTheObjectFirstActivates) {
    GameObject& object = world.CreateObject("Popup");
    object.SetActive(false);
    object.AddComponent<Witness>();
    // Two frames pass without even an Awake, since the component was added after its object went
    // off.
    runner.RunFrames(2);
    EXPECT_TRUE(journal.empty());
    object.SetActive(true);
    runner.RunFrames(1);
    EXPECT_EQ(journal,
              (std::vector<std::string>{"w.Awake", "w.OnEnable", "w.Start", "w.Update", "w.LateUpdate"}));
}

TEST_F(Lifecycle, ADisabledComponentIsNotUpdatedButStartsWhenEnabled) {
    auto& w = world.CreateObject("A").AddComponent<Witness>();
    // Outside a builder the component wakes as soon as it is added, so Awake and OnEnable are
    // already logged here. Start has not run yet and stays owed until the component is enabled;
    // Awake is not repeated.
    w.SetEnabled(false);
    runner.RunFrames(1);
    EXPECT_EQ(journal, (std::vector<std::string>{"w.Awake", "w.OnEnable", "w.OnDisable"}));
    journal.clear();
    w.SetEnabled(true);
    runner.RunFrames(1);
    EXPECT_EQ(journal, (std::vector<std::string>{"w.OnEnable", "w.Start", "w.Update", "w.LateUpdate"}));
}

// A witness that can set its late updates aside, as a silent sound source does.
class IdleWitness : public Witness {
public:
    KESTRAVA_COMPONENT(IdleWitness)
    void LateUpdating(bool wanted) { SetLateUpdating(wanted); }
};

// The frame's queues follow every change of a component's state, one after another: after each,
// the next frame updates it exactly when it is enabled on an active object, and late-updates it
// then too unless it has set its late updates aside.
TEST_F(Lifecycle, TheFrameUpdatesAComponentExactlyWhileItsStateSaysSo) {
    GameObject& parent = world.CreateObject("Parent");
    GameObject& child = world.CreateObject("Child", &parent);
    IdleWitness& w = child.AddComponent<IdleWitness>();
    bool idle = false;
    struct Case {
        const char* what;
        std::function<void()> change;
    };
    // The changes add up: each case starts from the state the one before it left. "Disabled under
    // it" happens with the parent off, for example, so that "the parent on" must still bring no
    // update. Moving or removing a case alters what the later ones test.
    const Case cases[] = {
        {"nothing", [] {}},
        {"disabled", [&] { w.SetEnabled(false); }},
        {"enabled", [&] { w.SetEnabled(true); }},
        {"its object switched off", [&] { child.SetActive(false); }},
        {"and on", [&] { child.SetActive(true); }},
        {"the parent switched off", [&] { parent.SetActive(false); }},
        {"disabled under it", [&] { w.SetEnabled(false); }},
        {"the parent on, the component still off", [&] { parent.SetActive(true); }},
        {"enabled again", [&] { w.SetEnabled(true); }},
        {"late updates set aside",
         [&] {
             w.LateUpdating(false);
             // The test's own record of the setting; it must change together with each
             // LateUpdating call, or the expectation below goes wrong.
             idle = true;
         }},
        {"switched off and on while set aside",
         [&] {
             // Both switches fall between two frames, so the component has to rejoin the updates
             // without regaining its late updates.
             child.SetActive(false);
             child.SetActive(true);
         }},
        {"late updates back",
         [&] {
             w.LateUpdating(true);
             idle = false;
         }},
        {"set aside while switched off",
         [&] {
             child.SetActive(false);
             // Changed while the object is off, so the setting has to last until the next case
             // switches it on: Update is then heard, LateUpdate is not.
             w.LateUpdating(false);
             idle = true;
         }},
        {"on again", [&] { child.SetActive(true); }},
        {"moved out from under its parent", [&] { child.GetTransform().SetParent(nullptr, false); }},
        {"back while set aside",
         [&] {
             w.LateUpdating(true);
             idle = false;
         }},
    };
    runner.RunFrames(1);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.change();
        // Cleared after the change, so that only what the frame itself calls is searched.
        journal.clear();
        runner.RunFrames(1);
        // The expectation comes from the component's own state rather than from a column in the
        // table, so a new case needs no expected result, only an up-to-date idle.
        const bool live = w.IsActiveAndEnabled();
        const auto heard = [&](const char* hook) {
            // Compares whole entries, so "w.LateUpdate" does not pass for "w.Update".
            return std::find(journal.begin(), journal.end(), std::string("w.") + hook) != journal.end();
        };
        EXPECT_EQ(heard("Update"), live);
        EXPECT_EQ(heard("LateUpdate"), live && !idle);
    }
}

// A witness whose updates only feed the picture, as a camera's sway does.
class PictureWitness : public Witness {
public:
    KESTRAVA_COMPONENT(PictureWitness)
    bool OnlyFeedsThePicture() const override { return true; }
};

// In a world whose frames nobody sees, what only feeds the picture wakes, starts, hears its
// messages and leaves the other components' updates alone, but gets no update of its own until the
// frames are shown again, whatever happened to it meanwhile.
TEST_F(Lifecycle, FramesNobodySeesLeaveOutOnlyTheUpdatesThatFeedThePicture) {
    auto& other = world.CreateObject("Other").AddComponent<Witness>();
    other.tag = "o";
    // Set before the picture component exists, so it is created, woken and started entirely
    // unseen.
    world.SetFramesShown(false);
    GameObject& sway = world.CreateObject("Sway");
    auto& picture = sway.AddComponent<PictureWitness>();
    picture.tag = "p";
    const auto frame = [&] {
        // Clearing first drops the OnEnable and OnDisable entries that the switches between frames
        // leave behind, so each result holds one frame's hooks alone.
        journal.clear();
        runner.RunFrames(1);
        return journal;
    };
    using Journal = std::vector<std::string>;
    EXPECT_EQ(frame(), (Journal{"o.Start", "p.Start", "o.Update", "o.LateUpdate"}));
    EXPECT_EQ(frame(), (Journal{"o.Update", "o.LateUpdate"}));
    // Switched off and on, disabled and enabled while unseen: still no update.
    sway.SetActive(false);
    sway.SetActive(true);
    picture.SetEnabled(false);
    picture.SetEnabled(true);
    EXPECT_EQ(frame(), (Journal{"o.Update", "o.LateUpdate"}));
    world.SetFramesShown(true);
    // The updates return in their old place after the other component's, and without a second
    // Start.
    EXPECT_EQ(frame(), (Journal{"o.Update", "p.Update", "o.LateUpdate", "p.LateUpdate"}));
    world.SetFramesShown(false);
    EXPECT_EQ(frame(), (Journal{"o.Update", "o.LateUpdate"}));
    // Shown again while switched off: its updates come back only with its object.
    sway.SetActive(false);
    world.SetFramesShown(true);
    EXPECT_EQ(frame(), (Journal{"o.Update", "o.LateUpdate"}));
    sway.SetActive(true);
    EXPECT_EQ(frame(), (Journal{"o.Update", "p.Update", "o.LateUpdate", "p.LateUpdate"}));
}

TEST_F(Lifecycle, DestroyWaitsForTheEndOfTheFrameAndTakesTheChildren) {
    GameObject& parent = world.CreateObject("Parent");
    world.CreateObject("Child", &parent).AddComponent<Witness>().tag = "c";
    runner.RunFrames(1);
    journal.clear();
    // Only marks the parent: the child can still be found and gets one more Update and LateUpdate
    // before OnDisable and OnDestroy at the end of the frame.
    world.Destroy(parent);
    EXPECT_NE(world.Find("Child"), nullptr);
    runner.RunFrames(1);
    EXPECT_EQ(world.Find("Child"), nullptr);
    EXPECT_EQ(world.Find("Parent"), nullptr);
    EXPECT_EQ(journal, (std::vector<std::string>{"c.Update", "c.LateUpdate", "c.OnDisable", "c.OnDestroy"}));
}

TEST_F(Lifecycle, AnExceptionInUpdateIsLoggedAndTheFrameGoesOn) {
    class Faulty : public Component {
    public:
        KESTRAVA_COMPONENT(Faulty)
        void Update() override { throw std::logic_error("bad step"); }
    };
    world.CreateObject("Broken").AddComponent<Faulty>();
    world.CreateObject("Fine").AddComponent<Witness>();
    // Two frames, so a count of 2 shows that the exception stopped neither the other component in
    // the same frame nor the frame that followed.
    runner.RunFrames(2);
    EXPECT_TRUE(Log::Contains("Faulty on 'Broken' Update stopped by an exception: bad step"));
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "w.Update"), 2);
}

TEST(WorldTime, FrameTimeIsScaledClampedAndAccumulatedInDoubles) {
    World world;
    world.Frame(1.0);  // a stall of a second counts as a third
    EXPECT_FLOAT_EQ(world.Clock().unscaledDeltaTime, 1.0f / 3.0f);
    world.Clock().timeScale = 0.003f;
    world.Frame(1.0 / 60.0);
    EXPECT_FLOAT_EQ(world.Clock().deltaTime, 0.003f / 60.0f);
    // The second frame adds 0.003 / 60 = 0.00005 s to a third of a second. A float near 0.33 has
    // steps of about 3e-8, too coarse for this tolerance, so the sum must be kept in double.
    EXPECT_NEAR(world.Clock().time, 1.0 / 3.0 + 0.003 / 60.0, 1e-12);
    world.Clock().timeScale = 0.0f;
    // At scale zero the frame adds no game time but is still counted, as the third.
    world.Frame(1.0 / 60.0);
    EXPECT_EQ(world.Clock().deltaTime, 0.0f);
    EXPECT_EQ(world.Clock().frameCount, 3);
}

TEST(Scenes, AnUnknownSceneIsRefusedAndTheCurrentOneStays) {
    Log::SetEchoToStderr(false);
    // The log is shared by the whole program; emptied here, it can match only a message from this
    // test.
    Log::Clear();
    World world;
    world.Scenes().Register("Game", [](World& w) { w.CreateObject("Arena"); });
    world.LoadSceneNow("Game");
    world.Scenes().LoadScene("Achievements");
    world.Frame(1.0 / 60.0);
    EXPECT_EQ(world.Scenes().ActiveScene(), "Game");
    EXPECT_NE(world.Find("Arena"), nullptr);
    EXPECT_TRUE(Log::Contains("Scene 'Achievements' cannot be loaded"));
    // The refused name is recorded as a request, while the direct load of "Game" is not.
    EXPECT_EQ(world.Scenes().Requests(), std::vector<std::string>{"Achievements"});
}

TEST(Scenes, ALoadReplacesTheSceneButKeepsObjectsMarkedToSurvive) {
    World world;
    world.Scenes().Register("Menu", [](World& w) { w.CreateObject("MenuPanel"); });
    world.Scenes().Register("Game", [](World& w) { w.CreateObject("Arena"); });
    world.LoadSceneNow("Menu");
    GameObject& music = world.CreateObject("Music");
    // Never marked itself: it survives only as a child of the marked object.
    world.CreateObject("Note", &music);
    music.DontDestroyOnLoad();
    world.Scenes().LoadScene("Game");
    EXPECT_NE(world.Find("MenuPanel"), nullptr);  // not before the end of the frame
    world.Frame(1.0 / 60.0);
    EXPECT_EQ(world.Find("MenuPanel"), nullptr);
    EXPECT_NE(world.Find("Arena"), nullptr);
    EXPECT_NE(world.Find("Music"), nullptr);
    EXPECT_NE(world.Find("Note"), nullptr);
    EXPECT_EQ(world.Scenes().ActiveScene(), "Game");
}

}  // namespace
}  // namespace kestrava
