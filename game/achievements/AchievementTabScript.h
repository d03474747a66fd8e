#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Lifetime.h"
#include "engine/core/Math.h"
#include "engine/core/Routine.h"
#include "game/common/AssetNames.h"

namespace eng {
class Object;
class SpriteRenderer;
class TextLabel;
}  // namespace eng
class PEControlScript;

// One achievement of the achievement menu: its target and progress, its collected stars on the
// star base, and, while a star waits, the sparkle that invites a tap to collect it.
class AchievementTabScript : public eng::Component {
public:
    static constexpr int kTargetLineLength = 13;
    static constexpr int kTextOrder = 18;
    static constexpr int kTopStarOrder = 20;
    // Full bar length, and the longest overfull bar still drawn as it is.
    static constexpr float kFullBar = 11.130435f;
    static constexpr float kLongestBar = 12.8f;
    static constexpr float kBarHeight = 1.39f;

    eng::Object* BaseTrans = nullptr;
    eng::SpriteRenderer* BaseSR = nullptr;
    eng::Object* EmptyStarBaseTrans = nullptr;
    eng::SpriteRenderer* EmptyStarBaseSR = nullptr;
    eng::SpriteRenderer* ProgressBarBaseSR = nullptr;
    eng::SpriteRenderer* ProgressBarSR = nullptr;
    eng::TextLabel* InfoTM = nullptr;
    eng::TextLabel* BarTM = nullptr;
    std::string StarGO = AssetNames::Templates::AchievementStarGO;
    std::string StarCollectPE = AssetNames::Templates::CollectStarPE;
    // The star objects now on the tab; none before the first layout.
    std::optional<std::vector<eng::Ref<eng::Object>>> StarTrans;
    eng::Ref<PEControlScript> _PEControlScript;
    bool SortingStars = false;
    std::int32_t TabInt = 0;
    bool IsCollectStarAvailable = false;

    void Awake() override;
    void OnPointerDown() override;

    void SetUp(int tabInt, bool SortOutStars);
    void SortStars();
    void CheckIfPEIsNeeded();
    eng::Object* GetTrans() const { return BaseTrans; }

    // The drawn length of a progress bar of length L: an overfull bar up to a point, then full.
    static float DrawnBarLength(float L) { return L > kLongestBar ? kFullBar : L; }

private:
    eng::Routine CollectStarRoutine();
    eng::Routine SortStarsForLevelRoutine(eng::Object* NewStarTrans);
    void RemoveStars();
    eng::Object* NewStar(eng::Vec3 at);
};
