#pragma once
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "game/persistence/DorvelData.h"

// The record's members as the save stream names and orders them. Writer and reader both walk
// this one table, so a member can never be written under one name and read under another.
using DorvelMemberField = std::variant<std::int32_t DorvelData::*, float DorvelData::*, bool DorvelData::*,
                                       std::optional<std::string> DorvelData::*>;

struct DorvelMember {
    std::string_view Name;
    DorvelMemberField Field;
};

#define DORVEL_MEMBER(name) \
    DorvelMember { #name, &DorvelData::name }

inline constexpr auto kDorvelMembers = std::to_array<DorvelMember>({
    DORVEL_MEMBER(TotalGamesPlayed),
    DORVEL_MEMBER(TotalPointsCollected),
    DORVEL_MEMBER(TotalShapesPlayed),
    DORVEL_MEMBER(TotalBoxes),
    DORVEL_MEMBER(TotalWoodenBoxes),
    DORVEL_MEMBER(TotalSteelBoxes),
    DORVEL_MEMBER(TotalRedBoxes),
    DORVEL_MEMBER(TotalDiamondBoxes),
    DORVEL_MEMBER(HighestScoreFromOneBox),
    DORVEL_MEMBER(HighestNumberOfDiamondBoxesInOneGame),
    DORVEL_MEMBER(TotalTimePlayed),
    DORVEL_MEMBER(TotalTimePlayedInMarathon),
    DORVEL_MEMBER(TotalTimePlayedInClassic),
    DORVEL_MEMBER(MusicToggle),
    DORVEL_MEMBER(SFXToggle),
    DORVEL_MEMBER(SingleBoxRotationSquare),
    DORVEL_MEMBER(GlobduleMode),
    DORVEL_MEMBER(BlobduleMode),
    DORVEL_MEMBER(SpaceTickCrossMode),
    DORVEL_MEMBER(ClassicHiscore),
    DORVEL_MEMBER(MarathonHiscore),
    DORVEL_MEMBER(HasModeButtonBeenShown),
    DORVEL_MEMBER(CurrentMenuMode),
    DORVEL_MEMBER(ShapesPlayedAwardInt),
    DORVEL_MEMBER(HiSccoreAwardInt),
    DORVEL_MEMBER(BoxesSmashedAwardInt),
    DORVEL_MEMBER(DiamondBoxesSmashedAwardInt),
    DORVEL_MEMBER(StagesReachedAwardInt),
    DORVEL_MEMBER(HighestScoreFromOneBoxAwardInt),
    DORVEL_MEMBER(DiamondBoxesInOneRunAwardInt),
    DORVEL_MEMBER(TotalPointsAwardInt),
    DORVEL_MEMBER(MarathonHiSccoreAwardInt),
    DORVEL_MEMBER(TotalTimeInMarathonGamesInt),
    DORVEL_MEMBER(INTERNALShapesPlayedAwardInt),
    DORVEL_MEMBER(INTERNALHiSccoreAwardInt),
    DORVEL_MEMBER(INTERNALBoxesSmashedAwardInt),
    DORVEL_MEMBER(INTERNALDiamondBoxesSmashedAwardInt),
    DORVEL_MEMBER(INTERNALStagesReachedAwardInt),
    DORVEL_MEMBER(INTERNALHighestScoreFromOneBoxAwardInt),
    DORVEL_MEMBER(INTERNALDiamondBoxesInOneRunAwardInt),
    DORVEL_MEMBER(INTERNALTotalPointsAwardInt),
    DORVEL_MEMBER(INTERNALMarathonHiSccoreAwardInt),
    DORVEL_MEMBER(INTERNALTotalTimeInMarathonGamesInt),
    DORVEL_MEMBER(MenuHandInt),
    DORVEL_MEMBER(LBNameString),
    DORVEL_MEMBER(LBClassicHiscore),
    DORVEL_MEMBER(LBMarathonHiscore),
    DORVEL_MEMBER(RandomlyAssignedNumber),
    DORVEL_MEMBER(HasNameBeenSet),
    DORVEL_MEMBER(ClassicLeaderBoardNeedsUpdating),
    DORVEL_MEMBER(MarathonLeaderBoardNeedsUpdating),
});

#undef DORVEL_MEMBER

static_assert(kDorvelMembers.size() == 51);
