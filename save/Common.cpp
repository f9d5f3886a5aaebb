/*
 * Keeps the player's progress in a table in memory and in save.dat, along with what must survive a
 * change of scene. Init loads the file, fills in missing keys and saves; the setters change only
 * the table, so a new value reaches the file at the next SaveUserData. Two static fields tie table
 * and file together: unsavedChanges_ stops a load from replacing values that could not be written,
 * and stored_ lets a save of equal bytes skip the write. With no world attached, saving uses a
 * default DataFolder, while scene loads, volume changes and analytics events are left out.
 */
#include "save/Common.h"

#include <ctime>

#include "effects/MuteProxy.h"
#include "engine/AudioListener.h"
#include "engine/DataFolder.h"
#include "engine/Files.h"
#include "engine/Log.h"
#include "engine/Printable.h"
#include "engine/Services.h"
#include "engine/World.h"
#include "engine/services/Analytics.h"
#include "save/SaveKeys.h"
#include "save/SceneNames.h"

namespace kestrava {
namespace {

// The save file is a few hundred bytes; anything near this size is not one of ours.
constexpr std::size_t MaxSaveFileBytes = 1 << 20;

// Gives 16 characters such as a file name can carry, with no colons or spaces.
std::string UtcStamp() {
    const std::time_t now = std::time(nullptr);
    std::tm utc{};
    gmtime_r(&now, &utc);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%dT%H%M%SZ", &utc);
    return text;
}

// Save values are read back as text parsed as a decimal integer; ours are integers already.
int ValueOrZero(std::string_view key) { return Common::GetUserDataValue(key).value_or(0); }

}  // namespace

// --- The save store ---

std::string Common::SaveFilePath() {
    // The path may differ before and after Attach, which is why stored_ remembers its path as well
    // as its bytes.
    return world_ ? world_->GetServices().dataFolder.FilePath("save.dat") : DataFolder().FilePath("save.dat");
}

void Common::Init() {
    if (world_) {
        world_->GetServices().dataFolder.Ensure();
    }
    // On the first call without a save file, the defaults are written here and then read back by
    // LoadUserData below. If that write fails, unsavedChanges_ makes LoadUserData keep the table,
    // and the UpdateValues at the end tries the save again.
    if (!Initialized) {
        CreateSaveFiles();
        if (!IsLoadDataPresent()) {
            UpdateValues();
        }
        Initialized = true;
    }
    LoadUserData();
    UpdateValues();
}

// An empty table still counts as a table: UserData has a value afterwards, so later setters add to
// it.
void Common::CreateSaveFiles() { UserData = SavableData{}; }

bool Common::IsLoadDataPresent() { return Files::Exists(SaveFilePath()); }

void Common::LoadUserData() {
    const std::string path = SaveFilePath();
    // After a failed save the file holds older values, and reading it would undo the player's
    // progress. Init goes on to UpdateValues, which tries the write again.
    if (unsavedChanges_ && UserData) {
        Log::Warning("Keeping the progress in memory: it could not be saved to " + path +
                     " and is newer than the file");
        return;
    }
    // Forgotten before the read, so that if the read fails the next save cannot take its bytes for
    // those on disk and skip the write.
    stored_.reset();
    const Files::ReadResult file = Files::ReadAll(path, MaxSaveFileBytes);
    if (!file.Ok()) {
        // A failed read means damage only if the file is there; a missing file is the normal start
        // for a new player.
        if (Files::Exists(path)) {
            KeepDamagedFile(path, file.error);
        } else {
            Log::Write("No save file at " + path + "; starting from the defaults");
        }
        UserData = SavableData{};
        return;
    }
    SaveReadResult table = ReadSaveFile(file.bytes);
    if (!table.ok) {
        // Done before the table starts over, because the next save writes to this same path and
        // would replace the damaged file.
        KeepDamagedFile(path, table.error);
        UserData = SavableData{};
        return;
    }
    UserData = SavableData{};
    UserData->Data = std::move(table.entries);
    stored_ = StoredFile{path, file.bytes};
    Log::Write(DescribeTable("=== Loaded data ===\n"));
}

// A failure to keep the file is only logged: the callers start over with an empty table either
// way.
void Common::KeepDamagedFile(const std::string& path, const std::string& reason) {
    const Files::KeepResult kept = Files::KeepAside(path, "corrupt-" + UtcStamp());
    if (kept.Ok()) {
        Log::Warning("Save file " + path + " cannot be read (" + reason + "); kept it as " + kept.keptAs +
                     " and started over from the defaults");
    } else {
        Log::Error("Save file " + path + " cannot be read (" + reason + ") and could not be kept aside (" +
                   kept.error + "); starting over from the defaults");
    }
}

void Common::SaveUserData() {
    if (!UserData) {
        CreateSaveFiles();
    }
    const std::string path = SaveFilePath();
    std::vector<std::uint8_t> bytes = WriteSaveFile(UserData->Data);
    // Nothing changed since the file was last read or written, and it is still there.
    if (stored_ && stored_->path == path && stored_->bytes == bytes && Files::Exists(path)) {
        unsavedChanges_ = false;
        Log::Write(DescribeTable("=== Saved data ===\n"));
        return;
    }
    // Cleared before writing: if the write fails, the next save must not be skipped on the
    // strength of old bytes.
    stored_.reset();
    const Files::Flushing flushing =
        world_ ? world_->GetServices().dataFolder.WriteFlushing() : Files::Flushing::ToDisk;
    const Files::Result written = Files::WriteAllAtomic(path, bytes, flushing);
    if (!written.Ok()) {
        unsavedChanges_ = true;
        Log::Error("Progress not saved: " + written.error +
                   ". It stays in memory and the next save tries again");
        return;
    }
    unsavedChanges_ = false;
    stored_ = StoredFile{path, std::move(bytes)};
    Log::Write(DescribeTable("=== Saved data ===\n"));
}

std::string Common::DescribeTable(std::string_view title) {
    std::string text(title);
    if (UserData) {
        for (const SaveEntry& entry : UserData->Data) {
            // A key from the file is printed escaped: it cannot clear the terminal or forge a line.
            text += Printable(entry.key) + " ==> " + std::to_string(entry.value) + "\n";
        }
    }
    return text;
}

void Common::UpdateValues() {
    for (std::string_view key : SaveKeys::All) {
        SetUserDataValueIfNotFound("Common UpdateValues", key, SaveKeys::Default);
    }
    SaveUserData();
}

void Common::SetUserDataValue(std::string_view, std::string_view key, std::int32_t value) {
    // Lets a value be set before the first Init, but that Init begins with a new empty table, so
    // such a value is lost unless it was saved.
    if (!UserData) {
        CreateSaveFiles();
    }
    UserData->Set(key, value);
}

void Common::SetUserDataValueIfNotFound(std::string_view from, std::string_view key, std::int32_t value) {
    if (!UserData || !UserData->Contains(key)) {
        SetUserDataValue(from, key, value);
    }
}

std::optional<std::int32_t> Common::GetUserDataValue(std::string_view key) {
    // Nothing comes back both for an absent key and for a table that does not exist yet.
    return UserData ? UserData->Get(key) : std::nullopt;
}

// stored_ still describes the deleted file, but SaveUserData also checks that the file exists, so
// the next save writes it again. An Init after this starts from the defaults, unless
// unsavedChanges_ keeps the table.
void Common::DeleteSaveFiles() {
    Log::Write("Deleting Save files");
    const std::string path = SaveFilePath();
    if (Files::Exists(path)) {
        Log::Write("Save data found. Deleting..");
        const Files::Result deleted = Files::Delete(path);
        if (!deleted.Ok()) {
            Log::Error(deleted.error);
        }
    }
}

// --- Results of the last match ---

void Common::UpdateLevelData(int time, int damageCount, int attackCount, bool gameWon) {
    LastLevelTime = time;
    LastLevelDamageCount = damageCount;
    LastLevelAttackCount = attackCount;
    GameWonLastTime = gameWon;
}

Common::LevelData Common::GetLastLevelData() {
    return {LastLevelTime, LastLevelDamageCount, LastLevelAttackCount, GameWonLastTime};
}

int Common::GetHeroLevel() { return ValueOrZero(SaveKeys::HeroLevel); }

int Common::GetHeroXP() { return ValueOrZero(SaveKeys::HeroXP); }

// --- Scene flow, sound and analytics ---

void Common::ShowLoadingAndSwitchTo(std::string_view sceneName) {
    // Stored as a string of its own, since the loading scene asks for it after this call has
    // ended. It is set before the scene load and is not cleared after use; Reset clears it.
    NextSceneToLoad = std::string(sceneName);
    if (world_) {
        world_->Scenes().LoadScene(SceneNames::Loading);
    }
}

std::optional<std::string> Common::GetNextSceneToLoad() { return NextSceneToLoad; }

void Common::CheckSoundMute() {
    if (!world_) {
        return;
    }
    AudioListener::SetVolume(*world_, SoundMuted ? 0.0f : 1.0f);
    // A scene may have no music manager; then only the listener's volume changes.
    if (GameObject* music = world_->Find(MusicManagerObjectName)) {
        music->SendMessage(MuteProxy::MuteMusicMessage, SoundMuted, SendMessageOptions::RequireReceiver);
    }
}

// Sends experience, level and score as integers and the five achievement flags as text, so a saved
// 1 goes out as "1" and an absent flag as "0". That makes 8 parameters, or 9 with an achievement
// key. Without a world the names are still logged, but no event is sent.
void Common::SendAnalytics(std::string_view from, std::string_view eventName,
                           std::optional<std::string_view> achievementKey) {
    Log::Write("Sending Analytics from " + std::string(from));
    std::vector<AnalyticsParameter> parameters;
    parameters.push_back({"_HeroXP", GetHeroXP()});
    parameters.push_back({"_HeroLevel", GetHeroLevel()});
    if (achievementKey) {
        parameters.push_back({"_Ach_Unlocked", std::string(*achievementKey)});
    }
    parameters.push_back({"_Score", ValueOrZero(SaveKeys::Score)});
    const std::pair<const char*, std::string_view> flags[] = {{"_Ach_Poster1", SaveKeys::Poster1},
                                                              {"_Ach_Knife", SaveKeys::Knife},
                                                              {"_Ach_Tiger", SaveKeys::Tiger},
                                                              {"_Ach_Spear", SaveKeys::Spear},
                                                              {"_Ach_Hero", SaveKeys::Hero}};
    for (const auto& [name, key] : flags) {
        parameters.push_back({name, std::to_string(ValueOrZero(key))});
    }
    for (const AnalyticsParameter& parameter : parameters) {
        Log::Write(parameter.name);
    }
    if (world_) {
        world_->GetServices().analytics->CustomEvent(eventName, parameters);
    }
}

// --- The application ---

void Common::Attach(World& world) { world_ = &world; }

// The world is not owned here. Detach has to come before the world is destroyed, because the other
// methods use world_ whenever it is not null.
void Common::Detach() { world_ = nullptr; }

// Leaves save.dat alone and also drops the world, so Attach is needed again before scenes or sound
// work. The values repeat the initialisers in the class, so a new static field or a changed
// default has to be entered here too.
void Common::Reset() {
    UserData.reset();
    Initialized = false;
    GameWonLastTime = false;
    LastLevelTime = 0;
    LastLevelDamageCount = 0;
    LastLevelAttackCount = 0;
    ComingFromGame = false;
    buildVersion = "1.2.0.210712";
    NextSceneToLoad.reset();
    SoundMuted = false;
    unsavedChanges_ = false;
    stored_.reset();
    world_ = nullptr;
}

}  // namespace kestrava
