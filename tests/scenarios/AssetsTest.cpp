#include "scenes/Assets.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <vector>

#include "platform/headless/TemporaryFolder.h"

// Where the program looks for the game's data: beside itself when installed, the source tree when
// it is the build folder's, the install prefix, the source tree.
namespace kestrava {
namespace {

namespace fs = std::filesystem;

// The build folder this suite was built in: its output folder is build/test-output/<label>.
fs::path BuildFolder() { return fs::path(KESTRAVA_TEST_OUTPUT).parent_path().parent_path(); }

fs::path SourceAssets() { return fs::path(KESTRAVA_SOURCE_DIR) / "assets"; }

void MakeAssetFolder(const fs::path& folder) {
    fs::create_directories((folder / AssetFolderMark).parent_path());
    std::ofstream(folder / AssetFolderMark) << "{}";
}

TEST(AssetFolder, AnInstalledProgramReadsTheShareFolderBesideItWhereverTheTreeWasMoved) {
    TemporaryFolder root("assets");
    const fs::path prefix = fs::path(root.Path()) / "moved-prefix";
    fs::create_directories(prefix / "bin");
    MakeAssetFolder(prefix / "share/kestrava");
    EXPECT_EQ(FindAssetFolder(prefix / "bin"), prefix / "share/kestrava");
    // Also named with a detour through the folder above.
    EXPECT_EQ(FindAssetFolder(prefix / "bin/../bin"), prefix / "share/kestrava");
}

TEST(AssetFolder, AProgramWithNoDataBesideItFallsBackToTheInstallPrefixThenTheSourceTree) {
    TemporaryFolder root("assets");
    const std::vector<fs::path> candidates = AssetFolderCandidates(fs::path(root.Path()) / "bin");
    ASSERT_EQ(candidates.size(), 3u);
    EXPECT_EQ(candidates[0], fs::path(root.Path()) / "share/kestrava");
    EXPECT_EQ(candidates[1].filename(), "kestrava") << "the install prefix's share folder";
    EXPECT_EQ(candidates[2], SourceAssets());
    // Nothing beside it: whatever comes next and holds the data, never the empty folder.
    const fs::path found = FindAssetFolder(fs::path(root.Path()) / "bin");
    EXPECT_TRUE(found == candidates[1] || found == candidates[2]) << found;
}

TEST(AssetFolder, TheBuildFoldersProgramReadsTheSourceTreeBeforeAnyInstalledCopy) {
    const std::vector<fs::path> candidates = AssetFolderCandidates(BuildFolder());
    ASSERT_GE(candidates.size(), 2u);
    EXPECT_EQ(candidates[1], SourceAssets());
    EXPECT_EQ(FindAssetFolder(BuildFolder()), SourceAssets());
}

}  // namespace
}  // namespace kestrava
