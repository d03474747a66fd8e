#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/assets/Sprite.h"
#include "engine/core/Lifetime.h"
#include "engine/core/Math.h"
#include "engine/core/Singleton.h"
#include "game/achievements/AchievementUnlocks.h"
#include "game/common/AssetNames.h"

class ClassicQuickMessageScript;
class GlobalScript;

// One pointer of a guidance message: where it sits and its turn about z, in degrees.
struct GuidanceArrow {
    eng::Vec3 Position;
    float ZEuler = 0;
};

// App-wide keeper of the ten achievements: per achievement a shown counter S (stars collected,
// odd while one waits to be collected) and a hidden counter H (levels reached), both twice the
// count. Answers the achievement menu and picks the main menu's guidance messages.
class AchievementMasterScript : public eng::Singleton<AchievementMasterScript> {
public:
    static constexpr int kNumberOfAchievements = 10;
    static constexpr int kTotalStars = 47;

    GlobalScript* G = nullptr;
    std::int32_t MenuHandInt = 0;
    eng::SpriteSet BaseTabSprites;
    eng::SpriteSet EmptyStarBaseSprites;
    const eng::Sprite* StarCompleteSprite = nullptr;
    std::string QuickMessageGO = AssetNames::Templates::QuickMessageGO;
    // The guidance message now on screen, if any.
    eng::Ref<ClassicQuickMessageScript> _ClassicQuickMessageScript;
    std::string CollectAchievementPE = AssetNames::Templates::CollectAchievementStarPE;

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

    // Counters by TabInt (0..9); 8 for any other TabInt.
    int GetAwardInt(int TabInt) const;
    int GetINTERNALAwardInt(int TabInt) const;
    // A level reached in play: H += 2 (the watcher saves once its box is shown).
    void AddINTERNALAward(int TabInt);

    // Collects the ready star (S += 1); saves in any case.
    void TABIncrementAchievementInt(int TabInt);
    // Makes the next reached star ready; true when it did.
    bool TABSortStarCollects(int TabInt);
    void SortALLStarCollects();
    bool TABIsCollectStarAvailable(int TabInt) const;
    bool AreThereAnyStarsToCollect() const;
    bool ShouldAchievementMenuStarBeShown() const;
    int GetNumberOfStars() const;

    std::string TABGetAchievementTargetString(int TabInt) const;
    std::string TABGetAchievementProgressString(int TabInt) const;
    bool TABShouldProgressBarBeShown(int TabInt) const;
    float TABGetLengthFloatOfProgressBar(int TabInt) const;
    const eng::Sprite* TABGetBaseTab(int TabInt) const;
    const eng::Sprite* TABGetEmptyStarBase(int TabInt) const;
    // Tab-local star positions, one per collected star; empty when there are none to place.
    std::vector<eng::Vec3> TABGetStarVectors(int TabInt) const;
    const std::string& GetCollectAchievementPE() const { return CollectAchievementPE; }

    // Whether the main menu (or its cosmetics screen) offers the feature now.
    bool IsFeatureOffered(MenuFeature feature) const;

    // The next guidance message of the main menu, if one is due, shown in a quick message of the
    // current scene. Where the scene cannot show one the sequence still advances and saves.
    void CreateRelevantMessage();
    // Replaces the guidance message on screen by this one, wrapped, removed by one tap.
    void CreateMenuText(const std::string& MenuText, eng::Vec3 DestinationVec,
                        const std::vector<GuidanceArrow>& Arrows);
    // Takes the guidance message away, if one stands: the buttons it points at are going.
    void RemoveMenuText();

protected:
    void Created() override;

private:
    static const std::array<std::int32_t AchievementMasterScript::*, kNumberOfAchievements> kShown;
    static const std::array<std::int32_t AchievementMasterScript::*, kNumberOfAchievements> kHidden;
    int Shown(int TabInt) const { return this->*kShown[static_cast<std::size_t>(TabInt)]; }
    int Hidden(int TabInt) const { return this->*kHidden[static_cast<std::size_t>(TabInt)]; }
    // The value the menu shows as progress toward the next level.
    double Measure(int TabInt) const;
    std::string MeasureText(int TabInt) const;
    static void Save();
};
