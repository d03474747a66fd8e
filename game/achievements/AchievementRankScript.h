#pragma once
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"

namespace eng {
class Object;
class SpriteRenderer;
class TextLabel;
}  // namespace eng

// The star badge of the achievement menu: the star count out of 47 and the rank title it earns.
class AchievementRankScript : public eng::Component {
public:
    eng::Object* StarTrans = nullptr;
    eng::SpriteRenderer* StarSR = nullptr;
    eng::TextLabel* StarTM = nullptr;
    eng::TextLabel* RankTM = nullptr;
    std::int32_t Stars = 0;
    bool Busy = false;

    void Awake() override;

    void SetRank();
    void SetRankAccordingToStars();
    void Summon() { StartRoutine(SummonRoutine()); }
    void UnSummon() { StartRoutine(UnSummonRoutine()); }
    // After a star is collected: the new count, with a bounce.
    void SetRankBoink() { StartRoutine(SetRankBoinkRoutine()); }

private:
    eng::Routine SummonRoutine();
    eng::Routine UnSummonRoutine();
    eng::Routine SetRankBoinkRoutine();
    eng::Routine BoinkRoutine(float scale, float time, float firstBounce);
};
