/*
 * These tests drive the sharing calls against a headless world and read back what reached a
 * recording share sheet, which keeps each request for comparison. An achievement's share has a
 * second trace, the picture file, so the tests check the requests, the file on disk and the
 * recorded encoding call together. The last test needs no world and checks how names are trimmed
 * and how the texts are worded.
 */
#include "frontend/Sharing.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/HeadlessWorld.h"
#include "engine/Files.h"
#include "engine/Log.h"
#include "engine/Picture.h"
#include "platform/headless/RecordingScreenCapture.h"

// The menu's and an achievement's shares, with what they send and the picture they write.
namespace kestrava::testing {
namespace {

class Shares : public HeadlessWorld {
protected:
    Services& Running() { return world.GetServices(); }
    std::string File() { return Sharing::SharedFilePath(Running()); }
    const std::vector<ShareRequest>& Requests() const { return services.shareSheet->Requests(); }
    Picture poster = Picture::Blank("Poster", 64, 32);
};

TEST_F(Shares, TheMenuSharesTheGameWithItsLinkAndNoPicture) {
    Sharing::ShareGame(Running());
    ASSERT_EQ(Requests().size(), 1u);
    EXPECT_EQ(
        Requests()[0],
        (ShareRequest{
            "Play Kestrava game", "Play Kestrava Official game", std::string(Sharing::StoreLink()), {}, ""}));
    EXPECT_EQ(Log::Lines().back(), "Share result: Shared, selected app: ");
}

TEST_F(Shares, AnAchievementsPictureGoesAsAJpegToTheSheetThenStraightToTheApp) {
    // The sheet keeps the requests of both passes, so each pass counts from `before`: one new
    // request without the app, two with it, the direct one last.
    for (bool installed : {false, true}) {
        services.shareSheet->SetAppInstalled("com.whatsapp", installed);
        const std::size_t before = Requests().size();
        Sharing::ShareAchievement(Running(), poster, "I won this achievement!");
        const Files::ReadResult written = Files::ReadAll(File());
        ASSERT_TRUE(written.Ok());
        const auto jpeg = RecordingScreenCapture::OnePixelJpeg();
        EXPECT_EQ(written.bytes, std::vector<std::uint8_t>(jpeg.begin(), jpeg.end()));
        ASSERT_EQ(Requests().size() - before, installed ? 2u : 1u);
        EXPECT_EQ(Requests()[before], (ShareRequest{"Share Achievement",
                                                    "I won this achievement!",
                                                    std::string(Sharing::StoreLink()),
                                                    {File()},
                                                    ""}));
        if (installed) {
            EXPECT_EQ(Requests()[before + 1], (ShareRequest{"", "", "", {File()}, "com.whatsapp"}));
        }
    }
    // The file holds the recorder's one-pixel JPEG whatever the poster's size, so only this
    // recorded call shows that the 64x32 poster itself was handed over.
    EXPECT_EQ(services.screenCapture->Calls().front(), "EncodeJpeg(64x32, 90)");
}

TEST_F(Shares, APictureThatCannotBeEncodedIsSharedWithoutAFileNeverTheLastOne) {
    ASSERT_TRUE(Running().dataFolder.Ensure());
    // A file from an earlier share has to exist first, or its absence at the end would prove
    // nothing.
    ASSERT_TRUE(Files::WriteAllAtomic(File(), std::string_view("the last share")).Ok());
    // With the app installed a direct request would normally follow, so a single request shows
    // that it was held back for want of a picture.
    services.shareSheet->SetAppInstalled("com.whatsapp", true);
    Picture broken = poster;
    // A 64x32 picture needs 64 * 32 * 4 = 8192 bytes; three do not fill even one pixel.
    broken.rgba.resize(3);
    Sharing::ShareAchievement(Running(), broken, "");
    EXPECT_FALSE(Files::Exists(File()));
    ASSERT_EQ(Requests().size(), 1u) << "a direct share went out with no picture";
    EXPECT_TRUE(Requests()[0].files.empty());
    // The caller passed an empty text, so these words are the default put in its place.
    EXPECT_EQ(Requests()[0].text, "I won this achievement!");
}

TEST(SharingTexts, NamesAreTrimmedAndCappedAndTheLocketsCounted) {
    EXPECT_EQ(Sharing::TrimName("  Ana  ", 24), "Ana");
    EXPECT_EQ(Sharing::TrimName("\t\n ", 24), "");
    // The first 11 characters are "abcdefghij" and the space after it; that space goes too, which
    // leaves ten letters.
    EXPECT_EQ(Sharing::TrimName("abcdefghij klmnopqrstuvwxyz", 11), "abcdefghij");
    EXPECT_EQ(Sharing::EndlessPanelText("Ana", 0), "Ana collected 0 locket\nCan you beat him?");
    EXPECT_EQ(Sharing::EndlessPanelText("Ana", 2), "Ana collected 2 lockets\nCan you beat him?");
    EXPECT_EQ(Sharing::EndlessText(1),
              "I collected 1 lockets for Kestrava. Can you beat me collecting more?");
}

}  // namespace
}  // namespace kestrava::testing
