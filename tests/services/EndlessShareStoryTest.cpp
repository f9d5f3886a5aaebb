/*
 * Plays an endless run to its end and checks what the share sheet, the screen capture, the game
 * services and the log received from it. RunThatScored comes first and leaves the game-over panel
 * up; a tap on one of that panel's two share controls then starts the share by name or the quick
 * share. Touches, typing and keys go through the runner and show their effect as frames are run,
 * so the helpers run frames before a test looks at the outcome. A share by name captures one
 * picture, sends it to the sheet and, where the app is installed, sends the same file straight to
 * the app.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "arena/Arena.h"
#include "common/MatchStory.h"
#include "engine/Files.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "frontend/EndlessShare.h"
#include "frontend/Sharing.h"
#include "save/SceneNames.h"

// An endless run shared from its game-over panel, by taps and typing as a player does it.
namespace kestrava::testing {
namespace {

// The sentence the sheet receives for a run of three. It speaks in the first person and carries no
// player name, even when a name was typed for the picture.
constexpr std::string_view Lockets3 = "I collected 3 lockets for Kestrava. Can you beat me collecting more?";

class EndlessSharing : public MatchStory {
protected:
    // An endless run that scored `lockets` and ended with the game-over panel up.
    void RunThatScored(int lockets) {
        SaveHeroLevel(3);
        Load(SceneNames::Endless, 15);
        // Each TigerHurt counts as one locket: three calls give "3 lockets". With 0 the loop is
        // passed over and the run ends without a score.
        for (int i = 0; i < lockets; ++i) {
            arena->TigerHurt();
        }
        arena->HeroHurt();  // no video is ready: the run ends
        runner.RunFrames(2);
        // An ASSERT that fails in a helper leaves the helper, not the test that called it.
        ASSERT_TRUE(arena->EndlessModeGameOver);
    }
    // Returns false when the control is not found or has no RectTransform, and true once the touch
    // was made. True does not say that the control reacted, so the tests check the effect
    // separately.
    bool Tap(std::string_view control) {
        GameObject* object = world.Find(control);
        const RectTransform* rect = object ? object->GetComponent<RectTransform>() : nullptr;
        if (!rect) {
            return false;
        }
        const Rect area = rect->ScreenRect(runner.ScreenSize());
        // The finger lands on the middle of the rectangle: one from (100, 200) to (300, 260) is
        // touched at (200, 230).
        const int finger = runner.FingerDown((area.min + area.max) * 0.5f);
        // A frame between down and up puts the press and the release in different frames.
        runner.RunFrames(1);
        runner.FingerUp(finger);
        runner.RunFrames(2);
        return true;
    }
    // Holds the key for one frame and runs three more after the release. The tests read requests,
    // log and files straight after this call, so a share started by Enter must be through by then.
    void Press(Key key) {
        runner.PressKey(key);
        runner.RunFrames(1);
        runner.ReleaseKey(key);
        runner.RunFrames(3);
    }
    std::string SharedFile() { return Sharing::SharedFilePath(world.GetServices()); }
    const std::vector<ShareRequest>& Requests() const { return services.shareSheet->Requests(); }
};

// The parameter says whether the app counts as installed, so the same story is played once for
// each case.
class EndlessSharingByName : public EndlessSharing, public ::testing::WithParamInterface<bool> {};

TEST_P(EndlessSharingByName, ATypedNameGoesOnThePictureAndTheResultToTheSheetThenStraightToTheApp) {
    const bool appInstalled = GetParam();
    services.shareSheet->SetAppInstalled("com.whatsapp", appInstalled);
    RunThatScored(3);
    ASSERT_TRUE(Tap("EndlessGameOverShare"));
    ASSERT_TRUE(arena->EndlessShareObject->ActiveSelf());
    EXPECT_TRUE(arena->EndlessSharingPopup);
    EXPECT_TRUE(world.Find("EndlessShareNameInput") != nullptr);
    // The spaces at both ends must be gone from the panel's text, while those between the words
    // stay.
    runner.Type("  Ana of the Ring  ");
    runner.RunFrames(1);
    Press(Key::Enter);

    const EndlessShare& share = *arena->EndlessShareObject->GetComponent<EndlessShare>();
    // The panel's text has the typed name and goes on the picture; the text for the sheet is
    // Lockets3.
    EXPECT_EQ(share.ShareText->text, "Ana of the Ring collected 3 lockets\nCan you beat him?");
    EXPECT_FALSE(arena->EndlessShareObject->ActiveSelf());
    EXPECT_FALSE(arena->EndlessSharingPopup) << "the closed panel still counts as open for the back key";
    // One capture serves both requests, which carry the same file.
    EXPECT_EQ(services.screenCapture->Calls(),
              (std::vector<std::string>{"CaptureToFile(" + SharedFile() + ", JPEG)"}));
    // The general sheet comes first, with subject, text, link and file. The second request, made
    // when the app is installed, names the app and carries the file alone.
    ASSERT_EQ(Requests().size(), appInstalled ? 2u : 1u);
    EXPECT_EQ(Requests()[0], (ShareRequest{"Kestrava Hunter Challenge",
                                           std::string(Lockets3),
                                           std::string(Sharing::StoreLink()),
                                           {SharedFile()},
                                           ""}));
    if (appInstalled) {
        EXPECT_EQ(Requests()[1], (ShareRequest{"", "", "", {SharedFile()}, "com.whatsapp"}));
        // The first line ends after "app: " because the request to the general sheet names no app.
        EXPECT_TRUE(LogInOrder(
            {"Share result: Shared, selected app: ", "Share result: Shared, selected app: com.whatsapp"}));
    } else {
        EXPECT_TRUE(LogInOrder({"Share result: Shared, selected app: "}));
    }
    // The message after << is evaluated only when the check fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE(FaultLines().empty()) << FaultLines().front();
}

INSTANTIATE_TEST_SUITE_P(WithAndWithoutTheApp, EndlessSharingByName, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& param) {
                             return param.param ? "AppInstalled" : "NoApp";
                         });

TEST_F(EndlessSharing, OneLocketIsOneLocketOnThePanelButLocketsInTheText) {
    RunThatScored(1);
    ASSERT_TRUE(Tap("EndlessGameOverShare"));
    runner.Type("Bo");
    runner.RunFrames(1);
    // Submits with the panel's own control, where the test above uses Enter.
    ASSERT_TRUE(Tap("EndlessShareSubmit"));
    runner.RunFrames(2);
    EXPECT_EQ(arena->EndlessShareObject->GetComponent<EndlessShare>()->ShareText->text,
              "Bo collected 1 locket\nCan you beat him?");
    ASSERT_EQ(Requests().size(), 1u);
    EXPECT_EQ(Requests()[0].text, "I collected 1 lockets for Kestrava. Can you beat me collecting more?");
}

TEST_F(EndlessSharing, EscapeClosesTheNamePanelOnlyAndABlankNameSharesNothing) {
    RunThatScored(2);
    ASSERT_TRUE(Tap("EndlessGameOverShare"));
    // Three spaces trim to nothing: Enter must leave the panel open and send no request.
    runner.Type("   ");
    runner.RunFrames(1);
    Press(Key::Enter);
    EXPECT_TRUE(arena->EndlessShareObject->ActiveSelf()) << "a blank name was taken";
    EXPECT_TRUE(Requests().empty());
    Press(Key::Escape);
    // Escape takes one layer away. The name panel and its flag go, the game is not paused, and the
    // game-over panel beneath is still found.
    EXPECT_FALSE(arena->EndlessShareObject->ActiveSelf());
    EXPECT_FALSE(arena->EndlessSharingPopup);
    EXPECT_FALSE(arena->GamePaused);
    EXPECT_TRUE(world.Find("EndlessGameOver") != nullptr) << "the game-over panel went with the name panel";
    EXPECT_FALSE(world.GetInput().TextInputWanted()) << "typing stays on after the field went";
}

TEST_F(EndlessSharing, AFailedCaptureNeverSendsTheLastSharesPicture) {
    RunThatScored(3);
    ASSERT_TRUE(world.GetServices().dataFolder.Ensure());
    // Puts a file at the path the share will use, so that a leftover picture is there to be sent
    // by mistake. The folder has to exist before this write.
    ASSERT_TRUE(Files::WriteAllAtomic(SharedFile(), std::string_view("an older share")).Ok());
    services.screenCapture->SetWritesFiles(false);  // the capture is asked for but never arrives
    services.shareSheet->SetAppInstalled("com.whatsapp", true);
    ASSERT_TRUE(Tap("EndlessGameOverShare"));
    runner.Type("Ana");
    runner.RunFrames(1);
    Press(Key::Enter);
    // The old file must be gone even though no new one came, or it would pass for this run's
    // picture.
    EXPECT_FALSE(Files::Exists(SharedFile()));
    // The app is installed, but a direct request consists of the file alone, so without a picture
    // it is left out. The general request still goes, with the text and an empty file list.
    ASSERT_EQ(Requests().size(), 1u) << "the direct share went out with no picture";
    EXPECT_TRUE(Requests()[0].files.empty());
    EXPECT_EQ(Requests()[0].text, Lockets3);
    EXPECT_TRUE(LogInOrder({"did not arrive: the result is shared without it"}));
}

TEST_F(EndlessSharing, TheQuickSharesScorePanelIsOnlyInTheCapturedFrame) {
    RunThatScored(3);
    struct Frame {
        bool panelShown;
        std::size_t captures;
        std::size_t shares;
    };
    std::vector<Frame> frames;
    // Notes for each drawn frame whether the score panel was visible and how many captures and
    // shares had been asked for by then.
    runner.OnRender([&](World& w) {
        // The panel is hidden in other frames, so the lookup has to include inactive objects for
        // the pointer to be usable in each of them.
        const GameObject* panel = w.FindIncludingInactive("ShareScorePanel");
        frames.push_back({panel->ActiveInHierarchy(), services.screenCapture->Calls().size(),
                          services.shareSheet->Requests().size()});
    });
    ASSERT_TRUE(Tap("EndlessGameOverQuickShare"));
    runner.RunFrames(3);
    int shown = 0;
    for (const Frame& frame : frames) {
        if (frame.panelShown) {
            ++shown;
            // One capture and no share means that the capture was asked for before this frame was
            // drawn and the sheet came later.
            EXPECT_EQ(frame.captures, 1u) << "the frame with the score panel is not the captured one";
            EXPECT_EQ(frame.shares, 0u) << "the sheet opened over the score panel";
        }
    }
    // Without this count the loop would pass for a panel that never appeared; it also rules out a
    // panel that stays for a second frame.
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(world.FindIncludingInactive("ShareScorePanelScore")->GetComponent<Text>()->text, "3");
    // The callback refers to the local frames vector, so it is taken off the runner before the
    // test ends.
    runner.OnRender(nullptr);
    ASSERT_EQ(Requests().size(), 1u);
    EXPECT_EQ(Requests()[0], (ShareRequest{"Kestrava Hunter Challenge",
                                           std::string(Lockets3),
                                           std::string(Sharing::StoreLink()),
                                           {SharedFile()},
                                           ""}));
}

TEST_F(EndlessSharing, TheRunIsPostedAndTheGameOverPanelShowsTheBestRun) {
    RunThatScored(3);
    // The list has one entry, so the run was posted once and with its own score.
    EXPECT_EQ(services.gameServices->EndlessRuns(), (std::vector<std::int64_t>{3}));
    EXPECT_EQ(world.Find("EndlessGameOverBestRun")->GetComponent<Text>()->text, "Best run: 3 lockets");
}

TEST_F(EndlessSharing, ARunWithNoLocketsOffersNoShare) {
    RunThatScored(0);
    // RunThatScored has already asserted that the run is over, so the missing controls are due to
    // the score of 0.
    EXPECT_EQ(world.Find("EndlessGameOverShare"), nullptr);
    EXPECT_EQ(world.Find("EndlessGameOverQuickShare"), nullptr);
}

}  // namespace
}  // namespace kestrava::testing
