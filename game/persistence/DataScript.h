#pragma once
#include <filesystem>

#include "engine/core/Singleton.h"
#include "game/persistence/DorvelData.h"
#include "game/persistence/SaveFile.h"

class AchievementMasterScript;
class CrateluneMasterScript;
class GlobalScript;
class LeaderboardNumberThree;
class Master;

// Keeps the save record: loads it once at start-up into the app-wide components that own its
// members, and writes it whole from them at every save.
class DataScript : public eng::Singleton<DataScript> {
public:
    // The save folder of the platform (or of $CRATELUNE_DATA_DIR).
    DataScript();
    explicit DataScript(std::filesystem::path folder, SaveFileCalls& calls = SaveFileCalls::System());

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

    const SaveFile& File() const { return file_; }

protected:
    void Created() override;

private:
    // The leaderboard client re-sends its failed uploads before each save.
    void QuickCheckLeaderBoardBeforeSaving();
    DorvelData CollectRecord() const;
    void HandOut(const DorvelData& record);

    SaveFile file_;
    // The last record loaded or saved. It holds the members whose owner is not on this object,
    // and the texts it had without a value, so that a save carries them over unchanged.
    DorvelData record_;
};
