#include "game/achievements/AchievementMasterScript.h"

#include "game/persistence/DataScript.h"
#include "game/persistence/GlobalScript.h"

namespace {

bool IsTab(int TabInt) { return TabInt >= 0 && TabInt < AchievementMasterScript::kNumberOfAchievements; }

}  // namespace

const std::array<std::int32_t AchievementMasterScript::*, AchievementMasterScript::kNumberOfAchievements>
    AchievementMasterScript::kShown = {
        &AchievementMasterScript::ShapesPlayedAwardInt,          &AchievementMasterScript::HiSccoreAwardInt,
        &AchievementMasterScript::BoxesSmashedAwardInt,          &AchievementMasterScript::DiamondBoxesSmashedAwardInt,
        &AchievementMasterScript::StagesReachedAwardInt,         &AchievementMasterScript::HighestScoreFromOneBoxAwardInt,
        &AchievementMasterScript::DiamondBoxesInOneRunAwardInt,  &AchievementMasterScript::TotalPointsAwardInt,
        &AchievementMasterScript::MarathonHiSccoreAwardInt,      &AchievementMasterScript::TotalTimeInMarathonGamesInt,
};

const std::array<std::int32_t AchievementMasterScript::*, AchievementMasterScript::kNumberOfAchievements>
    AchievementMasterScript::kHidden = {
        &AchievementMasterScript::INTERNALShapesPlayedAwardInt,
        &AchievementMasterScript::INTERNALHiSccoreAwardInt,
        &AchievementMasterScript::INTERNALBoxesSmashedAwardInt,
        &AchievementMasterScript::INTERNALDiamondBoxesSmashedAwardInt,
        &AchievementMasterScript::INTERNALStagesReachedAwardInt,
        &AchievementMasterScript::INTERNALHighestScoreFromOneBoxAwardInt,
        &AchievementMasterScript::INTERNALDiamondBoxesInOneRunAwardInt,
        &AchievementMasterScript::INTERNALTotalPointsAwardInt,
        &AchievementMasterScript::INTERNALMarathonHiSccoreAwardInt,
        &AchievementMasterScript::INTERNALTotalTimeInMarathonGamesInt,
};

void AchievementMasterScript::Created() { G = GetComponent<GlobalScript>(); }

int AchievementMasterScript::GetAwardInt(int TabInt) const { return IsTab(TabInt) ? this->*kShown[TabInt] : 8; }

int AchievementMasterScript::GetINTERNALAwardInt(int TabInt) const {
    return IsTab(TabInt) ? this->*kHidden[TabInt] : 8;
}

void AchievementMasterScript::AddINTERNALAward(int TabInt) {
    if (IsTab(TabInt)) this->*kHidden[TabInt] += 2;
}

void AchievementMasterScript::TABIncrementAchievementInt(int TabInt) {
    if (IsTab(TabInt)) ++(this->*kShown[TabInt]);
    Save();
}

bool AchievementMasterScript::TABSortStarCollects(int) { return false; }
void AchievementMasterScript::SortALLStarCollects() {}
bool AchievementMasterScript::TABIsCollectStarAvailable(int) const { return false; }
bool AchievementMasterScript::AreThereAnyStarsToCollect() const { return false; }
bool AchievementMasterScript::ShouldAchievementMenuStarBeShown() const { return false; }
int AchievementMasterScript::GetNumberOfStars() const { return 0; }
std::string AchievementMasterScript::TABGetAchievementTargetString(int) const { return {}; }
std::string AchievementMasterScript::TABGetAchievementProgressString(int) const { return {}; }
bool AchievementMasterScript::TABShouldProgressBarBeShown(int) const { return false; }
float AchievementMasterScript::TABGetLengthFloatOfProgressBar(int) const { return 0; }
const eng::Sprite* AchievementMasterScript::TABGetBaseTab(int) const { return nullptr; }
const eng::Sprite* AchievementMasterScript::TABGetEmptyStarBase(int) const { return nullptr; }
std::vector<eng::Vec3> AchievementMasterScript::TABGetStarVectors(int) const { return {}; }
void AchievementMasterScript::CreateRelevantMessage() {}
void AchievementMasterScript::CreateMenuText(const std::string&, eng::Vec3, std::vector<GuidanceArrow>) {}
double AchievementMasterScript::Measure(int) const { return 0; }

void AchievementMasterScript::Save() {
    if (DataScript::Instance) DataScript::Instance->SaveGame();
}
