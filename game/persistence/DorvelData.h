#pragma once
#include <cstdint>
#include <optional>
#include <string>

// Everything the game remembers between runs, as one plain record. A default-made record is the
// fresh one a first run (or a reset) saves. Member order is the order of the save stream.
struct DorvelData {
    std::int32_t TotalGamesPlayed = 0;
    std::int32_t TotalPointsCollected = 0;
    std::int32_t TotalShapesPlayed = 0;
    std::int32_t TotalBoxes = 0;
    std::int32_t TotalWoodenBoxes = 0;
    std::int32_t TotalSteelBoxes = 0;
    std::int32_t TotalRedBoxes = 0;
    std::int32_t TotalDiamondBoxes = 0;
    std::int32_t HighestScoreFromOneBox = 0;
    std::int32_t HighestNumberOfDiamondBoxesInOneGame = 0;
    float TotalTimePlayed = 0;
    float TotalTimePlayedInMarathon = 0;
    float TotalTimePlayedInClassic = 0;
    bool MusicToggle = true;
    bool SFXToggle = true;
    bool SingleBoxRotationSquare = true;
    bool GlobduleMode = false;
    bool BlobduleMode = false;
    bool SpaceTickCrossMode = false;
    std::int32_t ClassicHiscore = 0;
    std::int32_t MarathonHiscore = 0;
    bool HasModeButtonBeenShown = false;
    std::optional<std::string> CurrentMenuMode = "Classic";  // no value: written as the null record
    std::int32_t ShapesPlayedAwardInt = 0;
    std::int32_t HiSccoreAwardInt = 0;
    std::int32_t BoxesSmashedAwardInt = 0;
    std::int32_t DiamondBoxesSmashedAwardInt = 0;
    std::int32_t StagesReachedAwardInt = 0;
    std::int32_t HighestScoreFromOneBoxAwardInt = 0;
    std::int32_t DiamondBoxesInOneRunAwardInt = 0;
    std::int32_t TotalPointsAwardInt = 0;
    std::int32_t MarathonHiSccoreAwardInt = 0;
    std::int32_t TotalTimeInMarathonGamesInt = 0;
    std::int32_t INTERNALShapesPlayedAwardInt = 0;
    std::int32_t INTERNALHiSccoreAwardInt = 0;
    std::int32_t INTERNALBoxesSmashedAwardInt = 0;
    std::int32_t INTERNALDiamondBoxesSmashedAwardInt = 0;
    std::int32_t INTERNALStagesReachedAwardInt = 0;
    std::int32_t INTERNALHighestScoreFromOneBoxAwardInt = 0;
    std::int32_t INTERNALDiamondBoxesInOneRunAwardInt = 0;
    std::int32_t INTERNALTotalPointsAwardInt = 0;
    std::int32_t INTERNALMarathonHiSccoreAwardInt = 0;
    std::int32_t INTERNALTotalTimeInMarathonGamesInt = 0;
    std::int32_t MenuHandInt = 0;
    std::optional<std::string> LBNameString = std::string();  // empty, yet a value: a string record
    std::int32_t LBClassicHiscore = 0;
    std::int32_t LBMarathonHiscore = 0;
    std::int32_t RandomlyAssignedNumber = 0;  // carried in the stream, never used
    bool HasNameBeenSet = false;
    bool ClassicLeaderBoardNeedsUpdating = false;
    bool MarathonLeaderBoardNeedsUpdating = false;

    bool operator==(const DorvelData&) const = default;
};
