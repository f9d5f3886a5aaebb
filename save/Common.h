#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "save/SavableData.h"

namespace kestrava {

class World;

// What outlives a scene: the player's saved progress, the results of the last match, the scene
// to load after the loading screen, the sound-mute switch. Everything here is static and lives
// for the whole run of the application; Reset() returns it to the state of a fresh start.
//
// The world it works in (scene loads, the listener, analytics, the data folder) is attached once
// by the application, before the first scene starts.
class Common {
public:
    // --- The save store ---

    // The table in memory; none until the first Init.
    static inline std::optional<SavableData> UserData;
    // Set by the first Init of this run of the application.
    static inline bool Initialized = false;

    // Re-reads save.dat, adds the missing keys with their defaults and writes it back: after it
    // the table in memory equals the file and holds at least the ten keys. Every scene that
    // needs progress calls it when it starts.
    static void Init();
    // Replaces the table in memory by an empty one; writes no file.
    static void CreateSaveFiles();
    // Whether save.dat exists.
    static bool IsLoadDataPresent();
    // Reads save.dat into the table. A file that cannot be read is kept beside the original as
    // save.dat.corrupt-<UTC time> and the table starts over empty (Init then adds the defaults).
    static void LoadUserData();
    // Writes the table to save.dat, replacing it atomically. A failed write keeps the values in
    // memory (the next Init does not replace them by the file's) and the next save tries again.
    static void SaveUserData();
    // Adds each missing key with its default, in key order, then saves.
    static void UpdateValues();
    // Sets a value in memory; does not save. `from` names the caller and has no effect.
    static void SetUserDataValue(std::string_view from, std::string_view key, std::int32_t value);
    // Sets a value only when the key is absent (never overwrites, not even a 0); does not save.
    static void SetUserDataValueIfNotFound(std::string_view from, std::string_view key, std::int32_t value);
    // The value of key, or nothing when absent.
    static std::optional<std::int32_t> GetUserDataValue(std::string_view key);
    // Deletes save.dat (the splash screen's debug switch); the table in memory stays.
    static void DeleteSaveFiles();
    // Whether the last save failed, so the table in memory is newer than the file.
    static bool HasUnsavedChanges() { return unsavedChanges_; }
    // The path of save.dat: the data folder, a slash and the file name.
    static std::string SaveFilePath();

    // --- Results of the last match ---

    static inline bool GameWonLastTime = false;
    static inline int LastLevelTime = 0;         // time score, 0..1000
    static inline int LastLevelDamageCount = 0;  // the hero's strike attempts
    static inline int LastLevelAttackCount = 0;  // 1 when the match ended on a rewarded continue
    static inline bool ComingFromGame = false;   // the achievements screen follows a finished match

    // The four results the achievements screen reads: "time", "damage", "attack", "gamewon".
    struct LevelData {
        int time = 0;
        int damage = 0;
        int attack = 0;
        bool gamewon = false;
    };
    // Records a finished match (the arena calls it when the end-of-match display starts).
    static void UpdateLevelData(int time, int damageCount, int attackCount, bool gameWon);
    static LevelData GetLastLevelData();
    // The saved hero level and experience (0 for a new player).
    static int GetHeroLevel();
    static int GetHeroXP();

    // --- Scene flow, sound and analytics ---

    static inline std::string buildVersion = "1.2.0.210712";
    static inline std::optional<std::string> NextSceneToLoad;
    // The application-wide mute switch; not saved, so every run starts with sound.
    static inline bool SoundMuted = false;
    // The scene object that carries the music manager, found by this name.
    static constexpr std::string_view MusicManagerObjectName = "MusicManager";

    // Remembers the scene and shows the loading scene, which loads it 1 s of game time later.
    static void ShowLoadingAndSwitchTo(std::string_view sceneName);
    static std::optional<std::string> GetNextSceneToLoad();
    // Applies SoundMuted: the listener's master volume, and the music manager's music.
    static void CheckSoundMute();
    // Reports progress to the analytics service as the event `eventName`; the achievement's key
    // is sent only when given.
    static void SendAnalytics(std::string_view from, std::string_view eventName,
                              std::optional<std::string_view> achievementKey);

    // --- The application ---

    // The world that scene loads, sound and analytics go to.
    static void Attach(World& world);
    static void Detach();
    static World* AttachedWorld() { return world_; }
    // Back to a fresh start of the application (tests): every field at its initial value.
    static void Reset();

private:
    static void KeepDamagedFile(const std::string& path, const std::string& reason);
    static std::string DescribeTable(std::string_view title);

    static inline World* world_ = nullptr;
    // A save failed: the table in memory is newer than the file and must not be replaced by it.
    static inline bool unsavedChanges_ = false;
    // The save file as this program last read or wrote it (its path and bytes): a save that would
    // write the same bytes again writes nothing, and the disk is spared a flush.
    struct StoredFile {
        std::string path;
        std::vector<std::uint8_t> bytes;
    };
    static inline std::optional<StoredFile> stored_;
};

}  // namespace kestrava
