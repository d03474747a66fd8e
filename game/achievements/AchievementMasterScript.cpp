#include "game/achievements/AchievementMasterScript.h"

#include <cmath>
#include <cstdio>

#include "engine/assets/AssetStore.h"
#include "engine/core/Log.h"
#include "game/achievements/AchievementGuidance.h"
#include "game/achievements/AchievementLevels.h"
#include "game/common/AssetNames.h"
#include "game/persistence/CrateluneMasterScript.h"
#include "game/persistence/DataScript.h"
#include "game/persistence/GlobalScript.h"
#include "game/setup/Master.h"
#include "game/tutorial/ClassicQuickMessageScript.h"

namespace {

using AMS = AchievementMasterScript;

// A full progress bar: 32 grid steps.
constexpr float kFullBarLength = 256.0f / 23.0f;
// Guidance messages are made off screen, then fly in wrapped to narrow lines.
constexpr eng::Vec3 kGuidanceStart{-5, -5, 0};
constexpr int kGuidanceLineLength = 15;

bool IsTab(int TabInt) { return TabInt >= 0 && TabInt < AMS::kNumberOfAchievements; }
bool IsOdd(int award) { return award % 2 != 0; }

const eng::Sprite* SpriteAt(const eng::SpriteSet& set, std::size_t index) {
    return index < set.size() ? set[index] : nullptr;
}

}  // namespace

const std::array<std::int32_t AMS::*, AMS::kNumberOfAchievements> AMS::kShown = {
    &AMS::ShapesPlayedAwardInt,         &AMS::HiSccoreAwardInt,
    &AMS::BoxesSmashedAwardInt,         &AMS::DiamondBoxesSmashedAwardInt,
    &AMS::StagesReachedAwardInt,        &AMS::HighestScoreFromOneBoxAwardInt,
    &AMS::DiamondBoxesInOneRunAwardInt, &AMS::TotalPointsAwardInt,
    &AMS::MarathonHiSccoreAwardInt,     &AMS::TotalTimeInMarathonGamesInt,
};

const std::array<std::int32_t AMS::*, AMS::kNumberOfAchievements> AMS::kHidden = {
    &AMS::INTERNALShapesPlayedAwardInt,         &AMS::INTERNALHiSccoreAwardInt,
    &AMS::INTERNALBoxesSmashedAwardInt,         &AMS::INTERNALDiamondBoxesSmashedAwardInt,
    &AMS::INTERNALStagesReachedAwardInt,        &AMS::INTERNALHighestScoreFromOneBoxAwardInt,
    &AMS::INTERNALDiamondBoxesInOneRunAwardInt, &AMS::INTERNALTotalPointsAwardInt,
    &AMS::INTERNALMarathonHiSccoreAwardInt,     &AMS::INTERNALTotalTimeInMarathonGamesInt,
};

void AMS::Created() {
    G = GetComponent<GlobalScript>();
    eng::AssetStore& assets = eng::AssetStore::Get();
    BaseTabSprites = assets.GetSpriteSet(AssetNames::SpriteSets::AchievementBaseFull);
    EmptyStarBaseSprites = assets.GetSpriteSet(AssetNames::SpriteSets::AchievementEmptyStarBase);
    StarCompleteSprite = assets.GetSprite(AssetNames::Sprites::AchievementsCompleteButton);
}

int AMS::GetAwardInt(int TabInt) const { return IsTab(TabInt) ? Shown(TabInt) : 8; }

int AMS::GetINTERNALAwardInt(int TabInt) const { return IsTab(TabInt) ? Hidden(TabInt) : 8; }

void AMS::AddINTERNALAward(int TabInt) {
    if (IsTab(TabInt)) this->*kHidden[static_cast<std::size_t>(TabInt)] += 2;
}

void AMS::TABIncrementAchievementInt(int TabInt) {
    if (IsTab(TabInt)) ++(this->*kShown[static_cast<std::size_t>(TabInt)]);
    Save();
}

bool AMS::TABSortStarCollects(int TabInt) {
    if (!IsTab(TabInt) || IsOdd(Shown(TabInt)) || Shown(TabInt) >= Hidden(TabInt)) return false;
    ++(this->*kShown[static_cast<std::size_t>(TabInt)]);
    Save();
    return true;
}

void AMS::SortALLStarCollects() {
    for (int tab = 0; tab < kNumberOfAchievements; ++tab) TABSortStarCollects(tab);
}

bool AMS::TABIsCollectStarAvailable(int TabInt) const { return IsTab(TabInt) && IsOdd(Shown(TabInt)); }

bool AMS::AreThereAnyStarsToCollect() const {
    for (int tab = 0; tab < kNumberOfAchievements; ++tab)
        if (Shown(tab) < Hidden(tab)) return true;
    return false;
}

bool AMS::ShouldAchievementMenuStarBeShown() const {
    for (int tab = 0; tab < kNumberOfAchievements; ++tab)
        if (Hidden(tab) > 0) return true;
    return false;
}

int AMS::GetNumberOfStars() const {
    int stars = 0;
    for (int tab = 0; tab < kNumberOfAchievements; ++tab) stars += Shown(tab) / 2;
    return stars;
}

std::string AMS::TABGetAchievementTargetString(int TabInt) const {
    if (!IsTab(TabInt)) return {};
    const int award = Shown(TabInt);
    if (IsOdd(award)) return "Achievement Complete Tap to collect!";
    const AchievementLevels& levels = LevelsOf(TabInt);
    if (award < 0 || award > levels.MaxAward()) return {};
    if (award == levels.MaxAward()) return levels.CompleteText;
    return levels.TargetTexts[static_cast<std::size_t>(award / 2)];
}

std::string AMS::TABGetAchievementProgressString(int TabInt) const {
    if (!IsTab(TabInt)) return {};
    const int award = Shown(TabInt);
    const AchievementLevels& levels = LevelsOf(TabInt);
    if (IsOdd(award) || award < 0 || award > levels.MaxAward()) return {};
    const bool complete = award == levels.MaxAward();
    const auto next = static_cast<std::size_t>(award / 2);
    if (!levels.ProgressNames.empty()) return complete ? std::string() : levels.ProgressNames[next];
    if (complete) return MeasureText(TabInt) + levels.CompleteSuffix;
    return MeasureText(TabInt) + "/" + std::to_string(levels.Thresholds[next]) + levels.ThresholdSuffix;
}

bool AMS::TABShouldProgressBarBeShown(int TabInt) const {
    if (!IsTab(TabInt)) return false;
    const int award = Shown(TabInt);
    const AchievementLevels& levels = LevelsOf(TabInt);
    return levels.Measure && !IsOdd(award) && award >= 0 && award < levels.MaxAward();
}

// Not capped: the menu decides how far past full it draws.
float AMS::TABGetLengthFloatOfProgressBar(int TabInt) const {
    if (!TABShouldProgressBarBeShown(TabInt)) return 0;
    const int threshold = LevelsOf(TabInt).Thresholds[static_cast<std::size_t>(Shown(TabInt) / 2)];
    return static_cast<float>(Measure(TabInt) / threshold) * kFullBarLength;
}

const eng::Sprite* AMS::TABGetBaseTab(int TabInt) const {
    if (!IsTab(TabInt)) return nullptr;
    return SpriteAt(BaseTabSprites, Shown(TabInt) == LevelsOf(TabInt).MaxAward() ? 1 : 0);
}

const eng::Sprite* AMS::TABGetEmptyStarBase(int TabInt) const {
    if (!IsTab(TabInt)) return nullptr;
    if (IsOdd(Shown(TabInt))) return StarCompleteSprite;
    // The set holds the bases for three, four and five stars.
    return SpriteAt(EmptyStarBaseSprites, static_cast<std::size_t>(LevelsOf(TabInt).LevelCount() - 3));
}

std::vector<eng::Vec3> AMS::TABGetStarVectors(int TabInt) const {
    if (!IsTab(TabInt)) return {};
    const int award = Shown(TabInt);
    const AchievementLevels& levels = LevelsOf(TabInt);
    if (IsOdd(award) || award < 2 || award > levels.MaxAward()) return {};
    const std::vector<eng::Vec3>& places = StarPositionsFor(levels.LevelCount());
    return {places.begin(), places.begin() + award / 2};
}

bool AMS::IsFeatureOffered(MenuFeature feature) const {
    return ::IsFeatureOffered(feature, GetNumberOfStars(), MenuHandInt, ShouldAchievementMenuStarBeShown());
}

void AMS::CreateRelevantMessage() {
    const int stars = GetNumberOfStars();
    const auto holds = [&](const GuidanceStep& step) {
        switch (step.Condition) {
            case GuidanceStep::Needs::Nothing: return true;
            case GuidanceStep::Needs::LevelReached: return ShouldAchievementMenuStarBeShown();
            case GuidanceStep::Needs::Stars: return stars >= step.MinStars;
        }
        return false;
    };
    if (const GuidanceStep* step = GuidanceStepAt(MenuHandInt); step && holds(*step)) {
        CreateMenuText(step->Text, step->Position, step->Arrows);
        ++MenuHandInt;
        Save();
        return;
    }
    CrateluneMasterScript* menu = CrateluneMasterScript::Instance;
    const GuidanceStep& modeButton = ModeButtonGuidance();
    if (menu && !menu->HasModeButtonBeenShown && holds(modeButton)) {
        CreateMenuText(modeButton.Text, modeButton.Position, modeButton.Arrows);
        menu->HasModeButtonBeenShown = true;
        Save();
    }
}

void AMS::RemoveMenuText() {
    if (_ClassicQuickMessageScript) _ClassicQuickMessageScript->ManuallyDestroy();
}

void AMS::CreateMenuText(const std::string& MenuText, eng::Vec3 DestinationVec,
                         const std::vector<GuidanceArrow>& Arrows) {
    RemoveMenuText();
    _ClassicQuickMessageScript = ClassicQuickMessageScript::CreateFrom(QuickMessageGO, kGuidanceStart);
    if (!_ClassicQuickMessageScript) {
        eng::Log::Debug("Guidance message with nowhere to show it: " + MenuText);
        return;
    }
    _ClassicQuickMessageScript->CreateMessageAtSetPoint(Master::FixStringLineLength(MenuText, kGuidanceLineLength),
                                                        DestinationVec, true);
    for (const GuidanceArrow& arrow : Arrows) _ClassicQuickMessageScript->AddArrow(arrow.Position, arrow.ZEuler);
}

double AMS::Measure(int TabInt) const {
    const AchievementLevels& levels = LevelsOf(TabInt);
    if (!levels.Measure || !G || !CrateluneMasterScript::Instance) return 0;
    return levels.Measure(*G, *CrateluneMasterScript::Instance);
}

std::string AMS::MeasureText(int TabInt) const {
    const double measure = Measure(TabInt);
    if (!LevelsOf(TabInt).MeasureInSeconds) return std::to_string(static_cast<long long>(measure));
    char padded[32];
    std::snprintf(padded, sizeof padded, "%05lld", static_cast<long long>(std::llround(measure)));
    return padded;
}

void AMS::Save() {
    if (DataScript::Instance) DataScript::Instance->SaveGame();
}
