#include "game/persistence/DorvelDataOwners.h"

#include "game/achievements/AchievementMasterScript.h"
#include "game/leaderboard/LeaderboardNumberThree.h"
#include "game/persistence/CrateluneMasterScript.h"
#include "game/persistence/GlobalScript.h"
#include "game/setup/Master.h"

namespace {

// Each owner's pairs are listed once; the direction decides which side of a pair is written.
struct ToRecord {
    template <class T>
    void operator()(T& recordMember, const T& ownerField) const {
        recordMember = ownerField;
    }
    // An owner holds a text the record had without a value as the empty text (see FromRecord);
    // while it still does, the record keeps the text without a value, so that a save gives back
    // what was loaded.
    void operator()(std::optional<std::string>& recordMember, const std::string& ownerField) const {
        if (recordMember || !ownerField.empty()) recordMember = ownerField;
    }
};

struct FromRecord {
    template <class T>
    void operator()(const T& recordMember, T& ownerField) const {
        ownerField = recordMember;
    }
    // A text saved without a value comes back as the empty text.
    void operator()(const std::optional<std::string>& recordMember, std::string& ownerField) const {
        ownerField = recordMember.value_or("");
    }
};

template <class Record, class Owner, class Copy>
void StatisticsPairs(Record& r, Owner& o, Copy copy) {
    copy(r.TotalGamesPlayed, o.TotalGamesPlayed);
    copy(r.TotalPointsCollected, o.TotalPointsCollected);
    copy(r.TotalShapesPlayed, o.TotalShapesPlayed);
    copy(r.TotalBoxes, o.TotalBoxes);
    copy(r.TotalWoodenBoxes, o.TotalWoodenBoxes);
    copy(r.TotalSteelBoxes, o.TotalSteelBoxes);
    copy(r.TotalRedBoxes, o.TotalRedBoxes);
    copy(r.TotalDiamondBoxes, o.TotalDiamondBoxes);
    copy(r.HighestScoreFromOneBox, o.HighestScoreFromOneBox);
    copy(r.HighestNumberOfDiamondBoxesInOneGame, o.HighestNumberOfDiamondBoxesInOneGame);
    copy(r.TotalTimePlayed, o.TotalTimePlayed);
    copy(r.TotalTimePlayedInMarathon, o.TotalTimePlayedInMarathon);
    copy(r.TotalTimePlayedInClassic, o.TotalTimePlayedInClassic);
}

template <class Record, class Owner, class Copy>
void SettingsPairs(Record& r, Owner& o, Copy copy) {
    copy(r.MusicToggle, o.MusicToggle);
    copy(r.SFXToggle, o.SFXToggle);
    copy(r.SingleBoxRotationSquare, o.SingleBoxRotationSquare);
    copy(r.GlobduleMode, o.GlobduleMode);
    copy(r.BlobduleMode, o.BlobduleMode);
    copy(r.SpaceTickCrossMode, o.SpaceTickCrossMode);
}

template <class Record, class Owner, class Copy>
void MenuPairs(Record& r, Owner& o, Copy copy) {
    copy(r.ClassicHiscore, o.ClassicHiscore);
    copy(r.MarathonHiscore, o.MarathonHiscore);
    copy(r.HasModeButtonBeenShown, o.HasModeButtonBeenShown);
    copy(r.CurrentMenuMode, o.CurrentMenuMode);
}

// RandomlyAssignedNumber is carried by the record alone.
template <class Record, class Owner, class Copy>
void LeaderboardPairs(Record& r, Owner& o, Copy copy) {
    copy(r.LBNameString, o.LBNameString);
    copy(r.LBClassicHiscore, o.LBClassicHiscore);
    copy(r.LBMarathonHiscore, o.LBMarathonHiscore);
    copy(r.HasNameBeenSet, o.HasNameBeenSet);
    copy(r.ClassicLeaderBoardNeedsUpdating, o.ClassicLeaderBoardNeedsUpdating);
    copy(r.MarathonLeaderBoardNeedsUpdating, o.MarathonLeaderBoardNeedsUpdating);
}

template <class Record, class Owner, class Copy>
void AchievementPairs(Record& r, Owner& o, Copy copy) {
    copy(r.ShapesPlayedAwardInt, o.ShapesPlayedAwardInt);
    copy(r.HiSccoreAwardInt, o.HiSccoreAwardInt);
    copy(r.BoxesSmashedAwardInt, o.BoxesSmashedAwardInt);
    copy(r.DiamondBoxesSmashedAwardInt, o.DiamondBoxesSmashedAwardInt);
    copy(r.StagesReachedAwardInt, o.StagesReachedAwardInt);
    copy(r.HighestScoreFromOneBoxAwardInt, o.HighestScoreFromOneBoxAwardInt);
    copy(r.DiamondBoxesInOneRunAwardInt, o.DiamondBoxesInOneRunAwardInt);
    copy(r.TotalPointsAwardInt, o.TotalPointsAwardInt);
    copy(r.MarathonHiSccoreAwardInt, o.MarathonHiSccoreAwardInt);
    copy(r.TotalTimeInMarathonGamesInt, o.TotalTimeInMarathonGamesInt);
    copy(r.INTERNALShapesPlayedAwardInt, o.INTERNALShapesPlayedAwardInt);
    copy(r.INTERNALHiSccoreAwardInt, o.INTERNALHiSccoreAwardInt);
    copy(r.INTERNALBoxesSmashedAwardInt, o.INTERNALBoxesSmashedAwardInt);
    copy(r.INTERNALDiamondBoxesSmashedAwardInt, o.INTERNALDiamondBoxesSmashedAwardInt);
    copy(r.INTERNALStagesReachedAwardInt, o.INTERNALStagesReachedAwardInt);
    copy(r.INTERNALHighestScoreFromOneBoxAwardInt, o.INTERNALHighestScoreFromOneBoxAwardInt);
    copy(r.INTERNALDiamondBoxesInOneRunAwardInt, o.INTERNALDiamondBoxesInOneRunAwardInt);
    copy(r.INTERNALTotalPointsAwardInt, o.INTERNALTotalPointsAwardInt);
    copy(r.INTERNALMarathonHiSccoreAwardInt, o.INTERNALMarathonHiSccoreAwardInt);
    copy(r.INTERNALTotalTimeInMarathonGamesInt, o.INTERNALTotalTimeInMarathonGamesInt);
    copy(r.MenuHandInt, o.MenuHandInt);
}

}  // namespace

void CopyToRecord(const GlobalScript& owner, DorvelData& record) { StatisticsPairs(record, owner, ToRecord{}); }
void CopyToRecord(const Master& owner, DorvelData& record) { SettingsPairs(record, owner, ToRecord{}); }
void CopyToRecord(const CrateluneMasterScript& owner, DorvelData& record) { MenuPairs(record, owner, ToRecord{}); }
void CopyToRecord(const AchievementMasterScript& owner, DorvelData& record) {
    AchievementPairs(record, owner, ToRecord{});
}
void CopyToRecord(const LeaderboardNumberThree& owner, DorvelData& record) {
    LeaderboardPairs(record, owner, ToRecord{});
}

void CopyFromRecord(const DorvelData& record, GlobalScript& owner) { StatisticsPairs(record, owner, FromRecord{}); }
void CopyFromRecord(const DorvelData& record, Master& owner) { SettingsPairs(record, owner, FromRecord{}); }
void CopyFromRecord(const DorvelData& record, CrateluneMasterScript& owner) { MenuPairs(record, owner, FromRecord{}); }
void CopyFromRecord(const DorvelData& record, AchievementMasterScript& owner) {
    AchievementPairs(record, owner, FromRecord{});
}
void CopyFromRecord(const DorvelData& record, LeaderboardNumberThree& owner) {
    LeaderboardPairs(record, owner, FromRecord{});
}
