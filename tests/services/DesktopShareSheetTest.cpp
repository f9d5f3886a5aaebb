/*
 * Sends share requests through the desktop share sheet and checks the saved files, the clipboard
 * text, the opened links and the reported result. The sheet hands its choice to the chooser, which
 * keeps the callback; the sheet stays open until the test picks a target, and the pick is answered
 * before Pick returns, so no frames or waits are needed. Clipboard and browser only record, and
 * pictures go to a temporary folder. The last test needs no panel: it checks how the default
 * pictures folder follows the user's configuration.
 */
#include "platform/desktop/DesktopShareSheet.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/Files.h"
#include "engine/Log.h"
#include "platform/desktop/ImageEncoding.h"
#include "platform/headless/RecordingBrowser.h"
#include "platform/headless/RecordingClipboard.h"
#include "platform/headless/TemporaryFolder.h"

// The desktop's share sheet with a stand-in for the game's panel that picks as the player would.
namespace kestrava {
namespace {

// Holds one unanswered callback at a time, so a second Choose before a Pick would overwrite the
// first. The panels shown are kept in order across picks: the front is the first, the back the
// latest.
class PickingChooser final : public ShareChooser {
public:
    bool Choose(const ShareChoice& choice, ShareChosen onChosen) override {
        shown.push_back(choice);
        pending = std::move(onChosen);
        return true;
    }
    // Needs a Choose before it and answers it once. The callback is taken out and the slot cleared
    // before the call, so a callback that opened another panel would not have its new entry wiped.
    void Pick(const std::string& target) {
        ShareChosen answer = std::move(pending);
        pending = nullptr;
        answer(target);
    }
    std::vector<ShareChoice> shown;
    ShareChosen pending;
};

// Keeps the order of the targets, so comparing the ids checks the order on the panel too.
std::vector<std::string> Ids(const ShareChoice& choice) {
    std::vector<std::string> ids;
    for (const ShareTarget& target : choice.targets) {
        ids.push_back(target.id);
    }
    return ids;
}

class DesktopSharing : public ::testing::Test {
protected:
    DesktopSharing() {
        Log::SetEchoToStderr(false);
        Log::Clear();
        sheet.SetChooser(&chooser);
        Picture frame = Picture::Blank("frame", 640, 360);
        for (int y = 0; y < 360; ++y) {
            for (int x = 0; x < 640; ++x) {
                frame.Set(x, y, {1.0f, 0.5f, 0.0f, 1.0f});
            }
        }
        // A real JPEG is written, since the sheet has to make a preview from the file. EXPECT is
        // used because a fatal assertion cannot stand in a constructor.
        const EncodedImage jpeg = EncodeJpeg(frame, 90);
        EXPECT_TRUE(Files::WriteAllAtomic(picture, jpeg.bytes).Ok());
    }
    // Shares `request` and picks `target` on the panel; the result and the chosen app.
    std::pair<ShareResult, std::string> ShareAndPick(const ShareRequest& request, const std::string& target) {
        // Starts from a pair that no test expects, so a callback that never ran cannot pass for a
        // cancel with its empty app name. The callback refers to this local, which is why the pick
        // must come before the return.
        std::pair<ShareResult, std::string> answer{ShareResult::Unavailable, "?"};
        sheet.Share(request, [&](ShareResult result, const std::string& app) { answer = {result, app}; });
        EXPECT_TRUE(sheet.IsOpen());
        chooser.Pick(target);
        EXPECT_FALSE(sheet.IsOpen());
        return answer;
    }

    // The order of these members matters: the paths are built from the folder, the sheet is built
    // on the clipboard, browser and pictures path, and the request copies the picture's path.
    TemporaryFolder folder{"share"};
    std::string picture = folder.FilePath("imagetoshare.jpg");
    std::string pictures = folder.FilePath("Pictures/Kestrava");
    RecordingClipboard clipboard;
    RecordingBrowser browser;
    DesktopShareSheet sheet{clipboard, browser, pictures};
    PickingChooser chooser;
    ShareRequest endless{
        "Kestrava Hunter Challenge", "I collected 3 lockets", "https://store", {picture}, ""};
};

TEST_F(DesktopSharing, SavesANewCopyOfThePictureEachTimeInThePicturesFolder) {
    ASSERT_EQ(ShareAndPick(endless, "save-picture"),
              std::make_pair(ShareResult::Shared, std::string("save-picture")));
    // Read straight after each save, because the next save replaces it with its own path.
    const std::string first = sheet.LastSaved();
    ASSERT_EQ(ShareAndPick(endless, "save-picture"),
              std::make_pair(ShareResult::Shared, std::string("save-picture")));
    const std::string second = sheet.LastSaved();
    EXPECT_NE(first, second);
    EXPECT_EQ(std::filesystem::path(first).parent_path(), pictures);
    // Comparing bytes requires the JPEG to be copied as it stands, with no second encoding.
    EXPECT_EQ(Files::ReadAll(first).bytes, Files::ReadAll(picture).bytes);
    EXPECT_EQ(Files::ReadAll(second).bytes, Files::ReadAll(picture).bytes);
    // The panel was shown the picture, small, and every target a desktop has.
    const ShareChoice& shown = chooser.shown.front();
    ASSERT_TRUE(shown.preview.has_value());
    EXPECT_LE(std::max(shown.preview->width, shown.preview->height), ShareTargets::PreviewSide);
    EXPECT_EQ(Ids(shown), (std::vector<std::string>{"save-picture", "clipboard", "browser", "cancel"}));
}

TEST_F(DesktopSharing, CopiesTheTextAndLinkOpensTheStoreOrIsCancelled) {
    EXPECT_EQ(ShareAndPick(endless, "clipboard"),
              std::make_pair(ShareResult::Shared, std::string("clipboard")));
    EXPECT_EQ(clipboard.Text(), "I collected 3 lockets\nhttps://store");
    EXPECT_EQ(ShareAndPick(endless, "browser"), std::make_pair(ShareResult::Shared, std::string("browser")));
    EXPECT_EQ(browser.Calls(), (std::vector<std::string>{"OpenUrl(https://store)"}));
    // The "cancel" target and an empty pick end alike: cancelled, with an empty app name and not
    // "cancel".
    EXPECT_EQ(ShareAndPick(endless, "cancel"), std::make_pair(ShareResult::Cancelled, std::string()));
    EXPECT_EQ(ShareAndPick(endless, ""), std::make_pair(ShareResult::Cancelled, std::string()));
}

TEST_F(DesktopSharing, ASecondShareWhileThePanelIsOpenReplacesNothing) {
    // This share has no callback, so the later pick also shows that the sheet copes with an empty
    // one.
    sheet.Share(endless, {});
    std::pair<ShareResult, std::string> second{ShareResult::Unavailable, "?"};
    sheet.Share({"Play Kestrava game", "Play Kestrava Official game", "https://store", {}, ""},
                [&](ShareResult result, const std::string& app) {
                    second = {result, app};
                });
    // The refusal arrives before anything is picked. Had the second request taken over, the
    // clipboard would end up with "Play Kestrava Official game" above the link.
    EXPECT_EQ(second, std::make_pair(ShareResult::Failed, std::string()));
    EXPECT_EQ(chooser.shown.size(), 1u);
    chooser.Pick("clipboard");
    EXPECT_EQ(clipboard.Text(), "I collected 3 lockets\nhttps://store") << "the first share was replaced";
}

TEST_F(DesktopSharing, NoPhoneAppIsInstalledAndAShareWithoutAPictureOffersNoSave) {
    EXPECT_FALSE(sheet.TargetAppExists("com.whatsapp"));
    std::pair<ShareResult, std::string> direct{ShareResult::Unavailable, "?"};
    // A request that names an app goes past the panel, so it fails directly and the chooser has
    // been shown nothing.
    sheet.Share({"", "", "", {picture}, "com.whatsapp"}, [&](ShareResult result, const std::string& app) {
        direct = {result, app};
    });
    EXPECT_EQ(direct.first, ShareResult::Failed);
    EXPECT_TRUE(chooser.shown.empty());
    ShareAndPick({"Play Kestrava game", "Play Kestrava Official game", "https://store", {}, ""}, "cancel");
    EXPECT_EQ(Ids(chooser.shown.back()), (std::vector<std::string>{"clipboard", "browser", "cancel"}));
    EXPECT_FALSE(chooser.shown.back().preview.has_value());
}

TEST_F(DesktopSharing, ThePicturesFolderIsTheOneTheUserDirsName) {
    TemporaryFolder config{"config"};
    // The commented-out entry comes first, so a reader that ignored the # would answer with Wrong.
    // With HOME at /home/player, the second entry gives /home/player/Bilder/Kestrava.
    ASSERT_TRUE(Files::WriteAllAtomic(config.FilePath("user-dirs.dirs"),
                                      std::string_view("# XDG_PICTURES_DIR=\"$HOME/Wrong\"\n"
                                                       "XDG_PICTURES_DIR=\"$HOME/Bilder\"\n"))
                    .Ok());
    const char* oldConfig = std::getenv("XDG_CONFIG_HOME");
    // Copied before the variable is changed, as setenv may invalidate the text getenv returned.
    // The old pointer is used afterwards only to tell whether the variable was set.
    const std::string saved = oldConfig ? oldConfig : "";
    ::setenv("XDG_CONFIG_HOME", config.Path().c_str(), 1);
    const std::string home = std::getenv("HOME") ? std::getenv("HOME") : "";
    EXPECT_EQ(DesktopShareSheet::DefaultPicturesFolder(), home + "/Bilder/Kestrava");
    ::setenv("XDG_CONFIG_HOME", folder.Path().c_str(), 1);  // no user-dirs.dirs there
    EXPECT_EQ(DesktopShareSheet::DefaultPicturesFolder(), home + "/Pictures/Kestrava");
    // The environment belongs to the whole process, so later tests would see a value left behind.
    // A variable that was unset is removed again, as an empty one is not the same. The checks
    // above are EXPECTs, so a mismatch still reaches this point.
    if (oldConfig) {
        ::setenv("XDG_CONFIG_HOME", saved.c_str(), 1);
    } else {
        ::unsetenv("XDG_CONFIG_HOME");
    }
}

}  // namespace
}  // namespace kestrava
