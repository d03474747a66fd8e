#pragma once
#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/core/Singleton.h"
#include "engine/services/SaveStorage.h"
#include "game/persistence/DorvelData.h"

class AchievementMasterScript;
class CrateluneMasterScript;
class GlobalScript;
class LeaderboardNumberThree;
class Master;

// Keeps the save record: loads it once at start-up into the app-wide components that own its
// members, and writes it whole from them at every save, as one file of the app's storage.
class DataScript : public eng::Singleton<DataScript> {
public:
    static constexpr std::string_view kFileName = "Dorvel.Data";
    // Far above any real save; a bigger file is not one of ours and is not read into memory.
    static constexpr std::uintmax_t kLargestSave = 1u << 20;

    Master* _Master = nullptr;
    GlobalScript* _GlobalScript = nullptr;
    CrateluneMasterScript* _CrateluneMasterScript = nullptr;
    AchievementMasterScript* _AchievementMasterScript = nullptr;
    LeaderboardNumberThree* _LeaderboardNumberThree = nullptr;
    // Set from outside: the first frame resets the record instead of loading it.
    bool Reseto = false;

    void Start() override;

    // False when the file could not be written; the previous save is then left as it was.
    bool SaveGame();
    // A missing file is a first run: reset and save. False when the file exists but holds no
    // readable record; it is then kept aside, nothing is copied, and the values in memory stay.
    bool LoadGame();
    // Every member back to its fresh value, then saved.
    bool ResetGame();

    // The save file's bytes as the storage holds them.
    eng::StorageResult<std::vector<std::uint8_t>> ReadSave() const;

protected:
    void Created() override;

private:
    // The leaderboard client re-sends its failed uploads before each save.
    void QuickCheckLeaderBoardBeforeSaving();
    DorvelData CollectRecord() const;
    void HandOut(const DorvelData& record);

    // The last record loaded or saved. It holds the members whose owner is not on this object,
    // and the texts it had without a value, so that a save carries them over unchanged.
    DorvelData record_;
};
