#pragma once
#include <cstdint>
#include <string>

#include "engine/core/Component.h"
#include "engine/render/TextLabel.h"

// The game's score and its nine-digit counter, which counts up towards the true score: fast
// while much is left to add, one by one over the last ten.
class ScoreScript : public eng::Component {
public:
    static constexpr float kStepTime = 0.025f;

    eng::TextLabel* ScoreTextMesh = nullptr;
    std::int32_t ActualScore = 0;
    std::int32_t ShownScore = 0;
    bool BusyAddingPoints = false;
    std::int32_t PointsThatNeedAdding = 0;

    void Awake() override;

    void AddPoints(std::int32_t ScoreToAdd);
    std::int32_t GetScore() const { return ActualScore; }
    void ResetScore();
    // A resumed game's score, shown whole at once.
    void SetScore(std::int32_t score);
    // "000000000" style: nine digits at least, zeros in front.
    static std::string NineDigits(std::int32_t score);

private:
    eng::Routine AddPointsRoutine();
    void Show();
};
