#include "engine/Services.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/Files.h"
#include "engine/Log.h"
#include "engine/World.h"
#include "platform/headless/HeadlessServices.h"
#include "platform/headless/TemporaryFolder.h"

namespace kestrava {
namespace {

using ::testing::ElementsAre;

// Log is static, so lines from an earlier test would otherwise still be there. The searches with
// Log::Contains and the exact count of lines in the rendering scale test rely on this clearing.
void Quiet() {
    Log::SetEchoToStderr(false);
    Log::Clear();
}

// What a callback heard: how often, and the last thing it was told.
template <typename Value>
struct Heard {
    // Kept beside the value because a second call with the same value would leave the last one
    // looking unchanged.
    int count = 0;
    // Empty until the first call. Comparing an empty optional with a value is unequal, so
    // EXPECT_EQ(x.last, false) also fails when the callback never ran.
    std::optional<Value> last;

    // The lambda holds a pointer to this object, so a Heard must stay in place and outlive any
    // answer still being held. One Heard may serve several requests: the count grows and the last
    // value is overwritten.
    auto Callback() {
        return [this](Value value) {
            ++count;
            last = value;
        };
    }
};

// Uses a World with no SetServices call, so each request below lands on a default. Those defaults
// must be callable without a null check and must leave no request unanswered.
TEST(Services, AWorldStartsWithStandInsThatDoNothingAndSaySo) {
    Quiet();
    World world;
    Services& services = world.GetServices();

    EXPECT_EQ(services.analytics->CustomEvent("achievement", {{"_HeroXP", 40}}),
              AnalyticsResult::NotAvailable);
    EXPECT_FALSE(services.browser->OpenUrl("https://example.org/kestrava"));
    EXPECT_FALSE(services.clipboard->SetText("Play Kestrava Official game"));

    // Every request is answered, once, and never as a success.
    Heard<bool> signIn;
    Heard<bool> report;
    Heard<bool> score;
    // This callback takes two arguments, which Heard cannot receive, so its calls are counted by
    // hand.
    int achievementsAnswers = 0;
    services.gameServices->Initialize(true);
    services.gameServices->SignIn(signIn.Callback());
    services.gameServices->LoadAchievements(
        [&](bool success, const std::vector<AchievementState>& achievements) {
            ++achievementsAnswers;
            EXPECT_FALSE(success);
            EXPECT_TRUE(achievements.empty());
        });
    services.gameServices->ReportProgress("poster", 100.0, report.Callback());
    services.gameServices->ReportScore("board", 6200, score.Callback());
    services.gameServices->ReportScore("board", 6200, nullptr);  // no callback is fine too
    // Four requests carried a callback: sign-in, load, progress and the first score. One answer
    // each makes 4; the score sent with nullptr adds nothing.
    EXPECT_EQ(signIn.count + report.count + score.count + achievementsAnswers, 4);
    // Joined with ||, so a single reported success is enough to fail the check.
    EXPECT_FALSE(*signIn.last || *report.last || *score.last);
    EXPECT_FALSE(services.gameServices->IsSignedIn());
    EXPECT_FALSE(services.gameServices->ShowLeaderboard("board"));
    EXPECT_FALSE(services.gameServices->ShowAchievements());

    Heard<VideoResult> video;
    services.rewardedVideo->Initialize("1234567", false);
    EXPECT_FALSE(services.rewardedVideo->IsReady("rewardedVideo"));
    services.rewardedVideo->Show("rewardedVideo", video.Callback());
    EXPECT_EQ(video.count, 1);
    EXPECT_EQ(video.last, VideoResult::Failed);

    // Expectations inside a callback prove nothing if it never runs, so the count is checked after
    // the call.
    int shareAnswers = 0;
    services.shareSheet->Share({"Play Kestrava game", "Play Kestrava Official game", "https://store", {}, {}},
                               [&](ShareResult result, const std::string& app) {
                                   ++shareAnswers;
                                   EXPECT_EQ(result, ShareResult::Unavailable);
                                   EXPECT_EQ(app, "");
                               });
    EXPECT_EQ(shareAnswers, 1);
    EXPECT_FALSE(services.shareSheet->TargetAppExists("com.whatsapp"));

    // CaptureToFile returns the reason for a failure and an empty string for success, so a
    // non-empty result means that it was refused.
    EXPECT_NE(services.screenCapture->CaptureToFile("/tmp/imagetoshare.jpg", ImageFormat::Jpeg), "");
    EXPECT_FALSE(services.screenCapture->EncodeJpeg({"shot", 1, 1, {0, 0, 0, 255}}, 75).Ok());

    // No screen is known, so no resolution can be derived from it.
    EXPECT_EQ(services.application->ScreenSize(), PixelSize{});
    // A zero size is how SetRenderingScale reports a refusal; the reason goes to the log, checked
    // below.
    EXPECT_EQ(services.application->SetRenderingScale(0.75f, true), PixelSize{});
    services.application->SetSleepTimeout(SleepTimeout::Never);
    services.application->Quit();
    EXPECT_TRUE(Log::Contains("Rendering scale refused: the screen size is not known"));
    EXPECT_TRUE(Log::Contains("Quit asked, but no platform application runs here to end"));
}

TEST(Services, InstallingNothingPutsTheStandInBack) {
    Services services;
    auto recording = std::make_unique<RecordingBrowser>();
    // Taken before the move, because the unique_ptr is null afterwards. Services owns the browser
    // from then on, and this pointer only serves to compare identity.
    RecordingBrowser* browser = recording.get();
    services.browser = std::move(recording);
    EXPECT_TRUE(services.browser->OpenUrl("https://example.org"));
    EXPECT_EQ(services.browser.Get(), browser);

    // Assigning nullptr does not leave the slot empty: Get() still returns an object, and OpenUrl
    // goes back to answering false. This is what lets callers use the arrow without checking.
    services.browser = nullptr;
    ASSERT_NE(services.browser.Get(), nullptr);
    EXPECT_FALSE(services.browser->OpenUrl("https://example.org"));
}

TEST(Services, HeadlessServicesReachTheWorldAndKeepFilesInTheTestsFolder) {
    Quiet();
    TemporaryFolder folder;
    HeadlessServices headless = MakeHeadlessServices(folder.Path());
    World world;
    // Only the services member is moved out. The browser and clipboard handles in headless stay
    // usable, and show below what the world's services were asked to do.
    world.SetServices(std::move(headless.services));
    Services& services = world.GetServices();

    EXPECT_EQ(services.dataFolder.FilePath("save.dat"), folder.FilePath("save.dat"));
    services.browser->OpenUrl("https://example.org/studio");
    services.clipboard->SetText("I collected 3 lockets");
    EXPECT_THAT(headless.browser->Calls(), ElementsAre("OpenUrl(https://example.org/studio)"));
    EXPECT_EQ(headless.clipboard->Text(), "I collected 3 lockets");

    // Without a folder of its own, a test keeps no files at all, and never touches the player's.
    Services nowhere = std::move(*MakeHeadlessServices("").services);
    EXPECT_FALSE(nowhere.dataFolder.Ensure());
    EXPECT_TRUE(Log::Contains("Headless services were given no data folder"));
}

TEST(RecordingAnalytics, KeepsEventsInOrderAndRefusesMalformedOnes) {
    RecordingAnalytics analytics;
    const std::vector<AnalyticsParameter> unlock{{"_HeroXP", 40},
                                                 {"_HeroLevel", 1},
                                                 {"_Ach_Unlocked", "poster1"},
                                                 {"_Score", 1200},
                                                 {"_Ach_Poster1", "1"}};
    EXPECT_EQ(analytics.CustomEvent("achievement", unlock), AnalyticsResult::Sent);

    // The scripted result applies to the events that follow; the one already sent keeps its Sent.
    analytics.SetResult(AnalyticsResult::Failed);
    EXPECT_EQ(analytics.CustomEvent("achievement", {{"_HeroXP", 0}}), AnalyticsResult::Failed);

    // Malformed events are refused whatever the scripted result.
    EXPECT_EQ(analytics.CustomEvent("", {}), AnalyticsResult::InvalidEvent);
    // Two parameters with the same name make an event malformed, even though each would be valid
    // alone.
    EXPECT_EQ(analytics.CustomEvent("achievement", {{"_Score", 1}, {"_Score", 2}}),
              AnalyticsResult::InvalidEvent);
    EXPECT_EQ(analytics.CustomEvent("achievement", {{"", 1}}), AnalyticsResult::InvalidEvent);
    // The same fault check can be called without a service, and returns the reason as text where
    // CustomEvent gives only InvalidEvent.
    EXPECT_EQ(FindAnalyticsEventFault("achievement", {{"_Score", 1}, {"_Score", 2}}),
              "the parameter '_Score' of 'achievement' is given twice");

    // Refused and failed events are recorded too, hence five lines. Text values are quoted and
    // numbers are not, which tells _Ach_Poster1="1" from the number 1.
    EXPECT_THAT(analytics.Calls(),
                ElementsAre("CustomEvent(achievement, _HeroXP=40, _HeroLevel=1, _Ach_Unlocked=\"poster1\", "
                            "_Score=1200, _Ach_Poster1=\"1\")",
                            "CustomEvent(achievement, _HeroXP=0)", "CustomEvent()",
                            "CustomEvent(achievement, _Score=1, _Score=2)", "CustomEvent(achievement, =1)"));
    // ASSERT stops the test here, so the index below never reads an empty list.
    ASSERT_EQ(analytics.Events().size(), 5u);
    EXPECT_EQ(analytics.Events()[0].parameters, unlock);
}

// Walks one double through its three ways of answering: at once, held until Complete(), and
// refused because the placement is not ready.
TEST(RecordingRewardedVideo, AVideoPlaysUntilTheTestEndsItAndOnlyReadyOnesPlay) {
    RecordingRewardedVideo video;
    video.Initialize("1234567", false);
    EXPECT_FALSE(video.IsReady("rewardedVideo"));
    video.SetReady("rewardedVideo", true);
    EXPECT_TRUE(video.IsReady("rewardedVideo"));

    // At once by default, with the scripted result.
    Heard<VideoResult> first;
    video.SetResult(VideoResult::Skipped);
    video.Show("rewardedVideo", first.Callback());
    EXPECT_EQ(first.last, VideoResult::Skipped);

    // Held: the game stays paused while the video plays; the test decides how it ends.
    video.HoldResults(true);
    Heard<VideoResult> second;
    video.Show("rewardedVideo", second.Callback());
    // Show has returned but the callback has not run; the video counts as playing until Complete()
    // delivers the result.
    EXPECT_EQ(second.count, 0);
    EXPECT_EQ(video.Playing(), 1u);
    EXPECT_TRUE(video.Complete(VideoResult::Finished));
    EXPECT_EQ(second.count, 1);
    EXPECT_EQ(second.last, VideoResult::Finished);
    // The only held video has ended, so there is nothing left to complete.
    EXPECT_FALSE(video.Complete());

    // A placement that is not ready fails at once, held or not.
    Heard<VideoResult> unknown;
    // Holding is still on and this placement was never made ready. The failure arrives before Show
    // returns, and nothing is added to the playing videos.
    video.Show("interstitial", unknown.Callback());
    EXPECT_EQ(unknown.last, VideoResult::Failed);
    EXPECT_EQ(video.Playing(), 0u);

    // Only what a game would call is listed, queries such as IsReady included. The test's own
    // controls, such as SetReady, HoldResults and Complete, leave no line.
    EXPECT_THAT(video.Calls(),
                ElementsAre("Initialize(1234567, live)", "IsReady(rewardedVideo)", "IsReady(rewardedVideo)",
                            "Show(rewardedVideo)", "Show(rewardedVideo)", "Show(interstitial)"));
    EXPECT_EQ(video.GameId(), "1234567");
}

TEST(RecordingGameServices, ReportsCountOnlyAfterASuccessfulSignIn) {
    RecordingGameServices games;
    games.Initialize(true);
    games.SetAchievements({{"CgkIach_knife", 100.0, true}});

    // A failed sign-in: reports fail, nothing is kept, no screen opens.
    games.SetSignInSucceeds(false);
    Heard<bool> signIn;
    games.SignIn(signIn.Callback());
    EXPECT_EQ(signIn.last, false);
    Heard<bool> report;
    games.ReportProgress("CgkIach_poster", 100.0, report.Callback());
    EXPECT_EQ(report.last, false);
    EXPECT_FALSE(games.ShowAchievements());

    // Signed in: the unlock is kept, the best score stays, the screens open.
    games.SetSignInSucceeds(true);
    // Reuses the Heard from the failed attempt: its last value was false, so reading true proves
    // that a new answer came.
    games.SignIn(signIn.Callback());
    EXPECT_EQ(signIn.last, true);
    games.ReportProgress("CgkIach_poster", 100.0, report.Callback());
    EXPECT_EQ(report.last, true);
    games.ReportScore("CgkIboard", 6200, nullptr);
    games.ReportScore("CgkIboard", 5000, nullptr);
    // Both scores were accepted for the same board, and the later 5000 does not replace the higher
    // 6200. Calls() still lists both reports.
    EXPECT_EQ(games.Scores(), (std::vector<std::pair<std::string, std::int64_t>>{{"CgkIboard", 6200}}));
    EXPECT_TRUE(games.ShowLeaderboard("CgkIboard"));

    std::vector<std::string> loaded;
    games.LoadAchievements([&](bool success, const std::vector<AchievementState>& achievements) {
        EXPECT_TRUE(success);
        for (const AchievementState& a : achievements) {
            loaded.push_back(a.id + (a.unlocked ? " unlocked" : " locked"));
        }
    });
    // The seeded achievement comes first and the reported one after it. Progress of 100 makes it
    // unlocked, and the report refused before sign-in added no second entry.
    EXPECT_THAT(loaded, ElementsAre("CgkIach_knife unlocked", "CgkIach_poster unlocked"));

    EXPECT_THAT(games.Calls(),
                ElementsAre("Initialize(debugLog)", "SignIn()", "ReportProgress(CgkIach_poster, 100)",
                            "ShowAchievements()", "SignIn()", "ReportProgress(CgkIach_poster, 100)",
                            "ReportScore(CgkIboard, 6200)", "ReportScore(CgkIboard, 5000)",
                            "ShowLeaderboard(CgkIboard)", "LoadAchievements()"));
}

// Checks that a held answer takes its outcome from the moment of the request, while its effect on
// the signed-in state waits for Complete().
TEST(RecordingGameServices, HeldAnswersArriveInTheOrderOfTheRequests) {
    RecordingGameServices games;
    games.HoldAnswers(true);
    std::vector<std::string> heard;
    games.SignIn([&](bool success) { heard.emplace_back(success ? "signed in" : "not signed in"); });
    games.SetSignInSucceeds(false);  // too late for the request already made
    games.SignIn([&](bool success) { heard.emplace_back(success ? "signed in" : "not signed in"); });
    EXPECT_TRUE(heard.empty());
    EXPECT_FALSE(games.IsSignedIn());
    EXPECT_EQ(games.Waiting(), 2u);

    // Answers the oldest request, made while sign-in still succeeded, so the player is signed in
    // now and not before.
    EXPECT_TRUE(games.Complete());
    EXPECT_TRUE(games.IsSignedIn());
    EXPECT_TRUE(games.Complete());
    EXPECT_FALSE(games.Complete());
    EXPECT_THAT(heard, ElementsAre("signed in", "not signed in"));
    // The second answer was a failure, and it ends the session that the first one had opened.
    EXPECT_FALSE(games.IsSignedIn());
}

TEST(RecordingShareSheet, AnAchievementShareGoesToWhatsAppOnlyWhenItIsInstalled) {
    RecordingShareSheet sheet;
    std::vector<std::string> results;
    auto log = [&](ShareResult result, const std::string& app) {
        results.push_back(std::string(ShareResultName(result)) + " " + app);
    };
    const ShareRequest share{
        "Share Achievement", "I won this achievement!", "https://store", {"/data/imagetoshare.jpg"}, {}};
    // No subject, text or link, only the file and the app that must receive it.
    const ShareRequest direct{{}, {}, {}, {"/data/imagetoshare.jpg"}, "com.whatsapp"};

    // What the achievements screen does, twice: without and with WhatsApp on the phone.
    sheet.SetResult(ShareResult::Shared, "com.mail");
    // The first pass makes one share, the second makes two, because the direct one follows only
    // when the app exists. With the last direct share after the loop that is four.
    for (const bool installed : {false, true}) {
        sheet.SetAppInstalled("com.whatsapp", installed);
        sheet.Share(share, log);
        if (sheet.TargetAppExists("com.whatsapp")) {
            sheet.Share(direct, log);
        }
    }
    // Sharing straight to an app that is not there fails.
    sheet.SetAppInstalled("com.whatsapp", false);
    sheet.Share(direct, log);

    EXPECT_THAT(
        sheet.Calls(),
        ElementsAre("Share(subject=Share Achievement, text=I won this achievement!, url=https://store, "
                    "files=[/data/imagetoshare.jpg])",
                    "TargetAppExists(com.whatsapp)",
                    "Share(subject=Share Achievement, text=I won this achievement!, url=https://store, "
                    "files=[/data/imagetoshare.jpg])",
                    "TargetAppExists(com.whatsapp)",
                    "Share(files=[/data/imagetoshare.jpg], targetApp=com.whatsapp)",
                    "Share(files=[/data/imagetoshare.jpg], targetApp=com.whatsapp)"));
    // The scripted com.mail is reported for the open shares, but a share aimed at an app names
    // that app. The failed one names none, which leaves the trailing space.
    EXPECT_THAT(results, ElementsAre("Shared com.mail", "Shared com.mail", "Shared com.whatsapp", "Failed "));
    // Requests() holds shares only, without the TargetAppExists queries, so index 3 is the fourth
    // share, the one that failed.
    EXPECT_EQ(sheet.Requests()[3], direct);
}

TEST(RecordingShareSheet, AHeldSheetStaysOpenUntilThePlayerCloses) {
    RecordingShareSheet sheet;
    sheet.HoldResults(true);
    std::vector<std::string> results;
    auto log = [&](ShareResult result, const std::string& app) {
        results.push_back(std::string(ShareResultName(result)) + " " + app);
    };
    sheet.Share({"Play Kestrava game", "Play Kestrava Official game", "https://store", {}, {}}, log);
    sheet.Share({"Kestrava Hunter Challenge", "I collected 3 lockets", "https://store", {}, {}}, log);
    EXPECT_EQ(sheet.Open(), 2u);
    EXPECT_TRUE(sheet.Complete(ShareResult::Cancelled, ""));
    // Without arguments the sheet closes with its scripted result, which is Shared and no app name
    // when nothing was set.
    EXPECT_TRUE(sheet.Complete());
    EXPECT_FALSE(sheet.Complete());
    EXPECT_THAT(results, ElementsAre("Cancelled ", "Shared "));
}

TEST(RecordingApplication, RenderingScaleTruncatesEachSideOfTheScreen) {
    Quiet();
    RecordingApplication application;
    struct Case {
        PixelSize screen;
        float scale;
        PixelSize expected;  // 0×0: refused
    };
    // Each side is multiplied and cut to whole pixels: 2340 × 0.75 = 1755 and 1080 × 0.75 = 810.
    // One pixel at 0.75 becomes 0, which is refused.
    const std::vector<Case> cases{
        {{2340, 1080}, 0.75f, {1755, 810}},
        {{1921, 1081}, 0.75f, {1440, 810}},  // 1440.75 × 810.75, truncated
        {{1920, 1080}, 1.0f, {1920, 1080}},
        {{1, 1}, 0.75f, {}},  // no pixel left
        {{1920, 1080}, 0.0f, {}},
        {{1920, 1080}, -0.75f, {}},
        {{1920, 1080}, 5.0f, {}},
        {{0, 0}, 0.75f, {}},  // screen unknown
    };
    for (const Case& c : cases) {
        application.SetScreenSize(c.screen);
        EXPECT_EQ(application.SetRenderingScale(c.scale, true), c.expected)
            << c.screen.width << "x" << c.screen.height << " at " << c.scale;
    }
    EXPECT_THAT(application.Calls(), ElementsAre("SetRenderingResolution(1755x810, fullScreen)",
                                                 "SetRenderingResolution(1440x810, fullScreen)",
                                                 "SetRenderingResolution(1920x1080, fullScreen)"));
    // Of the eight cases three are accepted and five refused, and each refusal writes one line.
    // The count holds only because Quiet() emptied the log at the start.
    EXPECT_EQ(Log::Lines().size(), 5u);

    application.SetSleepTimeout(SleepTimeout::Never);
    application.SetTargetFrameRate(60);
    application.Quit();
    EXPECT_EQ(application.Sleep(), SleepTimeout::Never);
    EXPECT_TRUE(application.QuitRequested());
    // The 1920x1080 case was the last accepted one; the refusals after it left the resolution as
    // it was.
    EXPECT_EQ(application.RenderingResolution(), (PixelSize{1920, 1080}));
}

TEST(RecordingScreenCapture, CapturesWriteASmallValidImageAndFaultyPicturesAreRefused) {
    TemporaryFolder folder;
    RecordingScreenCapture capture;
    const std::string jpeg = folder.FilePath("imagetoshare.jpg");
    const std::string png = folder.FilePath("capture.png");
    EXPECT_EQ(capture.CaptureToFile(jpeg, ImageFormat::Jpeg), "");
    EXPECT_EQ(capture.CaptureToFile(png, ImageFormat::Png), "");
    const std::vector<std::uint8_t> jpegBytes = Files::ReadAll(jpeg).bytes;
    const std::vector<std::uint8_t> pngBytes = Files::ReadAll(png).bytes;
    // Must come before the reads below: on a shorter list, size() - 2 could wrap round to a huge
    // index.
    ASSERT_GE(jpegBytes.size(), 4u);
    EXPECT_EQ(jpegBytes[0], 0xFF);  // start of image
    EXPECT_EQ(jpegBytes[1], 0xD8);
    EXPECT_EQ(jpegBytes[jpegBytes.size() - 2], 0xFF);  // end of image
    EXPECT_EQ(jpegBytes[jpegBytes.size() - 1], 0xD9);
    ASSERT_GE(pngBytes.size(), 8u);
    // A PNG file begins with one non-text byte followed by these three letters, so the comparison
    // starts at index 1.
    EXPECT_EQ(std::string(pngBytes.begin() + 1, pngBytes.begin() + 4), "PNG");

    // Where no file can be, the capture says why.
    EXPECT_NE(capture.CaptureToFile(jpeg + "/child.jpg", ImageFormat::Jpeg).find("Not a directory"),
              std::string::npos);

    struct Case {
        Picture picture;
        int quality;
        std::string fault;  // "" when it encodes
    };
    // A picture needs four bytes a pixel: 2 × 1 × 4 = 8 is accepted, while 12 bytes for 2 × 2 fall
    // short of 16. The quality cases sit just outside the range, at 0 and 101.
    const std::vector<Case> cases{
        {{"shot", 2, 1, std::vector<std::uint8_t>(8, 200)}, 75, ""},
        {{"shot", 2, 2, std::vector<std::uint8_t>(12, 200)}, 75, "holds 12 bytes, 16 expected for 2×2"},
        {{"shot", 0, 4, {}}, 75, "each side must be 1 to 16384"},
        {{"shot", -1, -1, {}}, 75, "each side must be 1 to 16384"},
        {{"shot", 20000, 1, {}}, 75, "each side must be 1 to 16384"},
        {{"shot", 1, 1, {1, 2, 3, 4}}, 0, "quality 0"},
        {{"shot", 1, 1, {1, 2, 3, 4}}, 101, "quality 101"},
    };
    for (const Case& c : cases) {
        const EncodedImage encoded = capture.EncodeJpeg(c.picture, c.quality);
        if (c.fault.empty()) {
            EXPECT_TRUE(encoded.Ok()) << encoded.error;
            EXPECT_EQ(encoded.bytes.front(), 0xFF);
        } else {
            EXPECT_FALSE(encoded.Ok());
            EXPECT_TRUE(encoded.bytes.empty());
            // Looks for a part of the message, so its other wording may change without breaking
            // the test.
            EXPECT_NE(encoded.error.find(c.fault), std::string::npos) << encoded.error;
        }
    }
    EXPECT_EQ(capture.Calls()[0], "CaptureToFile(" + jpeg + ", JPEG)");
    // Index 3, because the capture that failed under the JPEG's path was recorded as well, as the
    // third call.
    EXPECT_EQ(capture.Calls()[3], "EncodeJpeg(2x1, 75)");
}

}  // namespace
}  // namespace kestrava
