#include "game/persistence/DataScript.h"

#include "engine/core/Log.h"
#include "game/achievements/AchievementMasterScript.h"
#include "game/leaderboard/LeaderboardNumberThree.h"
#include "game/persistence/CrateluneMasterScript.h"
#include "game/persistence/DorvelDataOwners.h"
#include "game/persistence/DorvelDataReader.h"
#include "game/persistence/DorvelDataWriter.h"
#include "game/persistence/GlobalScript.h"
#include "game/setup/Master.h"

namespace {

template <class Owner>
void CopyToRecordIfPresent(const Owner* owner, DorvelData& record) {
    if (owner) CopyToRecord(*owner, record);
}

template <class Owner>
void CopyFromRecordIfPresent(const DorvelData& record, Owner* owner) {
    if (owner) CopyFromRecord(record, *owner);
}

}  // namespace

void DataScript::Created() {
    _Master = GetComponent<Master>();
    _GlobalScript = GetComponent<GlobalScript>();
    _CrateluneMasterScript = GetComponent<CrateluneMasterScript>();
    _AchievementMasterScript = GetComponent<AchievementMasterScript>();
    _LeaderboardNumberThree = GetComponent<LeaderboardNumberThree>();
}

void DataScript::Start() {
    if (Reseto)
        ResetGame();
    else
        LoadGame();
}

DorvelData DataScript::CollectRecord() const {
    DorvelData record = record_;
    CopyToRecordIfPresent(_GlobalScript, record);
    CopyToRecordIfPresent(_Master, record);
    CopyToRecordIfPresent(_CrateluneMasterScript, record);
    CopyToRecordIfPresent(_AchievementMasterScript, record);
    CopyToRecordIfPresent(_LeaderboardNumberThree, record);
    record.RandomlyAssignedNumber = 0;
    return record;
}

void DataScript::HandOut(const DorvelData& record) {
    record_ = record;
    CopyFromRecordIfPresent(record, _GlobalScript);
    CopyFromRecordIfPresent(record, _Master);
    CopyFromRecordIfPresent(record, _CrateluneMasterScript);
    CopyFromRecordIfPresent(record, _AchievementMasterScript);
    CopyFromRecordIfPresent(record, _LeaderboardNumberThree);
}

void DataScript::QuickCheckLeaderBoardBeforeSaving() {
    if (_LeaderboardNumberThree) _LeaderboardNumberThree->QuickCheckLeaderBoard();
}

bool DataScript::SaveGame() {
    QuickCheckLeaderBoardBeforeSaving();
    const DorvelData record = CollectRecord();
    if (const eng::StorageError error = eng::Storage::Get().Replace(kFileName, WriteDorvelData(record))) {
        eng::Log::Debug("Save failed, the previous save is kept: " + *error);
        return false;
    }
    record_ = record;
    return true;
}

eng::StorageResult<std::vector<std::uint8_t>> DataScript::ReadSave() const {
    return eng::Storage::Get().Read(kFileName, kLargestSave);
}

bool DataScript::LoadGame() {
    if (!eng::Storage::Get().Exists(kFileName)) {
        ResetGame();
        return true;
    }
    const auto bytes = ReadSave();
    const DorvelDataRead read = bytes.Error ? DorvelDataRead{std::nullopt, *bytes.Error} : ReadDorvelData(bytes.Value);
    if (read.Record) {
        HandOut(*read.Record);
        return true;
    }
    std::string report = "Load failed: " + read.Error;
    const auto aside = eng::Storage::Get().KeepAside(kFileName);
    report += aside.Error ? "; " + *aside.Error : "; the file is kept as " + aside.Value;
    eng::Log::Debug(report);
    return false;
}

bool DataScript::ResetGame() {
    HandOut(DorvelData{});
    return SaveGame();
}
