#pragma once
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/render/TextLabel.h"

// The number that pops up where a box was smashed, bigger for bigger scores, and fades away.
class ScoreTextScript : public eng::Component {
public:
    static constexpr float kPopTime = 0.25f;
    static constexpr float kRise = 1.f;
    static constexpr float kRiseHop = 0.25f;
    static constexpr float kBoink = 1.25f;

    eng::TextLabel* ScoreTextMesh = nullptr;

    void Awake() override;
    void SummonText(std::int32_t Score, eng::Vec3 SpawnPoint);
    static float GetSizeOfScore(std::int32_t Score);

private:
    eng::Routine SummonTextRoutine(std::int32_t Score, eng::Vec3 SpawnPoint);
};
