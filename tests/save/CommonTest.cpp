#include "save/Common.h"

#include <unistd.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <utility>

#include <sys/stat.h>

#include "common/HeadlessWorld.h"
#include "engine/AudioListener.h"
#include "engine/Files.h"
#include "platform/headless/HeadlessServices.h"
#include "save/Loading.h"
#include "save/SaveKeys.h"
#include "scenes/LoadingScene.h"

namespace kestrava {
namespace {

namespace fs = std::filesystem;

std::vector<std::uint8_t> ReadBytes(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), {}};
}

// Which file is at `path`: its inode and when it was last written, in nanoseconds.
std::pair<std::uint64_t, std::int64_t> Identity(const std::string& path) {
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0) {
        return {0, 0};
    }
    return {static_cast<std::uint64_t>(info.st_ino),
            static_cast<std::int64_t>(info.st_mtim.tv_sec) * 1000000000 + info.st_mtim.tv_nsec};
}

void WriteBytes(const std::string& path, const std::vector<std::uint8_t>& bytes) {
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

std::vector<SaveEntry> Defaults() {
    std::vector<SaveEntry> entries;
    for (std::string_view key : SaveKeys::All) {
        entries.push_back({std::string(key), 0});
    }
    return entries;
}

std::vector<std::string> KeptFiles(const std::string& folder) {
    std::vector<std::string> kept;
    for (const auto& entry : fs::directory_iterator(folder)) {
        const std::string name = entry.path().filename().string();
        if (name.rfind("save.dat.corrupt-", 0) == 0) {
            kept.push_back(name);
        }
    }
    return kept;
}

// A fresh start of the application with its data folder in a temporary place.
class SaveStore : public testing::HeadlessWorld {
protected:
    SaveStore() {
        Common::Reset();
        Common::Attach(world);
    }
    ~SaveStore() override { Common::Reset(); }

    // A new run of the application: the statics start over, the files stay.
    void Restart() {
        Common::Reset();
        Common::Attach(world);
    }

    std::string SavePath() const { return dataFolder.FilePath("save.dat"); }
    const TemporaryFolder& folder = dataFolder;
};

TEST_F(SaveStore, TheFirstStartWritesTheTenDefaultsReadsThemBackAndWritesAgain) {
    Common::Init();
    EXPECT_TRUE(Common::Initialized);
    const std::vector<std::uint8_t> bytes = ReadBytes(SavePath());
    EXPECT_EQ(bytes.size(), 567u);
    EXPECT_EQ(bytes, WriteSaveFile(Defaults()));
    ASSERT_TRUE(Common::UserData);
    EXPECT_EQ(Common::UserData->Data, Defaults());
    // One write of the defaults, one load, one more write.
    std::vector<std::string> store;
    for (const std::string& line : Log::Lines()) {
        if (line.rfind("=== ", 0) == 0) {
            store.push_back(line.substr(0, line.find('\n')));
        }
    }
    EXPECT_EQ(store,
              (std::vector<std::string>{"=== Saved data ===", "=== Loaded data ===", "=== Saved data ==="}));
    EXPECT_TRUE(Log::Contains("=== Loaded data ===\nHeroLevel ==> 0\nHeroXP ==> 0\n"));
}

// Every write is a flush to the disk: a save with nothing new leaves the file as it is (the same
// file, not a copy put in its place), and one with a change, or with the file gone, writes it.
TEST_F(SaveStore, ASaveThatChangesNothingWritesNothing) {
    Common::Init();  // the first start writes the defaults once; its second save has nothing new
    const auto first = Identity(SavePath());
    Common::SaveUserData();
    Common::SetUserDataValue("test", "HeroLevel", 0);  // the value it already has
    Common::SaveUserData();
    EXPECT_EQ(Identity(SavePath()), first);
    Restart();
    Common::Init();  // a later start reads the file and finds nothing to complete
    EXPECT_EQ(Identity(SavePath()), first);

    Common::SetUserDataValue("test", "HeroXP", 900);
    Common::SaveUserData();
    EXPECT_NE(Identity(SavePath()), first);
    fs::remove(SavePath());  // taken away under the game: the next save puts it back
    Common::SaveUserData();
    Restart();
    Common::Init();
    EXPECT_EQ(Common::GetHeroXP(), 900);
}

TEST_F(SaveStore, AFileMissingKeysIsCompletedAndPresentValuesStay) {
    WriteBytes(SavePath(),
               WriteSaveFile(std::vector<SaveEntry>{{"Score", 7000}, {"HeroLevel", 0}, {"spear", 1}}));
    Common::Init();
    EXPECT_EQ(Common::GetUserDataValue("Score"), 7000);
    EXPECT_EQ(Common::GetUserDataValue("spear"), 1);
    EXPECT_EQ(Common::GetUserDataValue("lorry"), 0);
    const SaveReadResult onDisk = ReadSaveFile(ReadBytes(SavePath()));
    ASSERT_TRUE(onDisk.ok);
    EXPECT_EQ(onDisk.entries.size(), 10u);
    EXPECT_EQ(onDisk.entries, Common::UserData->Data);
}

TEST_F(SaveStore, SetIfNotFoundNeverOverwritesAndUnsavedValuesAreLostAtTheNextInit) {
    Common::Init();
    Common::SetUserDataValueIfNotFound("test", "HeroXP", 500);
    EXPECT_EQ(Common::GetUserDataValue("HeroXP"), 0);
    Common::SetUserDataValue("test", "HeroXP", 500);
    EXPECT_EQ(Common::GetHeroXP(), 500);
    Common::Init();
    EXPECT_EQ(Common::GetHeroXP(), 0);
    Common::SetUserDataValue("test", "HeroLevel", 4);
    Common::SaveUserData();
    Restart();
    Common::Init();
    EXPECT_EQ(Common::GetHeroLevel(), 4);
    EXPECT_EQ(Common::GetUserDataValue("nothing"), std::nullopt);
}

TEST_F(SaveStore, ADamagedFileIsKeptAsideAndTheStoreStartsOverFromTheDefaults) {
    struct Case {
        const char* what;
        std::vector<std::uint8_t> bytes;
    };
    std::vector<std::uint8_t> truncated = WriteSaveFile(Defaults());
    truncated.resize(300);
    std::vector<std::uint8_t> otherRoot = WriteSaveFile(Defaults());
    otherRoot[98] = 'X';  // "SavableData" becomes "XavableData"
    const std::vector<Case> cases = {{"truncated", truncated},
                                     {"another root object", otherRoot},
                                     {"garbage", std::vector<std::uint8_t>(4096, 0x5a)},
                                     {"empty", {}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        for (const std::string& name : KeptFiles(folder.Path())) {
            fs::remove(folder.Path() + "/" + name);
        }
        Restart();
        Log::Clear();
        WriteBytes(SavePath(), c.bytes);
        Common::Init();
        const std::vector<std::string> kept = KeptFiles(folder.Path());
        ASSERT_EQ(kept.size(), 1u);
        EXPECT_EQ(ReadBytes(folder.Path() + "/" + kept[0]), c.bytes);  // the damaged copy, untouched
        EXPECT_EQ(ReadBytes(SavePath()), WriteSaveFile(Defaults()));
        EXPECT_TRUE(Log::Contains("kept it as " + folder.Path() + "/" + kept[0]));
        EXPECT_TRUE(Log::Contains("Save file " + SavePath() + " cannot be read"));
    }
}

TEST_F(SaveStore, AFailedWriteKeepsTheProgressInMemoryAndTheNextSaveTriesAgain) {
    Common::Init();
    Common::SetUserDataValue("test", "HeroXP", 900);
    Common::SaveUserData();
    // The folder goes away under the game (a removed card, a full disk behaves alike).
    const std::string saved = folder.Path() + "-moved";
    fs::rename(folder.Path(), saved);
    WriteBytes(folder.Path(), {1, 2, 3});  // a plain file where the folder was: nothing can be written
    Common::SetUserDataValue("test", "HeroXP", 1900);
    Common::SaveUserData();
    EXPECT_TRUE(Log::Contains("Progress not saved"));
    Common::Init();  // a scene change: the newer values in memory are kept
    EXPECT_EQ(Common::GetHeroXP(), 1900);
    fs::remove(folder.Path());
    fs::rename(saved, folder.Path());
    Common::SaveUserData();
    Restart();
    Common::Init();
    EXPECT_EQ(Common::GetHeroXP(), 1900);
}

TEST_F(SaveStore, AStaleTemporaryFromAnInterruptedWriteIsIgnoredAndRemoved) {
    Common::Init();
    Common::SetUserDataValue("test", "Score", 5000);
    Common::SaveUserData();
    // Half of a write the power cut short, in an earlier run that had this run's process number.
    const std::string stale =
        SavePath() + std::string(Files::TemporaryMarker) + std::to_string(getpid()) + "-999";
    WriteBytes(stale, {0, 1, 0});
    Restart();
    World fresh;
    fresh.GetServices().dataFolder = DataFolder(folder.Path());
    Common::Attach(fresh);
    Common::Init();
    EXPECT_EQ(Common::GetUserDataValue("Score"), 5000);
    EXPECT_FALSE(fs::exists(stale));
}

TEST_F(SaveStore, DeleteSaveFilesSaysWhatItDoes) {
    Common::DeleteSaveFiles();
    EXPECT_EQ(Log::Lines(), std::vector<std::string>{"Deleting Save files"});
    Common::Init();
    Log::Clear();
    Common::DeleteSaveFiles();
    EXPECT_EQ(Log::Lines(), (std::vector<std::string>{"Deleting Save files", "Save data found. Deleting.."}));
    EXPECT_FALSE(Common::IsLoadDataPresent());
    EXPECT_TRUE(Common::UserData);  // the table in memory is not touched
}

TEST_F(SaveStore, LevelResultsStartAtZeroAndCarryTheLastMatch) {
    const Common::LevelData none = Common::GetLastLevelData();
    EXPECT_EQ(none.time, 0);
    EXPECT_EQ(none.damage, 0);
    EXPECT_EQ(none.attack, 0);
    EXPECT_FALSE(none.gamewon);
    Common::UpdateLevelData(980, 12, 1, true);
    const Common::LevelData last = Common::GetLastLevelData();
    EXPECT_EQ(last.time, 980);
    EXPECT_EQ(last.damage, 12);
    EXPECT_EQ(last.attack, 1);
    EXPECT_TRUE(last.gamewon);
    EXPECT_EQ(Common::GetHeroLevel(), 0);  // before any Init: a new player
}

TEST_F(SaveStore, AnAchievementReportCarriesTheProgressInOrder) {
    RecordingAnalytics& analytics = *services.analytics;
    Common::Init();
    Common::SetUserDataValue("test", "HeroXP", 1200);
    Common::SetUserDataValue("test", "HeroLevel", 2);
    Common::SetUserDataValue("test", "Score", 6100);
    Common::SetUserDataValue("test", "knife", 1);
    Common::SetUserDataValue("test", "lorry", 1);
    Log::Clear();
    Common::SendAnalytics("Achievements UnlockAchievement", "achievement", "knife");
    Common::SendAnalytics("test", "achievement", std::nullopt);
    ASSERT_EQ(analytics.Events().size(), 2u);
    const auto& first = analytics.Events()[0];
    EXPECT_EQ(first.name, "achievement");
    const std::vector<AnalyticsParameter> expected = {{"_HeroXP", 1200},
                                                      {"_HeroLevel", 2},
                                                      {"_Ach_Unlocked", std::string("knife")},
                                                      {"_Score", 6100},
                                                      {"_Ach_Poster1", std::string("0")},
                                                      {"_Ach_Knife", std::string("1")},
                                                      {"_Ach_Tiger", std::string("0")},
                                                      {"_Ach_Spear", std::string("0")},
                                                      {"_Ach_Hero", std::string("0")}};
    EXPECT_EQ(first.parameters, expected);
    EXPECT_EQ(analytics.Events()[1].parameters.size(), 8u);  // no "_Ach_Unlocked"
    EXPECT_EQ(Log::Lines()[0], "Sending Analytics from Achievements UnlockAchievement");
    EXPECT_EQ(Log::Lines()[1], "_HeroXP");
    EXPECT_EQ(Log::Lines()[9], "_Ach_Hero");
}

// A stand-in for the music relay: records what the mute switch tells it.
class MusicRelay : public Component {
public:
    KESTRAVA_COMPONENT(MusicRelay)
    std::vector<bool> told;
    void MuteMusic(bool muted) { told.push_back(muted); }
    const MessageTable& Messages() const override {
        static const MessageTable table(Component::Messages(),
                                        {Receive<&MusicRelay::MuteMusic>("MuteMusic")});
        return table;
    }
};

TEST_F(SaveStore, TheMuteSwitchSilencesTheListenerAndTellsTheMusic) {
    Common::SoundMuted = true;
    Common::CheckSoundMute();  // no music object: only the listener
    EXPECT_EQ(AudioListener::Volume(world), 0.0f);
    auto& relay = world.CreateObject(std::string(Common::MusicManagerObjectName)).AddComponent<MusicRelay>();
    // Each switch silences or restores the listener and tells the music which it was.
    for (const bool muted : {true, false, true, false}) {
        Common::SoundMuted = muted;
        Common::CheckSoundMute();
        EXPECT_EQ(AudioListener::Volume(world), muted ? 0.0f : 1.0f);
    }
    EXPECT_EQ(relay.told, (std::vector<bool>{true, false, true, false}));

    // The player mutes and the progress is saved; the next run still starts with sound, and the
    // save holds only the ten progress keys.
    Common::SoundMuted = true;
    Common::Init();
    Restart();
    Common::Init();
    EXPECT_FALSE(Common::SoundMuted);  // every run starts with sound
    EXPECT_EQ(Common::UserData->Data, Defaults());
    EXPECT_EQ(Common::buildVersion, "1.2.0.210712");
}

TEST_F(SaveStore, TheLoadingSceneLoadsTheLatestRequestAfterOneSecondOfGameTime) {
    std::vector<std::string> built;
    world.Scenes().Register("Loading", BuildLoadingScene);
    world.Scenes().Register("Menu", [&](World&) { built.push_back("Menu"); });
    world.Scenes().Register("Game", [&](World&) { built.push_back("Game"); });
    Common::ShowLoadingAndSwitchTo("Menu");
    runner.RunFrames(1);
    EXPECT_EQ(world.Scenes().ActiveScene(), "Loading");
    Common::ShowLoadingAndSwitchTo("Game");  // a second request before the wait ends
    runner.RunFrames(1);
    EXPECT_EQ(world.Scenes().ActiveScene(), "Loading");  // a fresh loading screen
    world.Clock().timeScale = 0.0f;
    runner.RunFrames(120);
    EXPECT_TRUE(built.empty());  // paused: the loading screen waits
    world.Clock().timeScale = 1.0f;
    runner.RunFrames(60);
    EXPECT_EQ(built, std::vector<std::string>{"Game"});
    EXPECT_EQ(world.Scenes().ActiveScene(), "Game");
}

}  // namespace
}  // namespace kestrava
