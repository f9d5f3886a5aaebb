#include "app/SaveCommand.h"

#include "app/CommandLineChecks.h"

#include <CLI/CLI.hpp>

#include <charconv>
#include <cstdio>
#include <limits>

#include "engine/DataFolder.h"
#include "engine/Files.h"
#include "engine/Log.h"
#include "engine/LogFile.h"
#include "engine/Printable.h"
#include "engine/Services.h"
#include "engine/World.h"
#include "save/Common.h"
#include "save/SaveFileFormat.h"
#include "save/SaveKeys.h"

namespace kestrava {
namespace {

std::string ValidKeys() {
    std::string keys;
    for (std::string_view key : SaveKeys::All) {
        keys += (keys.empty() ? "" : ", ") + std::string(key);
    }
    return keys;
}

// Runs Common against the chosen data folder. The store's warnings and errors (a damaged file
// kept aside, a failed write) reach the terminal; all of its lines go on the end of the folder's
// log, beside the game's own if it is running.
class StoreSession {
public:
    StoreSession(const std::string& dataDir, std::string_view title, bool verbose) {
        Log::SetTerminalLevel(verbose ? Log::Level::Info : Log::Level::Warning);
        Common::Reset();
        if (!dataDir.empty()) {
            world_.GetServices().dataFolder = DataFolder(dataDir);
        }
        Common::Attach(world_);
        // As the game does at its start: a folder that is not there yet is made, and what
        // interrupted writes left in it is cleared away.
        DataFolder& folder = world_.GetServices().dataFolder;
        if (folder.Ensure()) {
            if (const std::string error = log_.Open(folder.Path(), LogFile::Start::Append, title);
                !error.empty()) {
                Log::Warning(error);
            }
        }
    }
    ~StoreSession() { Common::Reset(); }
    StoreSession(const StoreSession&) = delete;
    StoreSession& operator=(const StoreSession&) = delete;

    // Whether the last save failed (an earlier one that failed and was retried does not count).
    static bool SaveFailed() { return Common::HasUnsavedChanges(); }

private:
    LogFile log_;  // closed after the world, whose going may still write a line
    World world_;
};

}  // namespace

void SaveCommand::Register(CLI::App& app, int& exitCode) {
    CLI::App* save = app.add_subcommand("save", "Look at or change the saved progress (save.dat)");
    // A word that names no command is caught here, to be named in the message; the commands
    // themselves take every word after their own name.
    save->require_subcommand(0, 1);
    save->add_option("COMMAND", unknownCommand, "dump, set or reset, with the command's own options after it")
        ->check(CLI::Validator(
            [](const std::string& word) {
                return "'" + Printable(word) + "' is not a save command; they are: dump, set, reset";
            },
            ""));
    save->callback([this, save, &exitCode] {
        if (save->get_subcommands().empty()) {
            exitCode = NoSuchCommand();
        }
    });

    CLI::App* dump = save->add_subcommand("dump", "Print the saved values as 'key ==> value', in file order");
    auto* dirOption = dump->add_option("--data-dir", dataDir, "Data folder holding save.dat")
                          ->check(CommandLineChecks::NotEmpty());
    dump->add_option("--file", file, "Read this save file instead")
        ->excludes(dirOption)
        ->check(CommandLineChecks::NotEmpty());
    dump->callback([this, &exitCode] { exitCode = Dump(); });

    CLI::App* set = save->add_subcommand("set", "Set one saved value and save");
    set->add_option("KEY", key, "One of: " + ValidKeys())->required();
    set->add_option("VALUE", value, "A 32-bit integer")->required();
    set->add_option("--data-dir", dataDir, "Data folder holding save.dat")
        ->check(CommandLineChecks::NotEmpty());
    set->add_flag("--verbose", verbose, "Show every line of the log, not only warnings and errors");
    set->callback([this, &exitCode] { exitCode = Set(); });

    CLI::App* reset = save->add_subcommand("reset", "Start the progress over from the defaults");
    reset->add_option("--data-dir", dataDir, "Data folder holding save.dat")
        ->check(CommandLineChecks::NotEmpty());
    reset->add_flag("--verbose", verbose, "Show every line of the log, not only warnings and errors");
    reset->callback([this, &exitCode] { exitCode = Reset(); });
}

int SaveCommand::NoSuchCommand() const {
    std::fprintf(stderr, "kestrava save: say what to do: dump, set or reset (kestrava save --help)\n");
    return 2;
}

int SaveCommand::Dump() const {
    const std::string path = !file.empty() ? file : DataFolder(dataDir).FilePath("save.dat");
    const Files::ReadResult bytes = Files::ReadAll(path, 1 << 20);
    if (!bytes.Ok()) {
        std::fprintf(stderr, "%s\n", bytes.error.c_str());
        return 1;
    }
    const SaveReadResult table = ReadSaveFile(bytes.bytes);
    if (!table.ok) {
        std::fprintf(stderr, "%s is not a readable save file: %s\n", path.c_str(), table.error.c_str());
        return 1;
    }
    for (const SaveEntry& entry : table.entries) {
        // Keys come from the file: escaped, so none can clear the terminal or forge a line.
        std::printf("%s ==> %d\n", Printable(entry.key).c_str(), entry.value);
    }
    return 0;
}

int SaveCommand::Set() const {
    bool known = false;
    for (std::string_view k : SaveKeys::All) {
        known = known || k == key;
    }
    if (!known) {
        std::fprintf(stderr, "'%s' is not a save key; the keys are: %s\n", Printable(key).c_str(),
                     ValidKeys().c_str());
        return 2;
    }
    std::int32_t number = 0;
    const char* end = value.data() + value.size();
    const auto [ptr, error] = std::from_chars(value.data(), end, number);
    if (error != std::errc{} || ptr != end) {
        std::fprintf(stderr, "'%s' is not a 32-bit integer (%d to %d); the keys are: %s\n",
                     Printable(value).c_str(), std::numeric_limits<std::int32_t>::min(),
                     std::numeric_limits<std::int32_t>::max(), ValidKeys().c_str());
        return 2;
    }
    StoreSession session(dataDir, "kestrava save set " + key + " " + value, verbose);
    Common::Init();
    Common::SetUserDataValue("kestrava save set", key, number);
    Common::SaveUserData();
    if (StoreSession::SaveFailed()) {
        return 1;
    }
    std::printf("%s ==> %d\n", key.c_str(), number);
    return 0;
}

int SaveCommand::Reset() const {
    StoreSession session(dataDir, "kestrava save reset", verbose);
    Common::Initialized = true;  // not a first start: keep nothing from the old file
    Common::CreateSaveFiles();
    Common::UpdateValues();
    if (StoreSession::SaveFailed()) {
        return 1;
    }
    std::printf("Progress reset: %s holds the ten defaults\n", Common::SaveFilePath().c_str());
    return 0;
}

}  // namespace kestrava
