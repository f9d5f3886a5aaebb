#include "app/SaveCommand.h"

#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "engine/Files.h"
#include "engine/Log.h"
#include "engine/Services.h"
#include "engine/World.h"
#include "platform/headless/TemporaryFolder.h"
#include "save/Common.h"
#include "save/SaveFileFormat.h"

namespace kestrava {
namespace {

namespace fs = std::filesystem;

// A save file that someone has edited: keys that would steer the terminal they are printed on.
const std::vector<SaveEntry> HostileKeys{
    {"HeroLevel", 2},
    {"\x1b]0;owned\x07", 1},     // sets the terminal's title
    {"\x1b[2J", 3},              // clears the screen
    {"x\nHeroLevel ==> 99", 4},  // forges a line of its own
};

TEST(SaveCommand, ADumpAndTheLogPrintKeysWithTheirControlCharactersEscaped) {
    Log::SetEchoToStderr(false);
    TemporaryFolder folder;
    const std::string save = folder.FilePath("save.dat");
    ASSERT_TRUE(Files::WriteAllAtomic(save, WriteSaveFile(HostileKeys)).Ok());

    SaveCommand dump;
    dump.file = save;
    ::testing::internal::CaptureStdout();
    EXPECT_EQ(dump.Dump(), 0);
    const std::string out = ::testing::internal::GetCapturedStdout();
    EXPECT_EQ(out,
              "HeroLevel ==> 2\n"
              "\\x1B]0;owned\\x07 ==> 1\n"
              "\\x1B[2J ==> 3\n"
              "x\\x0AHeroLevel ==> 99 ==> 4\n");

    // The game's own log line of the load is escaped the same way.
    Log::Clear();
    Common::Reset();
    World world;
    world.GetServices().dataFolder = DataFolder(folder.Path());
    Common::Attach(world);
    Common::LoadUserData();
    Common::Reset();
    ASSERT_EQ(Log::Lines().size(), 1u);
    EXPECT_EQ(Log::Lines()[0],
              "=== Loaded data ===\n"
              "HeroLevel ==> 2\n"
              "\\x1B]0;owned\\x07 ==> 1\n"
              "\\x1B[2J ==> 3\n"
              "x\\x0AHeroLevel ==> 99 ==> 4\n");
}

// `save reset` on a folder that is not there yet makes it, as `save set` and the game do, and
// tidies what an interrupted write left in a folder that is.
TEST(SaveCommand, ResetMakesAMissingFolderAndClearsTheRemainsOfInterruptedWrites) {
    Log::SetEchoToStderr(false);
    TemporaryFolder parent;
    SaveCommand reset;
    reset.dataDir = parent.FilePath("new/kestrava");
    ::testing::internal::CaptureStdout();
    EXPECT_EQ(reset.Reset(), 0);
    EXPECT_NE(::testing::internal::GetCapturedStdout().find("holds the ten defaults"), std::string::npos);
    const Files::ReadResult written = Files::ReadAll(reset.dataDir + "/save.dat");
    ASSERT_TRUE(written.Ok()) << written.error;
    EXPECT_EQ(written.bytes.size(), 567u);

    const std::string remains =
        reset.dataDir + "/save.dat" + std::string(Files::TemporaryMarker) + std::to_string(getpid()) + "-77";
    ASSERT_TRUE(Files::WriteAllAtomic(remains, "half a write").Ok());
    ::testing::internal::CaptureStdout();
    EXPECT_EQ(reset.Reset(), 0);
    ::testing::internal::GetCapturedStdout();
    EXPECT_FALSE(fs::exists(remains));
}

// The player's own arrangements of save.dat outlive a save: a private mode, and a link to a copy
// kept elsewhere (a synchronised folder, another disk).
TEST(SaveCommand, SetKeepsAPrivateSaveAndALinkedOneWhereThePlayerPutThem) {
    Log::SetEchoToStderr(false);
    TemporaryFolder folder;
    const std::string data = folder.FilePath("data");
    const std::string elsewhere = folder.FilePath("synced");
    ASSERT_TRUE(Files::CreateFolders(data).Ok());
    ASSERT_TRUE(Files::CreateFolders(elsewhere).Ok());
    const std::string target = elsewhere + "/kestrava-save.dat";
    ASSERT_TRUE(Files::WriteAllAtomic(target, WriteSaveFile(std::vector<SaveEntry>{{"HeroLevel", 4}})).Ok());
    ASSERT_EQ(chmod(target.c_str(), 0600), 0);
    ASSERT_EQ(symlink(target.c_str(), (data + "/save.dat").c_str()), 0);

    SaveCommand set;
    set.dataDir = data;
    set.key = "Score";
    set.value = "5200";
    ::testing::internal::CaptureStdout();
    EXPECT_EQ(set.Set(), 0);
    ::testing::internal::GetCapturedStdout();

    EXPECT_TRUE(fs::is_symlink(data + "/save.dat"));
    struct stat info {};
    ASSERT_EQ(stat(target.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0600u);
    const SaveReadResult read = ReadSaveFile(Files::ReadAll(target).bytes);
    ASSERT_TRUE(read.ok) << read.error;
    EXPECT_EQ(read.entries.size(), 10u);
    EXPECT_EQ(read.entries[0], (SaveEntry{"HeroLevel", 4}));
    EXPECT_NE(std::find(read.entries.begin(), read.entries.end(), SaveEntry{"Score", 5200}),
              read.entries.end());
    // Nothing was left beside either the link (but the tool's log) or the file.
    const auto names = [](const std::string& path) {
        std::set<std::string> found;
        for (const auto& entry : fs::directory_iterator(path)) {
            found.insert(entry.path().filename().string());
        }
        return found;
    };
    EXPECT_EQ(names(data), (std::set<std::string>{"save.dat", "kestrava.log"}));
    EXPECT_EQ(names(elsewhere), std::set<std::string>{"kestrava-save.dat"});
}

}  // namespace
}  // namespace kestrava
