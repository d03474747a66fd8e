#pragma once
#include "game/persistence/DorvelData.h"

class GlobalScript;
class CrateluneMasterScript;
class LeaderboardNumberThree;
class Master;
class AchievementMasterScript;

// Copies between the record and the app-wide components that own its members. CopyToRecord
// expects the record last loaded or saved, whose texts without a value it keeps (DorvelDataOwners.cpp).
void CopyToRecord(const GlobalScript& owner, DorvelData& record);
void CopyToRecord(const Master& owner, DorvelData& record);
void CopyToRecord(const CrateluneMasterScript& owner, DorvelData& record);
void CopyToRecord(const AchievementMasterScript& owner, DorvelData& record);
void CopyToRecord(const LeaderboardNumberThree& owner, DorvelData& record);

void CopyFromRecord(const DorvelData& record, GlobalScript& owner);
void CopyFromRecord(const DorvelData& record, Master& owner);
void CopyFromRecord(const DorvelData& record, CrateluneMasterScript& owner);
void CopyFromRecord(const DorvelData& record, AchievementMasterScript& owner);
void CopyFromRecord(const DorvelData& record, LeaderboardNumberThree& owner);
