#include "engine/Files.h"

#include <dirent.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/time.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <ctime>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/DataFolder.h"
#include "engine/Log.h"
#include "platform/headless/TemporaryFolder.h"

namespace kestrava {
namespace {

std::vector<std::uint8_t> Bytes(std::string_view text) { return {text.begin(), text.end()}; }

std::string Text(const Files::ReadResult& read) { return {read.bytes.begin(), read.bytes.end()}; }

// The names in a folder, without "." and "..".
std::set<std::string> Listing(const std::string& folder) {
    std::set<std::string> names;
    if (DIR* listing = opendir(folder.c_str())) {
        while (const dirent* entry = readdir(listing)) {
            const std::string name = entry->d_name;
            if (name != "." && name != "..") {
                names.insert(name);
            }
        }
        closedir(listing);
    }
    return names;
}

void Quiet() {
    Log::SetEchoToStderr(false);
    Log::Clear();
}

// Caps the size of any file this process writes, as a nearly full disk would; a write past it
// fails with "File too large" instead of stopping the process.
class FileSizeCap {
public:
    explicit FileSizeCap(rlim_t bytes) {
        getrlimit(RLIMIT_FSIZE, &saved_);
        previous_ = std::signal(SIGXFSZ, SIG_IGN);
        rlimit capped = saved_;
        capped.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &capped);
    }
    FileSizeCap(const FileSizeCap&) = delete;
    FileSizeCap& operator=(const FileSizeCap&) = delete;
    ~FileSizeCap() {
        setrlimit(RLIMIT_FSIZE, &saved_);
        std::signal(SIGXFSZ, previous_);
    }

private:
    rlimit saved_{};
    void (*previous_)(int) = nullptr;
};

// Flushed to the disk or not (a throwaway save), a write replaces the file whole.
TEST(Files, WriteReplacesTheWholeFileAndLeavesNothingElseBehind) {
    for (const Files::Flushing flushing : {Files::Flushing::ToDisk, Files::Flushing::None}) {
        SCOPED_TRACE(flushing == Files::Flushing::ToDisk ? "flushed" : "not flushed");
        TemporaryFolder folder;
        const std::string save = folder.FilePath("save.dat");
        ASSERT_FALSE(Files::Exists(save));

        ASSERT_TRUE(Files::WriteAllAtomic(save, "a long first version of the progress", flushing).Ok());
        EXPECT_TRUE(Files::Exists(save));
        EXPECT_EQ(Text(Files::ReadAll(save)), "a long first version of the progress");

        // A shorter file replaces it whole: nothing of the longer one survives at its end.
        ASSERT_TRUE(Files::WriteAllAtomic(save, Bytes("short"), flushing).Ok());
        EXPECT_EQ(Text(Files::ReadAll(save)), "short");

        // An empty file is a file too.
        ASSERT_TRUE(Files::WriteAllAtomic(save, std::string_view(), flushing).Ok());
        const Files::ReadResult empty = Files::ReadAll(save);
        EXPECT_TRUE(empty.Ok());
        EXPECT_TRUE(empty.bytes.empty());

        EXPECT_EQ(Listing(folder.Path()), std::set<std::string>{"save.dat"});
    }
}

TEST(Files, AFailedReplaceKeepsTheOldFileWhole) {
    Quiet();
    TemporaryFolder folder;
    const std::string save = folder.FilePath("save.dat");
    const std::string old(600, 'o');
    ASSERT_TRUE(Files::WriteAllAtomic(save, old).Ok());

    // The disk fills up halfway through the new version.
    Files::Result full;
    {
        FileSizeCap cap(1024);
        full = Files::WriteAllAtomic(save, std::string(4096, 'n'));
    }
    EXPECT_FALSE(full.Ok());
    EXPECT_NE(full.error.find(save), std::string::npos) << full.error;
    EXPECT_NE(full.error.find("File too large"), std::string::npos) << full.error;

    // The new version cannot take the target's name: a folder holds it.
    const std::string blocked = folder.FilePath("blocked");
    ASSERT_EQ(mkdir(blocked.c_str(), 0777), 0);
    const Files::Result refused = Files::WriteAllAtomic(blocked, "new");
    EXPECT_FALSE(refused.Ok());
    EXPECT_NE(refused.error.find("putting the new file in place"), std::string::npos) << refused.error;
    EXPECT_TRUE(Files::FolderExists(blocked));

    EXPECT_EQ(Text(Files::ReadAll(save)), old);
    EXPECT_EQ(Listing(folder.Path()), (std::set<std::string>{"blocked", "save.dat"}));
}

TEST(Files, AWriteKilledMidwayLeavesTheOldFileAndItsRemainsGoAtTheNextStart) {
    Quiet();
    TemporaryFolder folder;
    const std::string save = folder.FilePath("save.dat");
    ASSERT_TRUE(Files::WriteAllAtomic(save, "old progress").Ok());

    // A child process is stopped by the system halfway through writing the new version, as a
    // crash or a dead battery would stop the game.
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        rlimit noCore{0, 0};
        setrlimit(RLIMIT_CORE, &noCore);
        rlimit cap{512, 512};
        setrlimit(RLIMIT_FSIZE, &cap);
        std::signal(SIGXFSZ, SIG_DFL);
        Files::WriteAllAtomic(save, std::string(4096, 'n'));
        _exit(0);  // not reached: the write past the cap ends the process
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status));

    EXPECT_EQ(Text(Files::ReadAll(save)), "old progress");
    std::set<std::string> names = Listing(folder.Path());
    ASSERT_EQ(names.size(), 2u);
    names.erase("save.dat");
    const std::string remains = *names.begin();
    EXPECT_TRUE(Files::IsTemporaryName(remains)) << remains;

    // The next start of the game tidies its data folder before it writes anything.
    DataFolder data(folder.Path());
    ASSERT_TRUE(data.Ensure());
    EXPECT_EQ(Listing(folder.Path()), std::set<std::string>{"save.dat"});
    EXPECT_TRUE(Log::Contains("Removed the remains of an interrupted write: " + folder.FilePath(remains)));
}

// The number of a process that has ended (and been reaped): no process runs under it now.
pid_t EndedProcess() {
    const pid_t child = fork();
    if (child == 0) {
        _exit(0);
    }
    int status = 0;
    waitpid(child, &status, 0);
    return child;
}

TEST(Files, OnlyTheRemainsOfInterruptedWritesAreSwept) {
    Quiet();
    TemporaryFolder folder;
    const std::string ended = std::to_string(EndedProcess());
    const std::vector<std::string> stale{"save.dat.kestrava-tmp-" + ended + "-1",
                                         "imagetoshare.jpg.kestrava-tmp-" + ended + "-12"};
    const std::vector<std::string> kept{
        "save.dat",
        "save.dat.damaged",
        ".kestrava-tmp-4242-1",              // no file name before the marker
        "save.dat.kestrava-tmp-4242",        // no write counter
        "save.dat.kestrava-tmp-4242-",       // an empty one
        "save.dat.kestrava-tmp-x42-1",       // not a process number
        "save.dat.kestrava-tmp-4242-1.bak",  // the player's own copy
    };
    for (const std::string& name : stale) {
        EXPECT_TRUE(Files::IsTemporaryName(name)) << name;
        ASSERT_TRUE(Files::WriteAllAtomic(folder.FilePath(name), "half").Ok());
    }
    for (const std::string& name : kept) {
        EXPECT_FALSE(Files::IsTemporaryName(name)) << name;
        ASSERT_TRUE(Files::WriteAllAtomic(folder.FilePath(name), "keep").Ok());
    }
    // A folder with a temporary's name is not the remains of a write.
    ASSERT_EQ(mkdir(folder.FilePath("folder.kestrava-tmp-1-1").c_str(), 0777), 0);

    EXPECT_EQ(Files::RemoveStaleTemporaries(folder.Path()), 2);
    std::set<std::string> expected(kept.begin(), kept.end());
    expected.insert("folder.kestrava-tmp-1-1");
    EXPECT_EQ(Listing(folder.Path()), expected);

    EXPECT_EQ(Files::RemoveStaleTemporaries(folder.FilePath("missing")), 0);
    EXPECT_TRUE(Log::Contains("Cannot look for unfinished writes in " + folder.FilePath("missing")));
}

// Another game or tool on the same folder may be halfway through a write: what it is writing is
// not the remains of an interrupted one while its process runs, unless it is far too old.
TEST(Files, ATemporaryOfAProcessThatStillRunsIsLeftAloneUnlessItIsOld) {
    Quiet();
    TemporaryFolder folder;
    const pid_t running = fork();
    ASSERT_GE(running, 0);
    if (running == 0) {
        pause();
        _exit(0);
    }
    // However the test ends, the stand-in for the other game goes with it.
    struct Reaper {
        pid_t pid;
        ~Reaper() {
            if (kill(pid, SIGKILL) == 0) {
                waitpid(pid, nullptr, 0);
            }
        }
    } reaper{running};
    const std::string live = "save.dat.kestrava-tmp-" + std::to_string(running) + "-3";
    const std::string liveButOld = "save.dat.kestrava-tmp-" + std::to_string(running) + "-4";
    const std::string ended = "save.dat.kestrava-tmp-" + std::to_string(EndedProcess()) + "-1";
    // This process writes nothing while it sweeps: its own temporaries are remains too.
    const std::string own = "save.dat.kestrava-tmp-" + std::to_string(getpid()) + "-999";
    for (const std::string& name : {live, liveButOld, ended, own}) {
        ASSERT_TRUE(Files::WriteAllAtomic(folder.FilePath(name), "half").Ok());
    }
    const time_t longAgo = time(nullptr) - Files::StaleTemporarySeconds - 60;
    const timeval times[2] = {{longAgo, 0}, {longAgo, 0}};
    ASSERT_EQ(utimes(folder.FilePath(liveButOld).c_str(), times), 0);

    EXPECT_EQ(Files::RemoveStaleTemporaries(folder.Path()), 3);
    EXPECT_EQ(Listing(folder.Path()), std::set<std::string>{live});
    ASSERT_EQ(kill(running, SIGKILL), 0);
    ASSERT_EQ(waitpid(running, nullptr, 0), running);
    EXPECT_EQ(Files::RemoveStaleTemporaries(folder.Path()), 1) << "its process has gone";
}

// One process keeps saving while another starts again and again on the same folder, sweeping
// it at each start and saving too, as `kestrava save set` does while the game is open: no write
// of either fails, and every read finds one whole version.
TEST(Files, TwoProcessesSavingIntoOneFolderNeverSpoilEachOthersWrites) {
    Quiet();
    TemporaryFolder folder;
    const std::string save = folder.FilePath("save.dat");
    constexpr std::size_t Size = 256 * 1024;  // a write long enough to be caught in the middle
    constexpr int Writes = 150;
    const pid_t writer = fork();
    ASSERT_GE(writer, 0);
    if (writer == 0) {
        int failures = 0;
        for (int i = 0; i < Writes; ++i) {
            failures += Files::WriteAllAtomic(save, std::string(Size, 'a')).Ok() ? 0 : 1;
        }
        _exit(failures > 100 ? 100 : failures);
    }
    int failures = 0;
    int torn = 0;
    for (int i = 0; i < Writes; ++i) {
        DataFolder startingAgain(folder.Path());
        ASSERT_TRUE(startingAgain.Ensure());
        failures += Files::WriteAllAtomic(save, std::string(Size, 'b')).Ok() ? 0 : 1;
        const std::string read = Text(Files::ReadAll(save));
        torn += read == std::string(Size, 'a') || read == std::string(Size, 'b') ? 0 : 1;
    }
    int status = 0;
    ASSERT_EQ(waitpid(writer, &status, 0), writer);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "writes of the other process failed";
    EXPECT_EQ(failures, 0);
    EXPECT_EQ(torn, 0);
    EXPECT_EQ(Listing(folder.Path()), std::set<std::string>{"save.dat"});
}

// A save the player made private stays private, and a save.dat that is a link to a file kept
// elsewhere stays a link: the file it names is replaced, in its own folder.
TEST(Files, AReplacementKeepsTheFilesModeAndALinkKeepsPointingAtIt) {
    TemporaryFolder folder;
    const std::string save = folder.FilePath("save.dat");
    ASSERT_TRUE(Files::WriteAllAtomic(save, "first").Ok());
    ASSERT_EQ(chmod(save.c_str(), 0600), 0);
    ASSERT_TRUE(Files::WriteAllAtomic(save, "second").Ok());
    struct stat info {};
    ASSERT_EQ(stat(save.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0600u);
    ASSERT_EQ(chmod(save.c_str(), 0640), 0);
    ASSERT_TRUE(Files::WriteAllAtomic(save, "third").Ok());
    ASSERT_EQ(stat(save.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0640u);

    // Links: absolute, relative to the link's folder, and a link to a link; the last names a file
    // that does not exist yet.
    const std::string elsewhere = folder.FilePath("cloud");
    ASSERT_TRUE(Files::CreateFolders(elsewhere + "/saves").Ok());
    ASSERT_TRUE(Files::WriteAllAtomic(elsewhere + "/saves/a.dat", "a").Ok());
    ASSERT_EQ(chmod((elsewhere + "/saves/a.dat").c_str(), 0600), 0);
    ASSERT_EQ(symlink("saves/a.dat", (elsewhere + "/relative").c_str()), 0);
    struct Case {
        std::string link;
        std::string target;  // the link as written into the file system
        std::string file;    // the file that is written in the end
    };
    const std::vector<Case> cases{
        {folder.FilePath("absolute.dat"), elsewhere + "/saves/a.dat", elsewhere + "/saves/a.dat"},
        {folder.FilePath("relative.dat"), "cloud/saves/a.dat", elsewhere + "/saves/a.dat"},
        {folder.FilePath("twice.dat"), elsewhere + "/relative", elsewhere + "/saves/a.dat"},
        {folder.FilePath("new.dat"), "cloud/saves/new.dat", elsewhere + "/saves/new.dat"},
    };
    for (const Case& c : cases) {
        ASSERT_EQ(symlink(c.target.c_str(), c.link.c_str()), 0) << c.link;
        ASSERT_TRUE(Files::WriteAllAtomic(c.link, "through " + c.link).Ok()) << c.link;
        struct stat link {};
        ASSERT_EQ(lstat(c.link.c_str(), &link), 0);
        EXPECT_TRUE(S_ISLNK(link.st_mode)) << c.link << " is no longer a link";
        EXPECT_EQ(Text(Files::ReadAll(c.file)), "through " + c.link);
    }
    ASSERT_EQ(stat((elsewhere + "/saves/a.dat").c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0600u);
    EXPECT_EQ(Listing(elsewhere + "/saves"), (std::set<std::string>{"a.dat", "new.dat"}));

    // A damaged file behind a link is kept aside beside the file, and the link stays.
    const Files::KeepResult kept = Files::KeepAside(folder.FilePath("absolute.dat"), "damaged");
    ASSERT_TRUE(kept.Ok()) << kept.error;
    EXPECT_EQ(kept.keptAs, elsewhere + "/saves/a.dat.damaged");
    struct stat link {};
    ASSERT_EQ(lstat(folder.FilePath("absolute.dat").c_str(), &link), 0);
    EXPECT_TRUE(S_ISLNK(link.st_mode));
}

TEST(Files, AWriteWithNowhereToGoIsRefusedWithItsReason) {
    TemporaryFolder folder;
    ASSERT_TRUE(Files::WriteAllAtomic(folder.FilePath("file"), "a regular file").Ok());
    struct Case {
        std::string path;
        std::string reason;
    };
    // Tests run as root, where a read-only folder still takes writes: these folders cannot exist.
    const std::vector<Case> cases{
        {folder.FilePath("file/child"), "Not a directory"},
        {folder.FilePath("missing/save.dat"), "No such file or directory"},
        {folder.Path() + "/", "names no file"},
        {"", "names no file"},
    };
    for (const Case& c : cases) {
        const Files::Result result = Files::WriteAllAtomic(c.path, "progress");
        EXPECT_FALSE(result.Ok()) << c.path;
        EXPECT_NE(result.error.find(c.reason), std::string::npos) << result.error;
        EXPECT_NE(result.error.find(c.path), std::string::npos) << result.error;
    }
    EXPECT_EQ(Listing(folder.Path()), std::set<std::string>{"file"});
}

TEST(Files, ReadRefusesWhatIsNotAFileOrTooLarge) {
    TemporaryFolder folder;
    const std::string picture = folder.FilePath("imagetoshare.jpg");
    ASSERT_TRUE(Files::WriteAllAtomic(picture, std::string(100, 'p')).Ok());

    EXPECT_EQ(Files::ReadAll(picture, 100).bytes.size(), 100u);
    const Files::ReadResult tooLarge = Files::ReadAll(picture, 99);
    EXPECT_FALSE(tooLarge.Ok());
    EXPECT_TRUE(tooLarge.bytes.empty());
    EXPECT_NE(tooLarge.error.find("holds 100 bytes, more than the 99 accepted"), std::string::npos)
        << tooLarge.error;

    const Files::ReadResult missing = Files::ReadAll(folder.FilePath("save.dat"));
    EXPECT_NE(missing.error.find("No such file or directory"), std::string::npos) << missing.error;
    const Files::ReadResult aFolder = Files::ReadAll(folder.Path());
    EXPECT_NE(aFolder.error.find("it is not a file"), std::string::npos) << aFolder.error;
    EXPECT_FALSE(Files::Exists(folder.Path()));
    // A pipe in the save file's place is refused at once, not waited on for ever.
    const std::string pipe = folder.FilePath("save.dat");
    ASSERT_EQ(mkfifo(pipe.c_str(), 0666), 0);
    EXPECT_NE(Files::ReadAll(pipe).error.find("it is not a file"), std::string::npos);
}

TEST(Files, KeepAsideNeverOverwritesAnEarlierKeptFile) {
    TemporaryFolder folder;
    const std::string save = folder.FilePath("save.dat");
    for (const std::string version : {"first damaged", "second damaged", "third damaged"}) {
        ASSERT_TRUE(Files::WriteAllAtomic(save, version).Ok());
        const Files::KeepResult kept = Files::KeepAside(save, "damaged");
        ASSERT_TRUE(kept.Ok()) << kept.error;
        EXPECT_FALSE(Files::Exists(save));
        EXPECT_EQ(Text(Files::ReadAll(kept.keptAs)), version);
    }
    EXPECT_EQ(Listing(folder.Path()),
              (std::set<std::string>{"save.dat.damaged", "save.dat.damaged-2", "save.dat.damaged-3"}));

    EXPECT_NE(Files::KeepAside(save, "damaged").error.find("No such file or directory"), std::string::npos);
    ASSERT_TRUE(Files::WriteAllAtomic(save, "progress").Ok());
    for (const std::string_view suffix : {"", "../elsewhere"}) {
        EXPECT_FALSE(Files::KeepAside(save, suffix).Ok()) << suffix;
    }
    EXPECT_TRUE(Files::Exists(save));
}

TEST(Files, DeleteAndRenameSayWhyTheyFail) {
    TemporaryFolder folder;
    const std::string save = folder.FilePath("save.dat");
    ASSERT_TRUE(Files::WriteAllAtomic(save, "progress").Ok());

    EXPECT_TRUE(Files::Rename(save, folder.FilePath("moved.dat")).Ok());
    EXPECT_NE(Files::Rename(save, folder.FilePath("again.dat")).error.find("No such file"),
              std::string::npos);
    EXPECT_TRUE(Files::Delete(folder.FilePath("moved.dat")).Ok());
    EXPECT_TRUE(Files::Delete(folder.FilePath("moved.dat")).Ok());  // already gone
    EXPECT_FALSE(Files::Delete(folder.Path()).Ok());                // a folder is not deleted
    EXPECT_TRUE(Listing(folder.Path()).empty());
}

// Sets or clears an environment variable for the life of the test, then puts it back.
class ScopedEnvironment {
public:
    ScopedEnvironment(const char* name, const char* value) : name_(name) {
        if (const char* old = std::getenv(name)) {
            saved_ = old;
        }
        if (value) {
            setenv(name, value, 1);
        } else {
            unsetenv(name);
        }
    }
    ScopedEnvironment(const ScopedEnvironment&) = delete;
    ScopedEnvironment& operator=(const ScopedEnvironment&) = delete;
    ~ScopedEnvironment() {
        if (saved_) {
            setenv(name_, saved_->c_str(), 1);
        } else {
            unsetenv(name_);
        }
    }

private:
    const char* name_;
    std::optional<std::string> saved_;
};

TEST(DataFolder, FollowsTheEnvironmentUnlessTheCommandLineNamesAFolder) {
    struct Case {
        const char* xdgDataHome;  // null: unset
        const char* home;
        std::string_view overridePath;
        std::string expected;
    };
    const std::vector<Case> cases{
        {"/srv/data", "/home/ana", "", "/srv/data/kestrava"},
        {"/srv/data/", "/home/ana", "", "/srv/data/kestrava"},
        {nullptr, "/home/ana", "", "/home/ana/.local/share/kestrava"},
        {"", "/home/ana/", "", "/home/ana/.local/share/kestrava"},     // empty counts as unset
        {"data", "/home/ana", "", "/home/ana/.local/share/kestrava"},  // relative is ignored
        {nullptr, "/", "", "/.local/share/kestrava"},
        {"/", "/home/ana", "", "/kestrava"},
        {"/srv/data", "/home/ana", "/games/kestrava/", "/games/kestrava"},  // the command line wins
        {nullptr, "/home/ana", "saves", "saves"},
    };
    for (const Case& c : cases) {
        ScopedEnvironment xdg("XDG_DATA_HOME", c.xdgDataHome);
        ScopedEnvironment home("HOME", c.home);
        const DataFolder folder(c.overridePath);
        EXPECT_EQ(folder.Path(), c.expected) << (c.xdgDataHome ? c.xdgDataHome : "(unset)") << " " << c.home;
        EXPECT_EQ(folder.FilePath("save.dat"), c.expected + "/save.dat");
    }
    ScopedEnvironment xdg("XDG_DATA_HOME", "/srv/data");
    EXPECT_EQ(DataFolder().Path(), "/srv/data/kestrava");
}

TEST(DataFolder, IsCreatedOnDemandOrSaysOnceWhyItCannotBe) {
    Quiet();
    TemporaryFolder temporary;
    DataFolder nested(temporary.FilePath("share/kestrava"));
    EXPECT_FALSE(Files::FolderExists(nested.Path()));
    EXPECT_TRUE(nested.Ensure());
    EXPECT_TRUE(Files::FolderExists(nested.Path()));
    EXPECT_TRUE(nested.Ensure());
    EXPECT_TRUE(Files::WriteAllAtomic(nested.FilePath("save.dat"), "progress").Ok());

    ASSERT_TRUE(Files::WriteAllAtomic(temporary.FilePath("file"), "in the way").Ok());
    DataFolder blocked(temporary.FilePath("file/kestrava"));
    EXPECT_FALSE(blocked.Ensure());
    EXPECT_FALSE(blocked.Ensure());
    ASSERT_EQ(Log::Lines().size(), 1u);
    EXPECT_NE(Log::Lines()[0].find("The data folder " + blocked.Path() + " is not usable"), std::string::npos)
        << Log::Lines()[0];
    EXPECT_NE(Log::Lines()[0].find("Not a directory"), std::string::npos) << Log::Lines()[0];
}

}  // namespace
}  // namespace kestrava
